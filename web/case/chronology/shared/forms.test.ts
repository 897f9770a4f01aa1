import { describe, expect, test } from "vitest";
import { composeDate, dateParts, parseCodes, changedFields, cut } from "./forms";

describe("forms", () => {
  test.each([
    ["msc-000201, CFL-000412;msc-000201  x", ["MSC-000201", "CFL-000412", "X"]],
    ["", []],
    [" ,; ", []],
  ])("parseCodes(%j)", (typed, codes) => {
    expect(parseCodes(typed)).toEqual(codes);
  });

  test.each([
    [{ choice: "MONTH", day: "", month: 3, year: "2024" }, null, { occurredAt: "2024-03-01", precision: "MONTH" }],
    [{ choice: "MONTH", day: "", month: 3, year: "202" }, null, null],
    [{ choice: "MONTH", day: "", month: 3, year: "20245" }, null, null],
    [{ choice: "YEAR", day: "", month: 1, year: "2023" }, null, { occurredAt: "2023-01-01", precision: "YEAR" }],
    [{ choice: "YEAR", day: "", month: 1, year: "" }, null, null],
    [{ choice: "DAY", day: "2024-03-21", month: 1, year: "" }, null, { occurredAt: "2024-03-21", precision: "DAY" }],
    [{ choice: "DAY", day: "2024-03-21", month: 1, year: "" }, "EXACT", { occurredAt: "2024-03-21", precision: "EXACT" }],
    [{ choice: "DAY", day: "", month: 1, year: "" }, null, null],
    [{ choice: "UNKNOWN", day: "2024-03-21", month: 1, year: "2024" }, "DAY", { occurredAt: null, precision: "UNKNOWN" }],
  ] as const)("composeDate(%j, was %s)", (parts, was, result) => {
    expect(composeDate(parts, was)).toEqual(result);
  });

  test("a saved date opens in its parts", () => {
    expect(dateParts("2024-03-01", "MONTH")).toEqual({ choice: "MONTH", day: "2024-03-01", month: 3, year: "2024" });
    expect(dateParts("2024-03-21", "EXACT").choice).toBe("DAY");
    expect(dateParts(null, "DAY").choice).toBe("UNKNOWN");
  });

  test("labels are cut to their length", () => {
    expect(cut("a".repeat(40), 40)).toBe("a".repeat(40));
    expect(cut("a".repeat(41), 40)).toBe(`${"a".repeat(39)}…`);
  });

  test("an edit sends only what changed, by value", () => {
    const record = { title: "A", confirmed: true, evidenceCodes: ["MSC-000201"], description: null };
    expect(changedFields(record, { title: "A", confirmed: true, evidenceCodes: ["MSC-000201"], description: undefined })).toBeNull();
    expect(changedFields(record, { title: "B", evidenceCodes: ["MSC-000201", "X"], description: null })).toEqual({
      next: { title: "B", evidenceCodes: ["MSC-000201", "X"] },
      back: { title: "A", evidenceCodes: ["MSC-000201"] },
    });
  });
});
