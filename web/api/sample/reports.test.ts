import { describe, expect, test } from "vitest";
import { reportBySlug } from "../../case/reports/catalogue";
import type { ReportCell, ReportTable } from "../reports";
import { sampleElementList, sampleFactList } from "./claims";
import { sampleTimelineList, sampleTransactionList } from "./chronology";
import { sampleDiscoveryGaps } from "./discovery";
import { sampleProductionList, sampleProductionsOf } from "./discovery-productions";
import { sampleEvidenceList, sampleEvidencePatch } from "./evidence";
import { sampleWitnesses, sampleWitnessRow } from "./people";
import { sampleFactMatrix } from "./pleadings";
import { sampleReport } from "./reports";

// The sample reports tell the same case as the sections: each figure is
// held to the answer the section itself shows, and an edit made in sample
// mode reaches the report.

const tables = (slug: string): ReportTable[] => sampleReport("meridian", reportBySlug(slug)!)!.tables;
const rows = (slug: string, table = 0): ReportCell[][] => tables(slug)[table]!.rows;
const column = (slug: string, name: string, table = 0): ReportCell[] => {
  const at = tables(slug)[table]!.columns.indexOf(name);
  expect(at).toBeGreaterThanOrEqual(0);
  return rows(slug, table).map((r) => r[at]!);
};
const m = "meridian";

describe("the sample reports agree with the sections", () => {
  test("transactions: every one, undated first then by day, with its amount", () => {
    const list = sampleTransactionList(m).items;
    expect(column("transactions", "ID").sort()).toEqual(list.map((t) => t.code).sort());
    const days = column("transactions", "Date") as string[];
    const dated = days.filter((d) => d !== "Undated");
    expect(days.slice(0, days.length - dated.length).every((d) => d === "Undated")).toBe(true);
    expect(dated).toEqual([...dated].sort());
    const tx2 = rows("transactions").find((r) => r[0] === "TX-02")!;
    expect(tx2.slice(1, 4)).toEqual(["2024-03-29", "Invoice", "$48,200.00"]);
  });

  test("damages: each item's amount, a computed line as its multiple, and the inputs table", () => {
    const [items, inputs] = tables("damages-computation");
    const amount = Object.fromEntries(items!.rows.map((r) => [r[0], r[5]]));
    expect(amount).toEqual({ "D-1": "$139,875.00", "D-2": "$6,480.00", "D-3": "$8,392.50", "D-4": "$7,460.00", "D-5": "$19,440.00 (computed)" });
    // an item without inputs is not documented, whatever evidence it has
    expect(column("damages-computation", "Documented")).toEqual(["Yes", "Yes", "Yes", "No", "No"]);
    expect(inputs!.rows.filter((r) => r[0] === "D-2").map((r) => r[5])).toEqual(["No source recorded", "No source recorded"]);
  });

  test("witness directory: every witness by name, with the counters the witness list shows", () => {
    const directory = rows("witness-directory");
    expect(directory.map((r) => r[0])).toEqual(sampleWitnesses.map((w) => w.fullName).sort((a, b) => a.localeCompare(b)));
    for (const w of sampleWitnesses) {
      const row = directory.find((r) => r[0] === w.fullName)!;
      const listed = sampleWitnessRow(w);
      expect([row[7], row[8]]).toEqual([listed.facts, listed.evidence]);
    }
  });

  test("count by count: one row per fact citing an element, one 'No proposition linked' row for an element without", () => {
    const report = rows("count-evidence");
    for (const element of sampleElementList(m).items) {
      const own = report.filter((r) => r[1] === element.title && String(r[0]).endsWith(element.countTitle));
      expect(own).toHaveLength(Math.max(1, element.factCount));
      if (element.factCount === 0) expect(own[0]![3]).toBe("No proposition linked");
    }
  });

  test("pleading to proof: a row per fact, and the traced paragraphs the pleadings section counts", () => {
    expect(rows("pleading-to-proof")).toHaveLength(sampleFactList(m).total);
    const note = tables("pleading-to-proof")[0]!.note!;
    const [, traced, of] = /^Complaint paragraphs traced: (\d+) of (\d+)\.$/.exec(note)!.map(Number);
    expect(of! - traced!).toBe(sampleFactMatrix(m).paragraphsWithoutFacts);
  });

  test("missing evidence: the open gaps the discovery list shows, most severe first", () => {
    expect(rows("missing-evidence")).toHaveLength(sampleDiscoveryGaps(m).total);
    const rank = ["Critical", "High", "Medium", "Low"];
    const order = column("missing-evidence", "Severity").map((s) => rank.indexOf(s as string));
    expect(order).toEqual([...order].sort((a, b) => a - b));
  });

  test("chronology: every event, dated ones first", () => {
    const events = sampleTimelineList(m).items;
    expect(rows("chronology")).toHaveLength(events.length);
    const undated = events.filter((e) => !e.occurredAt).map((e) => e.displayDate);
    expect(column("chronology", "Date").slice(events.length - undated.length)).toEqual(undated);
  });

  test("privilege and production logs: the withheld evidence, each set's log entries, and each set's totals", () => {
    const logged = sampleProductionsOf(m).flatMap((p) => p.privilegeLog);
    const privileged = sampleEvidenceList(m).items.filter((e) => e.privilege !== "NON_PRIVILEGED");
    expect(rows("privilege-log")).toHaveLength(privileged.length + logged.length);
    expect(rows("privilege-log").filter((r) => r[5] === "Withheld").length).toBeGreaterThanOrEqual(logged.length);
    const sets = sampleProductionList(m).items;
    expect(column("production-log", "Items")).toEqual(sets.map((s) => s.documents));
    expect(column("production-log", "Withheld")).toEqual(sets.map((s) => s.withheld));
    expect(column("production-log", "Produced")).toContain("Open");
  });

  test("disclosed documents leave out everything not plainly non-privileged", () => {
    const codes = column("disclosure-documents", "Evidence ID");
    const privileged = sampleEvidenceList(m).items.filter((e) => e.privilege !== "NON_PRIVILEGED").map((e) => e.code);
    expect(codes.length).toBeGreaterThan(0);
    expect(codes.filter((c) => privileged.includes(c as string))).toEqual([]);
  });

  test("an edit made in sample mode shows in the next report", () => {
    sampleEvidencePatch(m, "msc-000101", { custodian: "Ada Quinlan" });
    expect(rows("collection-status").find((r) => r[0] === "MSC-000101")![2]).toBe("Ada Quinlan");
  });
});
