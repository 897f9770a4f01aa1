import { type ComposerNode, type ComposerTree, childrenOf, hasMark, walk } from "./tree";

// Children of these nodes are read on lines of their own.
const lineSeparated = new Set(["tableRow", "bulletList", "orderedList", "blockquote", "table"]);

/** The text a node reads as: footnotes and the other atoms give nothing, a hard break a line break. */
export function plainText(node: ComposerNode): string {
  switch (node.type) {
    case "text":
      return node.text;
    case "hardBreak":
      return "\n";
    case "footnote":
      return "";
    default:
      return childrenOf(node)
        .map(plainText)
        .join(lineSeparated.has(node.type) ? "\n" : "");
  }
}

/**
 * The words of every text node, summed. A word split across two differently
 * formatted text nodes counts twice; atoms hold no text nodes and count nothing.
 */
export function countWords(tree: ComposerTree): number {
  let words = 0;
  walk(tree, (node) => {
    if (node.type === "text") words += node.text.split(/\s+/).filter((word) => word !== "").length;
  });
  return words;
}

/** The text of a node as the compare reads it: deletions left out, citations written out in brackets. */
export function textForReading(node: ComposerNode): string {
  if (hasMark(node, "deletion")) return "";
  switch (node.type) {
    case "text":
      return node.text;
    case "hardBreak":
      return "\n";
    case "evidenceCite": {
      const code = node.attrs?.snapshot?.code || "a document";
      const page = node.attrs?.page;
      return page != null ? ` [cites ${code} at ${page}]` : ` [cites ${code}]`;
    }
    case "footnote": {
      const code = node.attrs?.snapshot?.code;
      return code ? ` [footnote: cites ${code}]` : ` [footnote: ${node.attrs?.text ?? ""}]`;
    }
    case "authorityCite": {
      const title = node.attrs?.snapshot?.title || "a case";
      const pin = node.attrs?.pin;
      return pin ? ` [authority: ${title} at ${pin}]` : ` [authority: ${title}]`;
    }
    default:
      return childrenOf(node)
        .map(textForReading)
        .join(node.type === "blockquote" ? "\n" : "");
  }
}
