import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { z } from "zod";
import { CountListSchema, FactListQuerySchema, FactPageSchema, GapSchema } from "../../web/api/claims";
import { ItemListSchema } from "../../web/api/common";
import { EvidencePageSchema } from "../../web/api/evidence";
import { FilesSettingsSchema } from "../../web/api/matters";
import { DamageMoneyListSchema, DashboardSchema, SuggestionWaitingPageSchema } from "../../web/api/overview";
import { AuditPageSchema, AuditQuerySchema } from "../../web/api/reports";
import { sampleAuditLog } from "../../web/api/sample/audit";
import { sampleDamages } from "../../web/api/sample/chronology";
import { sampleClaims, sampleCountList, sampleGap } from "../../web/api/sample/claims";
import { sampleDashboard } from "../../web/api/sample/dashboard";
import type { Driver } from "./driver";
import { closeLiveCase, restoreLiveSession, startLiveProgram } from "./support/liveCase";
import { pageActions } from "./support/pages";
import { answerSessionRoutes, fictitiousMatter, recordingStandIn, type StandInCall } from "./support/standIn";
import { screenshotDisplay, type Session } from "./webdriver";

// The overview in the program's case windows against a loopback stand-in for the service: one
// matter whose service answers the dashboard, and one whose service has none (404), so that the
// page builds the partial dashboard from the other reads. The stand-in holds every request's
// query and every answer to the contract's schemas.

const work = mkdtempSync(join(tmpdir(), "hv-overview-live-"));

let driver: Driver;
let session: Session;
const { value, until, openCase } = pageActions(() => session);
let origin = "";

const full = fictitiousMatter({ badges: { evidence: 48, unresolved: 0, gaps: 9, affidavits: 0, review: 6, tasks: 4, deadlines: 2 } });
const bare = fictitiousMatter({ id: "m2", name: "Second v. Example", caption: "Second Co. v. Example LLC", badges: { ...full.badges, tasks: 3, deadlines: 5 } });
const dashboard = { ...sampleDashboard("meridian"), matterId: full.id };

interface Read {
  answer: (query: URLSearchParams) => unknown;
  schema: z.ZodType;
  query?: z.ZodType;
}

const reads: Readonly<Record<string, Read>> = {
  counts: { answer: () => sampleCountList("meridian"), schema: CountListSchema },
  gaps: {
    answer: () => {
      const items = sampleClaims().gaps.map((g) => sampleGap("meridian", g.id)!);
      return { items, total: items.length };
    },
    schema: ItemListSchema(GapSchema),
  },
  facts: { answer: (q) => ({ items: [], nextCursor: null, total: q.has("unsupported") ? 4 : 20 }), schema: FactPageSchema, query: FactListQuerySchema },
  suggestions: {
    answer: () => ({ items: [{ id: "s1", agent: "LINKER", kind: "LINK", title: "Link the bills of lading", createdAt: "2025-03-01T10:00:00Z" }], nextCursor: null, total: 6 }),
    schema: SuggestionWaitingPageSchema,
    query: z.strictObject({ status: z.literal("PENDING"), limit: z.literal("4") }),
  },
  damages: { answer: () => ({ items: sampleDamages.map((d) => ({ ...d, version: "1" })), total: sampleDamages.length }), schema: DamageMoneyListSchema },
  audit: {
    answer: () => {
      const shift = Date.now() - 3_600_000 - Date.parse(sampleAuditLog[0]!.at);
      const items = sampleAuditLog.map((e) => ({ ...e, at: new Date(Date.parse(e.at) + shift).toISOString() }));
      return { items, nextCursor: null, total: items.length };
    },
    schema: AuditPageSchema,
    query: AuditQuerySchema,
  },
  evidence: { answer: () => ({ items: [], nextCursor: null, total: 0 }), schema: EvidencePageSchema },
  "files-settings": {
    answer: () => ({ allowFirmDrive: false, defaultFileLocation: "HALVANTO", composerDraftLocation: "HALVANTO", aiOnLocalFiles: false, fingerprintCheck: "OPEN", shareLabel: null }),
    schema: FilesSettingsSchema,
  },
};

/** The service's side: the session, the first matter's dashboard, and the reads each case window's overview makes. */
function route({ request, method, path, url, body, json, refuse }: StandInCall): void {
  if (answerSessionRoutes(tokens, [full, bare], request, path, body, json)) return;
  const matter = [full, bare].find((m) => path.startsWith(`/api/v1/matters/${m.id}/`));
  if (!matter) return refuse(404, "not_found", "Not found.");
  const rest = path.slice(`/api/v1/matters/${matter.id}`.length);
  if (method !== "GET") return refuse(405, "method_not_allowed", "No.");
  if (rest === "/dashboard") return matter === full ? json(200, dashboard, DashboardSchema) : refuse(404, "not_found", "Not found.");
  const read = reads[rest.slice(1)];
  if (!read) return refuse(404, "not_found", "Not found.");
  if (read.query) held(read.query, Object.fromEntries(url.searchParams), `the query of ${request.url}`);
  return json(200, read.answer(url.searchParams), read.schema);
}

const standIn = recordingStandIn(route, { query: true });
const { server: service, seen, breaches, held, tokens } = standIn;

const shown = ".tab-body:not([hidden])";
const cells = () => value<string[]>(`return [...document.querySelectorAll(arguments[0] + " .ov-strip .ov-cell")].map((c) => c.textContent)`, shown);
const panelText = (title: string) => value<string>(`return document.querySelector(arguments[0] + ' .ov-panel[aria-label="' + arguments[1] + '"]')?.textContent`, shown, title);

beforeAll(async () => {
  ({ origin, driver, session } = await startLiveProgram(standIn));
  expect(await restoreLiveSession(session, origin)).toBe(true);
});

afterAll(() => closeLiveCase({ session, driver, service, origin, work }));

describe("the overview against the service, in the program's case window", () => {
  test("a service that answers the dashboard: its figures, as sent", async () => {
    await openCase(full.id, full.name);
    await until<boolean>(`return document.querySelectorAll(arguments[0] + " .ov-strip .ov-cell").length === 8 || null`, "the dashboard", shown);
    const strip = (await cells()) ?? [];
    expect(strip).toContain(`Elements${dashboard.readiness!.elements.supported}/${dashboard.readiness!.elements.total}1 contradicted`);
    expect(strip).toContain("Tasks411 done");
    expect(await value<string>(`return document.querySelector(arguments[0] + " .ov-head-side")?.textContent`, shown)).not.toContain("Partial");
    expect(await panelText("Deadlines")).toContain("Needs confirming");
    expect(await panelText("Waiting on counsel")).toContain("Open flags");
    expect(seen.filter((s) => s.path.startsWith("/api/v1/matters/m1/") && !s.path.startsWith("/api/v1/matters/m1/counts")).map((s) => s.path)).toContain(
      "/api/v1/matters/m1/dashboard",
    );
    await screenshotDisplay(session, "desktop-overview-live");
  });

  test("a service without the dashboard: the partial one from the parallel reads", async () => {
    await openCase(bare.id, bare.name);
    await until<boolean>(`return document.querySelector(arguments[0] + " .ov-head-side")?.textContent.includes("Partial") || null`, "the partial mark", shown);
    await until<boolean>(`return document.querySelectorAll(arguments[0] + " .ov-strip .ov-cell").length === 8 || null`, "the partial dashboard", shown);
    const strip = (await cells()) ?? [];
    expect(strip).toContain("Deadlines55 open");
    expect(strip).toContain("Tasks3");
    expect(strip).toContain("Facts16/204 without");
    expect(await panelText("Deadlines")).toBe("Deadlines5 open");
    expect(await panelText("Open tasks")).toBe("Open tasks3 open");
    const waiting = (await panelText("Waiting on counsel")) ?? "";
    expect(waiting).not.toContain("Open flags");
    expect(waiting).toContain("AI suggestions6 needs review");
    const asked = seen.filter((s) => s.path.startsWith("/api/v1/matters/m2/")).map((s) => s.path.slice("/api/v1/matters/m2".length));
    for (const path of ["/dashboard", "/counts", "/gaps", "/facts?limit=1", "/facts?limit=1&unsupported=1", "/suggestions?status=PENDING&limit=4", "/damages"]) {
      expect(asked).toContain(path);
    }
    expect(asked.some((p) => /^\/audit\?limit=200&from=\d{4}-\d{2}-\d{2}$/.test(p))).toBe(true);
    await screenshotDisplay(session, "desktop-overview-live-partial");
  });

  test("every request and answer held to the contract", () => {
    expect(breaches).toEqual([]);
  });
});
