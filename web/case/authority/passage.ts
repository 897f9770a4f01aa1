import type { AuthorityDetail, Opinion } from "../../api/authority";

// Reading a decision: the page a passage lies on, and the find in an opinion.

/**
 * The page of a passage selected in paragraph `index`: the last page marker at
 * or before where the selection starts in that paragraph; else the last
 * marker of the nearest earlier paragraph that has one; else the page of the
 * decision's first citation; else none.
 */
export function passagePage(opinion: Pick<Opinion, "paragraphs">, index: number, selection: string, citations: AuthorityDetail["citations"]): string | null {
  const paragraph = opinion.paragraphs[index];
  if (paragraph) {
    const found = paragraph.t.indexOf(selection.slice(0, 40));
    const position = found < 0 ? 0 : found;
    const here = (paragraph.p ?? []).filter(([offset]) => offset <= position).at(-1);
    if (here) return here[1];
  }
  for (let i = Math.min(index, opinion.paragraphs.length) - 1; i >= 0; i--) {
    const last = opinion.paragraphs[i]?.p?.at(-1);
    if (last) return last[1];
  }
  return citations[0]?.page ?? null;
}

/** The indexes of the paragraphs whose text holds the find text, case-insensitively; none for a blank find. */
export function findMatches(paragraphs: readonly { t: string }[], find: string): number[] {
  const needle = find.trim().toLowerCase();
  if (!needle) return [];
  return paragraphs.flatMap((p, i) => (p.t.toLowerCase().includes(needle) ? [i] : []));
}

/** The next (or previous) place among `count` matches: from none, next is the first and previous the last; both wrap. */
export function stepMatch(current: number | null, count: number, step: 1 | -1): number | null {
  if (count === 0) return null;
  if (current === null) return step === 1 ? 0 : count - 1;
  return (current + step + count) % count;
}

/** Collapses white space and trims a selected text. */
export const cleanSelection = (text: string): string => text.replace(/\s+/g, " ").trim();
