import { describe, expect, test } from "vitest";
import { changeSet } from "./changeSet";

interface Fields {
  title?: string;
  note?: string | null;
  date?: string | null;
}

const fields = ["title", "note", "date"] as const;
const record = { title: "Invoice", note: null, date: "2024-03-05T00:00:00Z" };

describe("change sets", () => {
  test.each<[string, Partial<Record<keyof Fields, string | null>>, Fields, ReturnType<typeof changeSet<Fields>>]>([
    ["nothing given", record, {}, null],
    ["the same values", record, { title: "Invoice", note: null }, null],
    ["an undefined value is not a change", record, { title: undefined }, null],
    ["null and a missing value are alike", { title: "Invoice" }, { note: null }, null],
    ["a new value, with the record's for undo", record, { title: "Invoice 22817", note: null }, { next: { title: "Invoice 22817" }, back: { title: "Invoice" } }],
    ["a value the record lacks goes back to null", { title: "Invoice" }, { note: "Net 30" }, { next: { note: "Net 30" }, back: { note: null } }],
  ])("%s", (_, before, changes, expected) => {
    expect(changeSet<Fields>(before, changes, fields)).toEqual(expected);
  });

  test("a comparison of its own decides per field; fields not listed are left out", () => {
    const byDay = (field: keyof Fields, now: unknown, next: unknown) =>
      field === "date" ? String(now).slice(0, 10) === String(next).slice(0, 10) : now === next;
    expect(changeSet<Fields>(record, { date: "2024-03-05T12:00:00Z" }, fields, byDay)).toBeNull();
    expect(changeSet<Fields>(record, { date: "2024-03-06", title: "MSA" }, ["date"], byDay)).toEqual({
      next: { date: "2024-03-06" },
      back: { date: "2024-03-05T00:00:00Z" },
    });
  });
});
