// How counts, elements, facts and pleading paragraphs are numbered on screen.

import { toRoman } from "../../../api/count-numerals";

/** An element by its count and ordinal: element 3 of count 2 is "II.3". */
export const elementRef = (countNumber: number, ordinal: number): string => `${toRoman(countNumber)}.${ordinal}`;

/** An element reference for an id: the known element's ref, "c{n}e{m}" read as "{roman n}.{m}", else the id itself. */
export function elementRefOf(id: string, known: ReadonlyMap<string, { countNumber: number; ordinal: number }>): string {
  const element = known.get(id);
  if (element) return elementRef(element.countNumber, element.ordinal);
  const parts = /^c(\d+)e(\d+)$/.exec(id);
  return parts ? elementRef(Number(parts[1]), Number(parts[2])) : id;
}

const digitsOnly = /^\d+$/;

/** Paragraph labels as runs: "¶¶ 12–15, 18, 20, 21"; "¶ 7" for one; empty for none. */
export function paragraphRange(labels: readonly string[]): string {
  if (labels.length === 0) return "";
  const runs: string[][] = [];
  for (const label of labels) {
    const run = runs.at(-1);
    const previous = run?.at(-1);
    const follows = previous !== undefined && digitsOnly.test(previous) && digitsOnly.test(label) && Number(label) === Number(previous) + 1;
    if (run && follows) run.push(label);
    else runs.push([label]);
  }
  const parts = runs.map((run) => (run.length >= 3 ? `${run[0]}–${run.at(-1)}` : run.join(", ")));
  return `${labels.length === 1 ? "¶" : "¶¶"} ${parts.join(", ")}`;
}

/** The number in a service code such as "F-12": its digits read as a number, 0 when there are none. */
export function codeNumber(code: string | null | undefined): number {
  const digits = (code ?? "").replace(/\D/g, "");
  return digits === "" ? 0 : Number(digits);
}

/** The first `max` characters of a text, counted as a person counts them (never half a character). */
export function firstCharacters(text: string, max: number): string {
  const characters = [...text];
  return characters.length <= max ? text : characters.slice(0, max).join("");
}
