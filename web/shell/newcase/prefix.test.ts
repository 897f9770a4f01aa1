import { describe, expect, test } from "vitest";
import { evidencePrefixFrom, isValidPrefix, prefixInUse } from "./prefix";

describe("the evidence prefix", () => {
  test.each([
    ["Acme, Inc.", "ACME"],
    ["Q", "QX"],
    ["Abcdefghijklmn", "ABCDEFGHIJKL"],
    ["  o'neil   brothers", "ONEIL"],
    ["", ""],
    ["!!! ...", ""],
    ["3M Company", "3M"],
  ])("the client %j gives %j", (client, prefix) => {
    expect(evidencePrefixFrom(client)).toBe(prefix);
  });

  test.each([
    ["AB_C", false],
    ["AB-C", true],
    ["A", false],
    ["ABCDEFGHIJKLM", false],
    ["ab", false],
    ["X9", true],
  ])("%j is valid: %s", (prefix, valid) => {
    expect(isValidPrefix(prefix)).toBe(valid);
  });

  test("the field wins over the client when not blank, and is upper-cased", () => {
    expect(prefixInUse(" ab-c ", "Acme, Inc.")).toBe("AB-C");
    expect(prefixInUse("  ", "Acme, Inc.")).toBe("ACME");
    expect(prefixInUse("", "")).toBe("");
  });
});
