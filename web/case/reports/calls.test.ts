// @vitest-environment jsdom
import { beforeEach, describe, expect, test } from "vitest";
import { fakeBridge, withBridge } from "../../../tests/web/fakeBridge";
import { IngestionApplySchema } from "../../api/new-matter";
import { AuditPageSchema, ReportSchema } from "../../api/reports";
import { sampleAuditPage } from "../../api/sample/reports-audit";
import { hasSampleReport, sampleReport } from "../../api/sample/reports";
import { reportBySlug, reportCatalogue } from "./catalogue";

// The area's reads and writes on the service through a recorded bridge, and
// the sample answers held to the contract.

const load = () => import("./calls");
beforeEach(() => localStorage.clear());

describe("reports calls on the service", () => {
  test("each sends its method, encoded path and body", async () => {
    const report = sampleReport("meridian", reportBySlug("privilege-log")!)!;
    const bridge = fakeBridge((call) => {
      const path = (call.args as { path: string }).path;
      if (path.includes("/reports/")) return { ...report, extra: "dropped" };
      if (path.includes("/audit")) return { items: [], nextCursor: null, total: 0 };
      return { ok: true };
    });
    const calls = await withBridge(bridge, load);
    localStorage.setItem("hv.backend", "live");
    const read = await calls.fetchReport("m 1", reportBySlug("privilege-log")!);
    expect(read).not.toHaveProperty("extra");
    await calls.fetchAuditPage("m 1", { limit: "200", user: "Dana & Co", from: "2024-09-01" });
    const picks = { caseDetails: true, pleading: true, parties: ["A"], counts: [1], people: [], facts: [0], dates: [], referenced: false };
    await calls.applyIngestion("m 1", "ing/1", picks);
    expect(bridge.calls.map((c) => c.args)).toEqual([
      { method: "GET", path: "/api/v1/matters/m%201/reports/privilege-log", body: null },
      { method: "GET", path: "/api/v1/matters/m%201/audit?limit=200&user=Dana%20%26%20Co&from=2024-09-01", body: null },
      { method: "POST", path: "/api/v1/matters/m%201/ingestions/ing%2F1/apply", body: { picks } },
    ]);
    expect(() => IngestionApplySchema.parse({ picks })).not.toThrow();
    expect(calls.reportFilePath("m1", "privilege-log", "docx")).toBe("/api/v1/matters/m1/reports/privilege-log?format=docx");
    expect(calls.exportPartPath("m1", 2)).toBe("/api/v1/matters/m1/export/parts/2");
  });
});

describe("the sample answers", () => {
  test("every sample report fits the contract; the others and other matters have none", () => {
    const held = reportCatalogue.filter((r) => hasSampleReport(r.slug));
    expect(reportCatalogue.filter((r) => !hasSampleReport(r.slug)).map((r) => r.slug)).toEqual(["documents-referred-to", "blockchain-transactions", "publication-matrix"]);
    for (const entry of held) {
      const report = sampleReport("meridian", entry)!;
      expect(() => ReportSchema.parse(report)).not.toThrow();
      for (const table of report.tables) expect(table.rows.length).toBeGreaterThan(0);
      expect(sampleReport("larkspur", entry)).toBeNull();
    }
    expect(sampleReport("meridian", reportBySlug("publication-matrix")!)).toBeNull();
  });

  test("the sample audit log filters by day, person (none for the AI) and action", () => {
    const all = sampleAuditPage("meridian", {});
    expect(() => AuditPageSchema.parse(all)).not.toThrow();
    expect(all.total).toBe(43);
    const ai = sampleAuditPage("meridian", { user: "none" }).items;
    expect(ai.length).toBeGreaterThan(0);
    expect(ai.every((e) => e.actorId === null)).toBe(true);
    const day = sampleAuditPage("meridian", { from: "2024-09-01", to: "2024-09-01" }).items;
    expect(day.every((e) => e.at.startsWith("2024-09-01"))).toBe(true);
    expect(sampleAuditPage("meridian", { action: "element" }).items.every((e) => e.action.startsWith("element"))).toBe(true);
    expect(sampleAuditPage("larkspur", {}).total).toBe(0);
  });
});
