import { readFileSync } from "node:fs";
import { beforeAll, describe, expect, test } from "vitest";
import { sampleMatterDetail } from "../../../api/sample/matters";
import { resetSampleTime, sampleExpenses, sampleTimeEntries } from "../../../api/sample/time";
import type { Expense } from "../../../api/time";
import { timeRecord, type TimeRecord } from "../shared/model";
import { buildTimeCsv, csvCell } from "./csv";
import { buildLedes, cleanField, timekeeperName, type BillingMatter } from "./ledes";

// The two billing files, byte for byte, from the sample case as it stands
// on a fixed day (Thursday 3 October 2024, afternoon, in the local zone).

const golden = (name: string) => readFileSync(new URL(`./fixtures/${name}`, import.meta.url), "utf8");
const detail = sampleMatterDetail("meridian");
const matter: BillingMatter = { id: detail.id, name: detail.name, caseNumber: detail.caseNumber };
const from = "2024-09-26";
const to = "2024-10-03";

let entries: TimeRecord[];
let expenses: Expense[];
beforeAll(() => {
  resetSampleTime(new Date(2024, 9, 3, 15, 0));
  entries = sampleTimeEntries("meridian", from, to).items.map(timeRecord);
  expenses = sampleExpenses("meridian", from, to).items;
});

/** An approved entry of the fixtures, with the given changes. */
const approved = (changes: Partial<TimeRecord>): TimeRecord => ({ ...entries.find((e) => e.status === "APPROVED")!, ...changes });

describe("LEDES 1998B", () => {
  test("the sample range, with a narrative holding a bar and line breaks and codes holding nested record ends", () => {
    const extra = [
      approved({ id: "x1", day: "2024-09-30", minutes: 20, narrative: "Call | notes\r\nsecond  line\tand a tab", taskCode: "[[]]L120", activityCode: "A1[[[]]]04" }),
      approved({ id: "x2", day: "2024-09-26", minutes: 6, narrative: "[[]]Edge [] case", userId: "u-[]x|y" }),
    ];
    const file = buildLedes(matter, [...entries, ...extra], expenses, from, to);
    expect(file).toBe(golden("meridian.ledes.txt"));
    expect(file.split("\r\n").at(-1)).toBe("");
    expect(file.replace(/\r\n/g, "")).not.toMatch(/[\r\n]/);
  });

  test("an empty range gives the two header lines alone", () => {
    expect(buildLedes(matter, [], [], "2024-03-01", "2024-03-31")).toBe(golden("meridian.ledes.txt").split("\r\n").slice(0, 2).join("\r\n") + "\r\n");
  });

  test("a 50-minute fee at $450.00 is 0.83 units and $373.50; invoice number and date come from the range", () => {
    const line = buildLedes(matter, [approved({ day: "2024-03-05", minutes: 50, rateCents: 45_000 })], [], "2024-03-01", "2024-03-31").split("\r\n")[2]!.split("|");
    expect([line[0], line[1], line[10], line[12], line[20]]).toEqual(["20240331", "202403-meridian", "0.83", "373.50", "450.00"]);
  });

  test("lines without billable time, rate or amount are left out", () => {
    const left = [approved({ billable: false }), approved({ rateCents: null }), approved({ rateCents: 0 }), approved({ status: "DRAFT" })];
    const noAmount = { ...expenses[0]!, amountCents: 0 };
    const notBillable = { ...expenses[0]!, billable: false };
    expect(buildLedes(matter, left, [noAmount, notBillable], from, to).split("\r\n")).toHaveLength(3);
  });

  test.each([
    ["[[]]", ""],
    ["a[[[]]]b", "ab"],
    ["[]|[]", ""],
    ["x | y\r\n\r\nz", "x y z"],
    ["  a    b  ", "a b"],
  ])("cleaning %j gives %j", (text, clean) => {
    expect(cleanField(text)).toBe(clean);
  });

  test("cut fields lose no record end to the cut", () => {
    expect(cleanField("abcdefgh[]ij", 8)).toBe("abcdefgh");
    expect(cleanField("Smith-Jones, Alexandra Katherine Maria", 30)).toBe("Smith-Jones, Alexandra Katheri");
  });

  test.each([
    ["Dana Whitlock", "Whitlock, Dana"],
    ["Mary Ann Lee", "Lee, Mary Ann"],
    ["Cher", "Cher"],
  ])("timekeeper %j is %j", (name, written) => {
    expect(timekeeperName(name)).toBe(written);
  });
});

describe("CSV", () => {
  test("the sample range", () => {
    const quoted = approved({ narrative: 'Reviewed "hold" notice, with client', day: "2024-10-01" });
    const formula = approved({ narrative: "=HYPERLINK(\"x\")", day: "2024-10-01", relatesTo: { kind: "evidence", id: "e", label: "@label" } });
    expect(buildTimeCsv(matter, [...entries, quoted, formula], expenses)).toBe(golden("meridian.csv"));
  });

  test.each([
    [null, ""],
    ["plain", "plain"],
    ["a,b", '"a,b"'],
    ['say "hi"', '"say ""hi"""'],
    ["two\nlines", '"two\nlines"'],
    ["=1+2", "'=1+2"],
    ["+cmd", "'+cmd"],
    ["-cmd", "'-cmd"],
    ["@SUM(A1)", "'@SUM(A1)"],
    ["\tx", "'\tx"],
    ["\rx", "\"'\rx\""],
    ["-2.50", "-2.50"],
    ["+3", "+3"],
    ["157.68", "157.68"],
    ["=1,2", "\"'=1,2\""],
  ])("cell %j is %j", (value, cell) => {
    expect(csvCell(value)).toBe(cell);
  });

  test("without expenses there is no expense part, and no line break at the end", () => {
    const file = buildTimeCsv(matter, entries.slice(0, 1), []);
    expect(file.split("\n")).toHaveLength(2);
    expect(file.endsWith("\n")).toBe(false);
  });
});
