// Count numbers in Roman numerals, greedy over X, IX, V, IV and I only (so
// 40 is four X): the way counts are numbered in the pleadings, on screen and
// in the sample's reports.

const numerals: readonly [number, string][] = [
  [10, "X"],
  [9, "IX"],
  [5, "V"],
  [4, "IV"],
  [1, "I"],
];

export function toRoman(n: number): string {
  let rest = Math.max(0, Math.floor(n));
  let text = "";
  for (const [value, numeral] of numerals) {
    while (rest >= value) {
      text += numeral;
      rest -= value;
    }
  }
  return text;
}

/** The heading of a count: "Count {roman} · {title}". */
export const countHeading = (number: number, title: string): string => `Count ${toRoman(number)} · ${title}`;

/** Roman numerals for counts 1 to 10, digits beyond (and for anything else). */
export const countNumeral = (n: number): string => (Number.isInteger(n) && n >= 1 && n <= 10 ? toRoman(n) : String(n));
