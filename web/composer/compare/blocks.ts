import { resolveAllChanges } from "../model/changes";
import { documentOutline } from "../model/outline";
import { textForReading } from "../model/text";
import type { BlockType, ComposerTree } from "../model/tree";
import type { ComparedBlock, DiffEntry } from "./types";
import { diffWords } from "./words";


// The generated blocks read as their name: their text is not the document's own.
const atomTexts: Partial<Record<BlockType, string>> = {
  caption: "[Caption]",
  signatureBlock: "[Signature block]",
  tableOfContents: "[Table of contents]",
  tableOfAuthorities: "[Table of authorities]",
};

/** The top-level blocks of the document with every tracked change accepted, as the comparison reads them. */
export function compareBlocks(tree: ComposerTree): ComparedBlock[] {
  const accepted = resolveAllChanges(tree, "accept");
  const outline = documentOutline(accepted);
  return accepted.content.map((block, index) => {
    const entry = outline[index]!;
    return {
      blockId: entry.blockId || `#${index}`,
      kind: entry.kind,
      label: entry.number !== null ? `¶ ${entry.number}` : null,
      text: atomTexts[block.type] ?? textForReading(block).trim(),
    };
  });
}

const entry = (block: ComparedBlock, change: DiffEntry["change"], pieces: DiffEntry["pieces"]): DiffEntry => ({
  blockId: block.blockId,
  change,
  kind: block.kind,
  label: block.label,
  pieces,
});

/**
 * The redline of two versions, block by block in the later version's order.
 * Blocks are matched by id: a block moved shows as same or changed at its new
 * place, and a removed block shows where it used to stand.
 */
export function diffDocuments(from: ComposerTree, to: ComposerTree): DiffEntry[] {
  const before = compareBlocks(from);
  const after = compareBlocks(to);
  const indexBefore = new Map<string, number>();
  before.forEach((block, index) => {
    if (!indexBefore.has(block.blockId)) indexBefore.set(block.blockId, index);
  });
  const idsAfter = new Set(after.map((block) => block.blockId));
  const diff: DiffEntry[] = [];
  const removedUpTo = (from: number, to: number) => {
    for (let index = from; index < to; index += 1) {
      const block = before[index]!;
      if (!idsAfter.has(block.blockId) && block.text !== "") {
        diff.push(entry(block, "removed", [{ kind: "del", text: block.text }]));
      }
    }
  };
  let pointer = 0;
  for (const block of after) {
    const index = indexBefore.get(block.blockId);
    if (index === undefined) {
      if (block.text !== "") diff.push(entry(block, "added", [{ kind: "ins", text: block.text }]));
      continue;
    }
    if (index >= pointer) removedUpTo(pointer, index);
    pointer = Math.max(pointer, index + 1);
    const old = before[index]!.text;
    diff.push(
      old === block.text
        ? entry(block, "same", block.text === "" ? [] : [{ kind: "same", text: block.text }])
        : entry(block, "changed", diffWords(old, block.text)),
    );
  }
  removedUpTo(pointer, before.length);
  return diff;
}
