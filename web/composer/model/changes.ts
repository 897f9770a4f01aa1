import {
  type BlockNode,
  type ComposerNode,
  type ComposerTree,
  changeMark,
  childrenOf,
  hasMark,
  isMarkedLeaf,
  walk,
} from "./tree";

export type Resolution = "accept" | "reject";

// Containers that cannot stand empty: when resolving removed all they held,
// they go too (a list item needs its paragraph, a list its items).
const removedWhenEmptied = new Set(["listItem", "bulletList", "orderedList", "blockquote", "table", "tableRow"]);
const isTextBlock = (type: string) => type === "paragraph" || type === "heading";
const isCell = (type: string) => type === "tableCell" || type === "tableHeader";

/**
 * A new document with every tracked change accepted or rejected. Accepting
 * removes the deleted nodes and drops the insertion marks; rejecting does the
 * reverse. A paragraph or heading emptied that way is removed, and so is a
 * container left with nothing in it; a table cell keeps an empty paragraph and
 * the document at least one block.
 */
export function resolveAllChanges(tree: ComposerTree, resolution: Resolution): ComposerTree {
  const removed = resolution === "accept" ? "deletion" : "insertion";
  const settled = resolution === "accept" ? "insertion" : "deletion";

  function resolve(node: ComposerNode): ComposerNode | null {
    if (node.type === "hardBreak" || isMarkedLeaf(node)) {
      if (hasMark(node, removed)) return null;
      if (!hasMark(node, settled) || !("marks" in node)) return node;
      const copy = { ...node, marks: node.marks?.filter((mark) => mark.type !== settled) };
      if (!copy.marks?.length) delete copy.marks;
      return copy;
    }
    const children = childrenOf(node);
    if (children.length === 0) return node;
    const kept = children.map(resolve).filter((child): child is ComposerNode => child !== null);
    if (kept.length === children.length) return { ...node, content: kept } as ComposerNode;
    if (kept.length === 0) {
      if (isTextBlock(node.type) || removedWhenEmptied.has(node.type)) return null;
      if (isCell(node.type)) return { ...node, content: [{ type: "paragraph" }] } as ComposerNode;
    }
    return { ...node, content: kept } as ComposerNode;
  }

  const content = tree.content.map(resolve).filter((block): block is BlockNode => block !== null);
  return { ...tree, content: content.length > 0 || tree.content.length === 0 ? content : [{ type: "paragraph" }] };
}

/**
 * The number of tracked changes: runs of nodes that carry a change of the same
 * kind by the same author count once. Only text and inline atoms carry a run
 * on; any other node (a paragraph, a hard break) ends it, so a change that runs
 * across two paragraphs counts as two.
 */
export function countTrackedChanges(tree: ComposerTree): number {
  let count = 0;
  let previous: string | null = null;
  walk(tree, (node) => {
    const mark = changeMark(node);
    const signature = mark ? `${mark.type}:${mark.attrs.authorId ?? ""}` : null;
    if (signature !== null && signature !== previous) count += 1;
    previous = isMarkedLeaf(node) ? signature : null;
  });
  return count;
}
