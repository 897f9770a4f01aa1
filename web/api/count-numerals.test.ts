import { describe, expect, test } from "vitest";
import { countHeading, countNumeral, toRoman } from "./count-numerals";

describe("counts in Roman numerals", () => {
  test.each([
    [1, "I"],
    [4, "IV"],
    [9, "IX"],
    [14, "XIV"],
    [40, "XXXX"],
    [49, "XXXXIX"],
  ])("%i is %s", (n, roman) => {
    expect(toRoman(n)).toBe(roman);
  });

  test("a count's heading", () => {
    expect(countHeading(3, "Unjust enrichment")).toBe("Count III · Unjust enrichment");
  });

  test.each([
    [1, "I"],
    [4, "IV"],
    [9, "IX"],
    [10, "X"],
    [11, "11"],
    [12, "12"],
    [0, "0"],
    [-2, "-2"],
  ])("count %d is numbered %s", (n, numeral) => {
    expect(countNumeral(n)).toBe(numeral);
  });
});
