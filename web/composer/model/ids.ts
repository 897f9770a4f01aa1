import { type ComposerTree, collect, isInlineAtom } from "./tree";

/**
 * A fresh id for a block or an inline atom: "b" and 14 characters of 0-9 and
 * a-z, from 9 bytes of the secure random source, each written in base 36 and
 * padded to two characters.
 */
export function newBlockId(): string {
  const bytes = crypto.getRandomValues(new Uint8Array(9));
  return `b${Array.from(bytes, (byte) => byte.toString(36).padStart(2, "0")).join("").slice(0, 14)}`;
}

/**
 * A copy of the tree in which every top-level block and every inline atom
 * (footnote, evidence cite, authority cite) has an id of its own: a missing id,
 * or one that repeats an earlier one, is replaced by a fresh id. Ids name the
 * links in checks, footnote numbers and DOCX bookmarks, so a pasted or copied
 * citation that kept its source's id must not share it. The first holder of an
 * id keeps it.
 */
export function withUniqueIds(tree: ComposerTree): ComposerTree {
  const copy = structuredClone(tree);
  const claimBlockId = idClaimer();
  for (const block of copy.content) {
    const id = claimBlockId(block.attrs?.blockId);
    if (id !== block.attrs?.blockId) block.attrs = { ...block.attrs, blockId: id };
  }
  const claimAtomId = idClaimer();
  for (const atom of collect(copy, isInlineAtom)) {
    const id = claimAtomId(atom.attrs?.id);
    if (id !== atom.attrs?.id) atom.attrs = { ...atom.attrs, id };
  }
  return copy;
}

/** Hands out each id once: the first claim keeps it, a missing or repeated one gets a fresh id. */
function idClaimer(): (id: string | null | undefined) => string {
  const taken = new Set<string>();
  return (id) => {
    const claimed = id && !taken.has(id) ? id : newBlockId();
    taken.add(claimed);
    return claimed;
  };
}
