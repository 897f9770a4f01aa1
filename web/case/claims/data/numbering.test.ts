import { describe, expect, test } from "vitest";
import { countHeading, toRoman } from "../../../api/count-numerals";
import { codeNumber, elementRef, elementRefOf, firstCharacters, paragraphRange } from "./numbering";

describe("numbering", () => {
  test.each([
    [1, "I"],
    [4, "IV"],
    [9, "IX"],
    [10, "X"],
    [11, "XI"],
    [12, "XII"],
    [14, "XIV"],
    [40, "XXXX"],
    [49, "XXXXIX"],
  ])("toRoman(%i) is %s, from X, IX, V, IV and I only", (n, roman) => {
    expect(toRoman(n)).toBe(roman);
  });

  test("count headings and element references", () => {
    expect(countHeading(2, "Account Stated")).toBe("Count II · Account Stated");
    expect(elementRef(2, 3)).toBe("II.3");
    expect(elementRef(14, 4)).toBe("XIV.4");
  });

  test("an element id the count lacks reads c{n}e{m} as a reference, anything else as itself", () => {
    const known = new Map([["el-9", { countNumber: 3, ordinal: 2 }]]);
    expect(elementRefOf("el-9", known)).toBe("III.2");
    expect(elementRefOf("c14e4", known)).toBe("XIV.4");
    expect(elementRefOf("x-1", known)).toBe("x-1");
  });

  test.each([
    [["12", "13", "14", "15", "18", "20", "21"], "¶¶ 12–15, 18, 20, 21"],
    [["7"], "¶ 7"],
    [["3a", "4"], "¶¶ 3a, 4"],
    [["4", "5"], "¶¶ 4, 5"],
    [["31", "32", "33", "34", "35", "36", "37"], "¶¶ 31–37"],
    [["9", "10", "11", "2"], "¶¶ 9–11, 2"],
    [[], ""],
  ])("paragraphRange(%j) is %s", (labels, text) => {
    expect(paragraphRange(labels)).toBe(text);
  });

  test("a code's number is its digits, 0 without any", () => {
    expect(codeNumber("F-12")).toBe(12);
    expect(codeNumber("F7")).toBe(7);
    expect(codeNumber("FACT")).toBe(0);
    expect(codeNumber(null)).toBe(0);
  });

  test("cutting a text counts characters, so a character outside the basic plane is never split", () => {
    const title = `${"a".repeat(299)}😀tail`;
    const cut = firstCharacters(title, 300);
    expect(cut).toBe(`${"a".repeat(299)}😀`);
    expect(cut.length).toBe(301); // 300 characters, 301 UTF-16 units
    expect(title.slice(0, 300)).not.toBe(cut); // what cutting by units would have done
    expect(firstCharacters("short", 300)).toBe("short");
  });
});
