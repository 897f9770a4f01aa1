import { isWholePrompt } from "../model/outline";
import { plainText } from "../model/text";
import { type ComposerTree, blockIdOf, collect, isInlineAtom } from "../model/tree";

export interface ArgumentParagraph {
  blockId: string;
  /** The paragraph's text, white space runs made one blank. */
  text: string;
}

const minimumWords = 25;
const normalized = (text: string) => text.replace(/\s+/g, " ").trim();

/**
 * The paragraphs of the argument that cite nothing: under a heading that reads
 * "Argument" (until a heading of the same or a higher rank), of at least 25
 * words, not a bare drafting prompt, and without any authority cite, evidence
 * cite or footnote.
 */
export function argumentParagraphs(tree: ComposerTree): ArgumentParagraph[] {
  const named: ArgumentParagraph[] = [];
  let argumentLevel: number | null = null;
  for (const block of tree.content) {
    if (block.type === "heading") {
      const level = block.attrs?.level ?? 1;
      if (normalized(plainText(block)).toLowerCase() === "argument") argumentLevel = level;
      else if (argumentLevel !== null && level <= argumentLevel) argumentLevel = null;
      continue;
    }
    if (argumentLevel === null || block.type !== "paragraph") continue;
    const blockId = blockIdOf(block);
    const text = normalized(plainText(block));
    const cites = collect(block, isInlineAtom).length > 0;
    if (blockId && !cites && !isWholePrompt(text) && text.split(" ").length >= minimumWords) {
      named.push({ blockId, text });
    }
  }
  return named;
}
