import { plainText } from "./text";
import { type BlockNode, type ComposerTree, type FootnoteNode, blockIdOf, collect } from "./tree";

export interface OutlineEntry {
  /** Empty when the block has none. */
  blockId: string;
  ordinal: number;
  /** "numbered" for a numbered paragraph, else the block's type. */
  kind: string;
  /** The heading level (1 when absent); null for other blocks. */
  level: number | null;
  /** A heading's own text; for other blocks the last non-empty heading before them. */
  section: string | null;
  /** The running number of a numbered paragraph, from "1"; numbering never restarts. */
  number: string | null;
  text: string;
}

export function isNumberedParagraph(block: BlockNode): boolean {
  return block.type === "paragraph" && block.attrs?.numbered === true;
}

/** One entry per top-level block, in order. */
export function documentOutline(tree: ComposerTree): OutlineEntry[] {
  let section: string | null = null;
  let numbered = 0;
  return tree.content.map((block, ordinal) => {
    const text = plainText(block).trim();
    const base = { blockId: blockIdOf(block) ?? "", ordinal, text };
    if (block.type === "heading") {
      if (text !== "") section = text;
      return { ...base, kind: "heading", level: block.attrs?.level ?? 1, section: text, number: null };
    }
    const isNumbered = isNumberedParagraph(block);
    if (isNumbered) numbered += 1;
    return {
      ...base,
      kind: isNumbered ? "numbered" : block.type,
      level: null,
      section,
      number: isNumbered ? String(numbered) : null,
    };
  });
}

export interface FootnoteEntry {
  id: string | null;
  text: string;
  /** The cited evidence of an evidence footnote (whose text is generated), else null. */
  evidenceId: string | null;
  number: number;
}

function isFootnote(node: { type: string }): node is FootnoteNode {
  return node.type === "footnote";
}

/** The footnotes in document order, numbered from 1. */
export function listFootnotes(tree: ComposerTree): FootnoteEntry[] {
  return collect(tree, isFootnote).map((footnote, index) => ({
    id: footnote.attrs?.id ?? null,
    text: footnote.attrs?.text ?? "",
    evidenceId: footnote.attrs?.evidenceId || null,
    number: index + 1,
  }));
}

// A drafting prompt: "[", 3 to 160 characters other than "]" or a line break, "]".
export const prompt = "\\[[^\\]\\n\\r]{3,160}\\]";
const promptPattern = new RegExp(prompt, "gu");
const wholePromptPattern = new RegExp(`^${prompt}$`, "u");

/** The text is one bracketed prompt from its first to its last character. */
export function isWholePrompt(text: string): boolean {
  return wholePromptPattern.test(text);
}

/** The text holds a bracketed prompt somewhere. */
export function containsPrompt(text: string): boolean {
  return new RegExp(prompt, "u").test(text);
}

export interface Prompt {
  blockId: string | null;
  text: string;
}

/** Every bracketed prompt left in the text of the top-level blocks, in order. */
export function findPrompts(tree: ComposerTree): Prompt[] {
  return tree.content.flatMap((block) =>
    Array.from(plainText(block).matchAll(promptPattern), (match) => ({ blockId: blockIdOf(block), text: match[0] })),
  );
}
