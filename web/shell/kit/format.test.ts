import { describe, expect, test } from "vitest";
import { formatAgo, formatBytes, formatCompact, formatDate, formatIsoDay, initials, listFilter, matchesFilter } from "./format";
import { evidenceTypeLabel, privilegePill } from "./labels";

const t0 = Date.UTC(2025, 0, 1, 12, 0, 0);

describe("formatters", () => {
  test.each([
    ["formatBytes", () => formatBytes(0), "0 B"],
    ["formatBytes", () => formatBytes(1023), "1023 B"],
    ["formatBytes", () => formatBytes(1536), "2 KB"],
    ["formatBytes", () => formatBytes(1_572_864), "1.5 MB"],
    ["formatBytes", () => formatBytes(3 * 1024 ** 3), "3.0 GB"],
    ["formatBytes", () => formatBytes(null), "—"],
    ["formatCompact", () => formatCompact(999), "999"],
    ["formatCompact", () => formatCompact(1000), "1K"],
    ["formatCompact", () => formatCompact(12_345), "12K"],
    ["formatCompact", () => formatCompact(999_499), "999K"],
    ["formatCompact", () => formatCompact(999_600), "1.0M"],
    ["formatCompact", () => formatCompact(1_250_000), "1.3M"],
    ["formatCompact", () => formatCompact(-999_600), "-1.0M"],
    ["formatCompact", () => formatCompact(undefined), "—"],
    ["formatAgo", () => formatAgo(t0 - 59_400, t0), "59 s ago"],
    ["formatAgo", () => formatAgo(t0 - 89_000, t0), "1 min ago"],
    ["formatAgo", () => formatAgo(t0 - 95 * 60_000, t0), "2 h ago"],
    ["formatAgo", () => formatAgo(t0 + 5_000, t0), "0 s ago"],
    ["formatAgo", () => formatAgo(null, t0), "—"],
    ["formatIsoDay", () => formatIsoDay("2024-10-01T00:00:00Z"), "2024-10-01"],
    ["formatIsoDay", () => formatIsoDay(null), "—"],
    ["formatDate", () => formatDate(undefined), "—"],
    ["formatDate", () => formatDate("not a date"), "—"],
    ["initials", () => initials("dana  lee whitlock"), "DL"],
    ["initials", () => initials("Cher"), "C"],
    ["initials", () => initials("   "), ""],
    ["evidenceTypeLabel", () => evidenceTypeLabel("OTHER"), "Other"],
    ["evidenceTypeLabel", () => evidenceTypeLabel("CORPORATE_DOCUMENT"), "Corporate"],
    ["evidenceTypeLabel", () => evidenceTypeLabel("BANK_STATEMENT"), "Bank stmt."],
    ["evidenceTypeLabel", () => evidenceTypeLabel("TEXT_MESSAGE"), "Text"],
    ["evidenceTypeLabel", () => evidenceTypeLabel("SCREENSHOT"), "Screenshot"],
    ["evidenceTypeLabel", () => evidenceTypeLabel("CONTRACT_DRAFT"), "Contract draft"],
  ])("%s #%#", (_name, run, expected) => {
    expect(run()).toBe(expected);
  });

  test("formatDate reads the calendar day in UTC", () => {
    const shown = formatDate("2024-10-01T00:00:00Z");
    expect(shown).toMatch(/2024/);
    expect(shown).toMatch(/\b1\b/);
  });

  test.each([
    ["  ", ["anything"], true],
    ["", [null], true],
    [" INV ", ["Invoice 12", null], true],
    ["inv", [null, undefined, 42], false],
    ["42", [null, 1420], true],
  ] as const)("matchesFilter(%j, %j) is %s", (filter, values, expected) => {
    expect(matchesFilter(filter, ...values)).toBe(expected);
  });

  test("a list's filter finds what matchesFilter finds, in the list's order, making each row's texts once", () => {
    const rows = [
      { id: "a", values: ["Invoice 12", null] },
      { id: "b", values: [undefined, 1420] },
      { id: "c", values: ["Wire", "INV-7"] },
    ];
    let made = 0;
    const filter = listFilter(rows, (row) => {
      made += 1;
      return row.values;
    });
    expect(filter("  ")).toBe(rows);
    expect(made).toBe(0);
    for (const typed of [" INV ", "42", "wire 1", "1"]) {
      expect(filter(typed).map((r) => r.id)).toEqual(rows.filter((r) => matchesFilter(typed, ...r.values)).map((r) => r.id));
    }
    expect(made).toBe(rows.length);
  });

  test("privilege pills: none, amber for caution, red for the rest", () => {
    expect(privilegePill("NON_PRIVILEGED")).toBeNull();
    expect(privilegePill("ATTORNEY_REVIEW_REQUIRED")).toEqual({ label: "Needs attorney review", tone: "amber" });
    expect(privilegePill("ATTORNEY_CLIENT")).toEqual({ label: "Attorney–client", tone: "red" });
  });
});
