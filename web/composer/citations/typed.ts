import { plainText } from "../model/text";
import { type ComposerTree, blockIdOf } from "../model/tree";

export type TypedKind = "cases" | "statutes" | "rules";

export interface TypedCitation {
  key: string;
  group: TypedKind;
  text: string;
  blockIds: string[];
}

// Citations typed as plain text rather than inserted from the library.
const reporter = [
  String.raw`F\.\s?Supp\.(?:\s?(?:2d|3d))?`,
  String.raw`F\.\s?App['’]x`,
  String.raw`F\.(?:\s?(?:2d|3d|4th))?`,
  String.raw`U\.S\.`,
  String.raw`S\.\s?Ct\.`,
  String.raw`L\.\s?Ed\.(?:\s?2d)?`,
  String.raw`P\.(?:\s?(?:2d|3d))?`,
  String.raw`Colo\.(?:\s?App\.)?`,
].join("|");
const patterns: readonly [TypedKind, RegExp][] = [
  [
    "cases",
    new RegExp(String.raw`(?<!\w)\d{1,4}\s+(?:${reporter})\s+\d{1,5}(?!\d)(?:,\s\d{1,5}(?!\d))?(?:\s?\([^()\n]{0,36}\d{4}\))?`, "g"),
  ],
  [
    "statutes",
    new RegExp(
      String.raw`(?:C\.R\.S\.|(?<!\d)\d{1,3}\s?U\.S\.C\.)\s*§§?\s*\d+[A-Za-z]*(?:[.-]\d+[A-Za-z]*)*(?:\([0-9A-Za-z]{1,5}\))*`,
      "g",
    ),
  ],
  [
    "rules",
    new RegExp(
      String.raw`(?:C\.R\.C\.P\.|C\.R\.E\.|C\.A\.R\.|Fed\.\s?R\.\s?Civ\.\s?P\.|Fed\.\s?R\.\s?Evid\.|Fed\.\s?R\.\s?App\.\s?P\.|D\.C\.COLO\.LCivR)` +
        String.raw`\s+\d+(?:\.\d+)*(?:\([0-9A-Za-z]{1,5}\))*(?:\s+§\s+\d+(?:-\d+)*(?:\([0-9A-Za-z]{1,5}\))*)?`,
      "g",
    ),
  ],
];

const kindOrder: readonly TypedKind[] = ["cases", "statutes", "rules"];
const numericText = new Intl.Collator("en", { numeric: true });

/**
 * Case, statute and rule citations typed into the text, each once with the
 * blocks it occurs in, sorted by kind and then by text with numbers in order.
 * Captions and signature blocks are not read.
 */
export function typedCitations(tree: ComposerTree): TypedCitation[] {
  const found = new Map<string, TypedCitation>();
  for (const block of tree.content) {
    if (block.type === "caption" || block.type === "signatureBlock") continue;
    const text = plainText(block);
    const blockId = blockIdOf(block);
    for (const [group, pattern] of patterns) {
      for (const match of text.matchAll(pattern)) {
        const cited = match[0].replace(/\s+/g, " ").trim();
        const key = `${group}:${cited}`;
        const entry = found.get(key) ?? { key, group, text: cited, blockIds: [] };
        if (blockId && !entry.blockIds.includes(blockId)) entry.blockIds.push(blockId);
        found.set(key, entry);
      }
    }
  }
  return [...found.values()].sort(
    (a, b) => kindOrder.indexOf(a.group) - kindOrder.indexOf(b.group) || numericText.compare(a.text, b.text),
  );
}
