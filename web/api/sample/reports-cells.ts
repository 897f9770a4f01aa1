import { countNumeral } from "../count-numerals";
import { missing } from "../missing";

// How the sample report tables word their cells: counts as roman numerals,
// lists joined or a fixed text when empty, days as "YYYY-MM-DD" (enumeration
// values take sentenceCase of web/api/sentence-case.ts).

/** The counts, in order, as "I, III"; "—" with none. */
export const countList = (counts: Iterable<number>): string => {
  const sorted = [...new Set(counts)].sort((a, b) => a - b);
  return sorted.length > 0 ? sorted.map(countNumeral).join(", ") : missing;
};

/** The items joined, or the text for none. */
export const listOr = (items: readonly string[], none: string, separator = ", "): string => (items.length > 0 ? items.join(separator) : none);

/** The day of an ISO time, or null. */
export const dayOf = (at: string | null | undefined): string | null => at?.slice(0, 10) ?? null;

/** "I — Breach of Contract" */
export const countHeading = (number: number, title: string): string => `${countNumeral(number)} — ${title}`;

