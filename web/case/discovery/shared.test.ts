import { describe, expect, test } from "vitest";
import { csvCell, discoveryCsv, discoveryId, discoveryToday, numberOfDigits, safeFileName } from "./shared";

describe("CSV", () => {
  test.each([
    ["plain", "Invoice 114", "Invoice 114"],
    ["a comma", "Okafor, Renata", '"Okafor, Renata"'],
    ["a quote", 'the "hold"', '"the ""hold"""'],
    ["a line feed", "one\ntwo", '"one\ntwo"'],
    ["a carriage return", "one\rtwo", '"one\rtwo"'],
    ["a leading =", "=SUM(A1:A9)", "'=SUM(A1:A9)"],
    ["a leading + and a comma", "+1, or more", `"'+1, or more"`],
    ["a leading - in text", "-5", "'-5"],
    ["a leading @", "@cmd", "'@cmd"],
    ["a leading tab", "\tx", "'\tx"],
    ["a leading carriage return", "\rx", `"'\rx"`],
    ["a negative number stays a number", -5, "-5"],
    ["a number", 41, "41"],
    ["null", null, ""],
  ])("%s", (_name, value, expected) => {
    expect(csvCell(value)).toBe(expected);
  });

  test("cells are joined by commas and rows by line feeds, ending with one", () => {
    expect(discoveryCsv([["Code", "Pages"], ["MSC-000101", 3], [null, "a,b"]])).toBe('Code,Pages\nMSC-000101,3\n,"a,b"\n');
  });
});

describe("names, ids, days and numbers", () => {
  test.each([
    ["Meridian’s Production Vol. 1", "Meridians Production Vol 1"],
    ["  Castellan's / QA: hold  ", "Castellans QA hold"],
    ["ABC-000041", "ABC-000041"],
  ])("safeFileName(%j)", (name, expected) => {
    expect(safeFileName(name)).toBe(expected);
  });

  test("ids carry the prefix, the time in base 36 and four random characters", () => {
    expect(discoveryId("gap")).toMatch(/^gap-[0-9a-z]{12,}$/);
    expect(discoveryId("gap")).not.toBe(discoveryId("gap"));
  });

  test("today is the local date", () => {
    expect(discoveryToday(new Date(2025, 2, 9, 23, 30))).toBe("2025-03-09");
  });

  test.each([
    ["Fact 46", 46],
    ["F-046", 46],
    ["", null],
    ["   ", null],
    ["Fact", null],
  ])("numberOfDigits(%j)", (text, expected) => {
    expect(numberOfDigits(text)).toBe(expected);
  });
});
