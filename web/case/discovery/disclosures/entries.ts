import type { DisclosureView } from "./adapt";

// Every disclosure's people and documents listed together, each with the
// disclosure it was disclosed in.

/** Evidence ids by code, from the vault. */
export type EvidenceIds = ReadonlyMap<string, string>;

export type DisclosureRef = Pick<DisclosureView, "id" | "title" | "direction">;
export type PersonEntry = DisclosureView["peopleList"][number] & { disclosure: DisclosureRef; key: string };
export type DocumentEntry = DisclosureView["documentList"][number] & { disclosure: DisclosureRef; key: string };

const refOf = (d: DisclosureView): DisclosureRef => ({ id: d.id, title: d.title, direction: d.direction });
/** A row id unique across disclosures: the same entry id may recur in two of them. */
const keyOf = (d: DisclosureView, id: string) => `${d.id}/${id}`;

/** The people of every disclosure, by name. */
export const peopleOf = (disclosures: readonly DisclosureView[]): PersonEntry[] =>
  disclosures.flatMap((d) => d.peopleList.map((p) => ({ ...p, disclosure: refOf(d), key: keyOf(d, p.id) }))).sort((a, b) => a.name.localeCompare(b.name));

/** The documents of every disclosure, in the order the disclosures list them. */
export const documentsOf = (disclosures: readonly DisclosureView[]): DocumentEntry[] =>
  disclosures.flatMap((d) => d.documentList.map((x) => ({ ...x, disclosure: refOf(d), key: keyOf(d, x.id) })));

/**
 * The entries of a selection that can be removed together: all from one
 * disclosure served by the firm; otherwise none.
 */
export function removableTogether<E extends { disclosure: DisclosureRef }>(entries: readonly E[]): { disclosure: DisclosureRef; entries: E[] } | null {
  const first = entries[0]?.disclosure;
  if (!first || first.direction !== "SERVED" || entries.some((e) => e.disclosure.id !== first.id)) return null;
  return { disclosure: first, entries: [...entries] };
}

/** A document's description as listed: with its count when it stands for several. */
export const documentText = (d: Pick<DocumentEntry, "description" | "count">): string => (d.count === undefined ? d.description : `${d.description} (${d.count})`);
