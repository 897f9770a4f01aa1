import { describe, expect, test } from "vitest";
import type { z } from "zod";
import { MatterCreateSchema, IngestionPicksSchema, IngestionModeQuerySchema } from "./new-matter";
import { DeadlinePageQuerySchema, DeadlineQuerySchema, includeWords, defaultDeadlineInclude } from "./overview";
import { AuditQuerySchema, ReportFormatQuerySchema, ReportSchema } from "./reports";

// The matter-wide contract's rules: new matters, read-in picks, the audit
// and deadline queries, and report cells.

const ok = (schema: z.ZodType, value: unknown) => schema.safeParse(value).success;
const issues = (schema: z.ZodType, value: unknown) => schema.safeParse(value).error?.issues.map((i) => i.message) ?? [];

describe("new matters", () => {
  const pleading = { from: "pleading", name: " Meridian v. Castellan ", plaintiffs: "Meridian", defendants: "Castellan", side: "PLAINTIFF" };

  test("a matter from a pleading without court, case number, judge and jury demand records empty texts and false", () => {
    expect(MatterCreateSchema.parse(pleading)).toEqual({
      ...pleading,
      name: "Meridian v. Castellan",
      court: "",
      caseNumber: "",
      judge: "",
      juryDemand: false,
    });
  });

  test.each([
    ["a 12-character prefix", { evidencePrefix: "ABCDEFGHIJKL" }, true],
    ["a 13-character prefix", { evidencePrefix: "ABCDEFGHIJKLM" }, false],
    ["an empty prefix", { evidencePrefix: "" }, true],
    ["no prefix", {}, false],
    ["a member of the other form", { evidencePrefix: "MSC-", side: "PLAINTIFF" }, false],
    ["a blank new client", { evidencePrefix: "MSC-", newClient: "   " }, false],
    ["a filing date that is no calendar day", { evidencePrefix: "MSC-", filedAt: "2025-02-30" }, false],
    ["nulls where the form allows them", { evidencePrefix: "MSC-", caption: null, court: null, courtId: null, filedAt: null }, true],
  ])("from the form, %s: %s", (_, fields, accepted) => {
    expect(ok(MatterCreateSchema, { from: "form", name: "Larkspur", ...fields })).toBe(accepted);
  });

  test("a pleading matter refuses members of its own table only", () => {
    expect(ok(MatterCreateSchema, { ...pleading, practiceArea: "LITIGATION" })).toBe(false);
    expect(ok(MatterCreateSchema, { ...pleading, from: "scan" })).toBe(false);
    expect(ok(MatterCreateSchema, { ...pleading, plaintiffs: "  " })).toBe(false);
  });
});

describe("read-in picks", () => {
  const picks = { caseDetails: true, pleading: true, parties: [], counts: [], people: [], facts: [], dates: [], referenced: false };
  const positions = (n: number) => Array.from({ length: n }, (_, i) => i);

  test.each([
    [{ facts: positions(5000), dates: positions(5000) }, true],
    [{ facts: positions(5001) }, false],
    [{ facts: [-1] }, false],
    [{ counts: positions(501) }, false],
    [{ extra: true }, false],
  ])("%# is accepted: %s", (change, accepted) => {
    expect(ok(IngestionPicksSchema, { ...picks, ...change })).toBe(accepted);
  });

  test("the reading mode is apply unless review is asked for", () => {
    expect(IngestionModeQuerySchema.parse({})).toEqual({ mode: "apply" });
    expect(ok(IngestionModeQuerySchema, { mode: "preview" })).toBe(false);
  });
});

describe("queries", () => {
  test.each([
    [{ from: "2025-02-28", limit: "200" }, true],
    [{ from: "2025-02-30" }, false],
    [{ limit: "0" }, false],
    [{ limit: "201" }, false],
    [{ user: "x".repeat(101) }, false],
    [{ cursor: "c".repeat(200), action: "evidence.upload" }, true],
  ])("audit query %j: %s", (query, accepted) => {
    expect(ok(AuditQuerySchema, query)).toBe(accepted);
  });

  test("a deadline query lists unconfirmed and discovery ones by default and refuses unknown words by name", () => {
    expect(includeWords(defaultDeadlineInclude)).toEqual(["unconfirmed", "discovery"]);
    expect(includeWords(" done , ,unconfirmed ")).toEqual(["done", "unconfirmed"]);
    expect(ok(DeadlineQuerySchema, {})).toBe(true);
    expect(ok(DeadlineQuerySchema, { include: "done, unconfirmed" })).toBe(true);
    expect(issues(DeadlineQuerySchema, { include: "overdue,done,late" })).toEqual(["include takes done, unconfirmed, discovery; not overdue, late."]);
    expect(ok(DeadlinePageQuerySchema, { limit: "500", include: "discovery" })).toBe(true);
    expect(ok(DeadlinePageQuerySchema, { limit: "501" })).toBe(false);
  });

  test("a report's format is xlsx, docx or csv", () => {
    expect(ok(ReportFormatQuerySchema, { format: "docx" })).toBe(true);
    expect(ok(ReportFormatQuerySchema, { format: "pdf" })).toBe(false);
  });
});

test("a report cell may be text, a number or null", () => {
  const report = { slug: "chronology", title: "Chronology", blurb: "", capability: "workproduct.read", workProduct: true };
  expect(ok(ReportSchema, { ...report, tables: [{ columns: ["A", "B", "C"], rows: [["x", 1.5, null]] }] })).toBe(true);
  expect(ok(ReportSchema, { ...report, tables: [{ columns: ["A"], rows: [[true]] }] })).toBe(false);
});
