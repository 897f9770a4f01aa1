import { blocksAfterTables } from "../citations/table";
import { plainText } from "../model/text";
import type { ComposerTree } from "../model/tree";

export interface ContentsEntry {
  blockId: string;
  level: number;
  text: string;
}

/** The headings the table of contents lists: those after the last table block that have an id and text. */
export function contentsEntries(tree: ComposerTree): ContentsEntry[] {
  return blocksAfterTables(tree).flatMap((block) => {
    if (block.type !== "heading") return [];
    const blockId = block.attrs?.blockId;
    const text = plainText(block).replace(/\s+/g, " ").trim();
    return blockId && text ? [{ blockId, level: block.attrs?.level ?? 1, text }] : [];
  });
}

export const hasTables = (tree: ComposerTree): boolean =>
  tree.content.some((block) => block.type === "tableOfContents" || block.type === "tableOfAuthorities");

/** Bookmark names the tables' page references point to. */
export const headingBookmark = (blockId: string): string => `h${blockId}`;
export const citeBookmark = (citeId: string): string => `a${citeId}`;
