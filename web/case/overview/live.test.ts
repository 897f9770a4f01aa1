// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { z } from "zod";
import { fakeBridge, withBridge, type Recorded } from "../../../tests/web/fakeBridge";
import { CountListSchema, FactListQuerySchema, FactPageSchema, GapSchema } from "../../api/claims";
import { ItemListSchema } from "../../api/common";
import type { MatterDetail } from "../../api/matters";
import { DamageMoneyListSchema, DashboardSchema, SuggestionWaitingPageSchema, type Dashboard } from "../../api/overview";
import { AuditPageSchema, AuditQuerySchema, type AuditEvent } from "../../api/reports";
import { sampleAuditLog } from "../../api/sample/audit";
import { sampleDamages } from "../../api/sample/chronology";
import { sampleClaims, sampleCountList, sampleFactList, sampleGap } from "../../api/sample/claims";
import { sampleDashboard } from "../../api/sample/dashboard";
import { sampleMatterDetail } from "../../api/sample/matters";

// The overview's reads against the live service, through a recorded bridge:
// every request's path and query and every answer held to the contract; the
// dashboard normalised; a service without it (404 or 405) answered by the
// partial dashboard in silence, any other failure with a warning.

const m = "m 1";
const base = "/api/v1/matters/m%201";
const now = Date.parse("2025-03-10T15:00:00Z");
const sample = "meridian";

const matter = (changes: Partial<MatterDetail> = {}): MatterDetail => ({ ...sampleMatterDetail(sample), id: m, ...changes });

interface Route {
  path: RegExp;
  query?: z.ZodType;
  answer: z.ZodType;
}

/** The live reads of the overview and the answers the contract allows them. */
const routes: Readonly<Record<string, Route>> = {
  dashboard: { path: /^\/dashboard$/, answer: DashboardSchema },
  counts: { path: /^\/counts$/, answer: CountListSchema },
  gaps: { path: /^\/gaps$/, answer: ItemListSchema(GapSchema) },
  facts: { path: /^\/facts$/, query: FactListQuerySchema, answer: FactPageSchema },
  suggestions: { path: /^\/suggestions$/, query: z.strictObject({ status: z.literal("PENDING"), limit: z.literal("4") }), answer: SuggestionWaitingPageSchema },
  damages: { path: /^\/damages$/, answer: DamageMoneyListSchema },
  audit: { path: /^\/audit$/, query: AuditQuerySchema, answer: AuditPageSchema },
};

const shifted = (events: readonly AuditEvent[]) => {
  const shift = now - 3_600_000 - Date.parse(events[0]!.at);
  return events.map((e) => ({ ...e, at: new Date(Date.parse(e.at) + shift).toISOString() }));
};

/** The service's answers, built from the sample records. */
const answers: Record<string, (query: URLSearchParams) => unknown> = {
  dashboard: () => sampleDashboard(sample, now),
  counts: () => sampleCountList(sample),
  gaps: () => {
    const items = sampleClaims().gaps.map((g) => sampleGap(sample, g.id)!);
    return { items, total: items.length };
  },
  facts: (q) => ({ ...sampleFactList(sample), items: [], total: q.get("unsupported") ? 4 : 20, nextCursor: null }),
  suggestions: () => ({
    items: [{ id: "s1", agent: "LINKER", kind: "LINK", title: "Link the bills of lading", createdAt: "2025-03-01T10:00:00Z" }],
    nextCursor: null,
    total: 6,
  }),
  damages: () => ({
    items: [
      ...sampleDamages.map((d) => ({ ...d, version: "1" })),
      { amountClaimed: "500.00", currency: "EUR", evidence: [{ id: "e1", label: "E-1" }], inputs: [{ ordinal: 1, label: "Fee", value: "500", unit: "EUR", evidence: null, note: null }] },
    ],
    total: sampleDamages.length + 1,
  }),
  audit: () => ({ items: shifted(sampleAuditLog), nextCursor: null, total: sampleAuditLog.length }),
};

let overrides: Record<string, (query: URLSearchParams) => unknown> = {};
const violations: string[] = [];

function serve(call: Recorded): unknown {
  if (call.name !== "api_request") throw new Error(`unexpected ${call.name}`);
  const { method, path, body } = call.args as { method: string; path: string; body: unknown };
  if (method !== "GET" || body !== null) violations.push(`${method} ${path} with a body`);
  if (!path.startsWith(base)) violations.push(`${path} outside the matter`);
  const [route, query = ""] = path.slice(base.length).split("?");
  const params = new URLSearchParams(query);
  const name = Object.keys(routes).find((k) => routes[k]!.path.test(route!));
  if (!name) throw new Error(`no route for ${path}`);
  const { query: querySchema, answer } = routes[name]!;
  if (querySchema && !querySchema.safeParse(Object.fromEntries(params)).success) violations.push(`query of ${path}`);
  if (!querySchema && query !== "") violations.push(`${path} has a query`);
  const value = (overrides[name] ?? answers[name]!)(params);
  if (!answer.safeParse(value).success) violations.push(`answer of ${path}: ${JSON.stringify(answer.safeParse(value).error?.issues.slice(0, 2))}`);
  return value;
}

const refusal = (status: number) => () => {
  throw { status, code: status === 404 ? "not_found" : "http", message: `The server answered ${status}.` };
};

async function load() {
  localStorage.setItem("hv.backend", "live");
  const bridge = fakeBridge(serve);
  const calls = await withBridge(bridge, () => import("./calls"));
  const paths = () => bridge.calls.map((c) => (c.args as { path: string }).path.slice(base.length));
  return { bridge, calls, paths, read: (detail: MatterDetail = matter()) => calls.readDashboard(detail, () => now) };
}

let warn: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  localStorage.clear();
  overrides = {};
  violations.length = 0;
  warn = vi.spyOn(console, "warn").mockImplementation(() => {});
});
afterEach(() => {
  expect(violations).toEqual([]);
  warn.mockRestore();
});

describe("the service's dashboard", () => {
  test("is read once and shown as sent, with missing status and severity counts as 0 and unknown links dropped", async () => {
    const full = sampleDashboard(sample, now);
    const answer: Dashboard = {
      ...full,
      counts: full.counts!.map((c) => ({ ...c, statuses: { SUPPORTED: c.statuses.SUPPORTED ?? 0 } })),
      gaps: { ...full.gaps!, bySeverity: { HIGH: 2 } },
      tasks: { ...full.tasks, next: [{ ...full.tasks.next[0]!, about: { kind: "spaceship", id: "x", label: "X" } }] },
    };
    overrides.dashboard = () => answer;
    const live = await load();
    const view = await live.read();
    expect(live.paths()).toEqual(["/dashboard"]);
    expect(view.partial).toBe(false);
    expect(view.counts![0]!.statuses).toEqual({ EVIDENCE_NEEDED: 0, PARTIALLY_SUPPORTED: 0, SUPPORTED: 2, CONTRADICTED: 0, ATTORNEY_REVIEW: 0 });
    expect(view.gaps!.bySeverity).toEqual({ LOW: 0, MEDIUM: 0, HIGH: 2, CRITICAL: 0 });
    expect(view.tasks.next[0]!.about).toBeNull();
    expect(view.money).toEqual([full.money]);
    expect(view.deadlines).toEqual(full.deadlines);
    expect(warn).not.toHaveBeenCalled();
  });

  test("activity made only of reading actions is replaced by the audit's, over as many days", async () => {
    const full = sampleDashboard(sample, now);
    const reads = [
      { id: "r1", at: "2025-03-10T14:00:00Z", actorLabel: "Dana", action: "user_login", entityLabel: null, link: null },
      { id: "r2", at: "2025-03-10T13:00:00Z", actorLabel: "Dana", action: "evidence.view", entityLabel: "MSC-1", link: null },
    ];
    overrides.dashboard = () => ({ ...full, activity: { days: Array.from({ length: 7 }, () => 1), total: 7, recent: reads } });
    const live = await load();
    const view = await live.read();
    expect(live.paths()).toEqual(["/dashboard", "/audit?limit=200&from=2025-03-04"]);
    expect(view.activity.days).toHaveLength(7);
    expect(view.activity.recent).toHaveLength(7);
    expect(view.activity.recent.every((a) => !["user_login", "evidence.view"].includes(a.action))).toBe(true);
    expect(view.activity.recent[0]!.actorLabel).toBe("Priya Nand");
    expect(view.activity.total).toBe(view.activity.days.reduce((a, b) => a + b, 0));
  });

  test("without audit.read, or when the audit read fails, the service's figures stay", async () => {
    const full = sampleDashboard(sample, now);
    const reads = [{ id: "r1", at: "2025-03-10T14:00:00Z", actorLabel: "Dana", action: "user_login", entityLabel: null, link: null }];
    overrides.dashboard = () => ({ ...full, activity: { days: [0, 3], total: 3, recent: reads } });
    const live = await load();
    const blind = await live.read(matter({ capabilities: sampleMatterDetail(sample).capabilities.filter((c) => c !== "audit.read") }));
    expect(blind.activity).toEqual({ days: [0, 3], total: 3, recent: [] });
    overrides.audit = refusal(500);
    const failed = await live.read();
    expect(failed.activity).toEqual({ days: [0, 3], total: 3, recent: [] });
    expect(live.paths()).toEqual(["/dashboard", "/dashboard", "/audit?limit=200&from=2025-03-09"]);
  });
});

const fallbackPaths = [
  "/dashboard",
  "/counts",
  "/gaps",
  "/facts?limit=1",
  "/facts?limit=1&unsupported=1",
  "/suggestions?status=PENDING&limit=4",
  "/damages",
  "/audit?limit=200&from=2025-02-25",
];

describe("a service without the dashboard", () => {
  test.each([404, 405])("answering %d: the partial dashboard from the other reads, in silence", async (status) => {
    overrides.dashboard = refusal(status);
    const live = await load();
    const view = await live.read();
    expect(warn).not.toHaveBeenCalled();
    expect([...live.paths()].sort()).toEqual([...fallbackPaths].sort());
    expect(view.partial).toBe(true);
    const counts = sampleCountList(sample).items;
    expect(view.counts!.map((c) => [c.number, c.evidenceCount, c.witnessCount, c.missingEvidence, c.unconfirmedTestimony])).toEqual(
      counts.map((c) => [c.number, c.evidenceViaFacts, c.witnessesViaFacts, c.openGaps, 0]),
    );
    expect(view.readiness).toMatchObject({ facts: { supported: 16, total: 20 }, metrics: [] });
    expect(view.readiness!.elements).toEqual({ supported: 5, contradicted: 1, total: 10 });
    // the mean of 5/10 elements and 16/20 facts
    expect(view.readiness!.ratio).toBeCloseTo(0.65);
    expect(view.readiness!.band).toBe("amber");
    expect(view.gaps!.open).toBe(9);
    expect(view.gaps!.top).toHaveLength(5);
    expect(view.review).toEqual({ pending: 6, oldest: [expect.objectContaining({ id: "s1" })] });
    // dollars and euros are summed apart
    expect(view.money).toEqual([
      { currency: "USD", claimed: "162207.50", documented: "154747.50", items: 5, documentedItems: 3 },
      { currency: "EUR", claimed: "500.00", documented: "500.00", items: 1, documentedItems: 1 },
    ]);
    const { badges } = matter();
    expect(view.deadlines).toEqual({ open: badges.deadlines, overdue: 0, thisWeek: 0, next: null, upcoming: [] });
    expect(view.tasks).toEqual({ open: badges.tasks, done: 0, next: [] });
    expect(view.waiting).toEqual({ total: badges.review, flags: 0, privilege: 0, testimony: 0, suggestions: badges.review });
    expect([view.evidence, view.people, view.drafting, view.client, view.lead, view.juryDemand]).toEqual([badges.evidence, 0, null, null, null, null]);
    expect(view.activity.days).toHaveLength(14);
    expect(view.activity.recent).toHaveLength(7);
  });

  test("any other failure is written to the console, and falls back as well", async () => {
    overrides.dashboard = refusal(500);
    const live = await load();
    const view = await live.read();
    expect(warn).toHaveBeenCalledWith("dashboard read failed; built from other reads");
    expect(view.partial).toBe(true);
    expect(live.paths()).toHaveLength(fallbackPaths.length);
  });

  test("reads that fail leave their figures at the badges, zeros and empty lists", async () => {
    for (const name of Object.keys(routes)) overrides[name] = refusal(404);
    const live = await load();
    const view = await live.read();
    const { badges } = matter();
    expect(view.counts).toBeNull();
    expect(view.readiness).toBeNull();
    expect(view.gaps).toEqual({ open: badges.gaps, bySeverity: { LOW: 0, MEDIUM: 0, HIGH: 0, CRITICAL: 0 }, top: [] });
    expect(view.money).toBeNull();
    expect(view.review).toEqual({ pending: badges.review, oldest: [] });
    expect(view.activity).toEqual({ days: Array.from({ length: 14 }, () => 0), total: 0, recent: [] });
  });

  test("a matter outside litigation, without AI or audit rights, reads only what it may", async () => {
    overrides.dashboard = refusal(404);
    const live = await load();
    const view = await live.read(matter({ practiceArea: "COMMERCIAL_CONTRACTS", capabilities: ["matter.read"] }));
    expect(live.paths()).toEqual(["/dashboard"]);
    expect([view.readiness, view.counts, view.gaps, view.money]).toEqual([null, null, null, null]);
  });
});
