// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, describe, expect, test } from "vitest";
import { z } from "zod";
import { contractRoutes, type Route } from "../../../tests/web/contractRoutes";
import { fakeBridge, withBridge, type FakeBridge, type Recorded } from "../../../tests/web/fakeBridge";
import { CountListSchema, FactPageSchema, GapCreateSchema, GapUpdateSchema } from "../../api/claims";
import { OkAnswerSchema } from "../../api/common";
import {
  DiscoveryGapListSchema,
  DiscoveryGapSchema,
  DiscoveryRequestCreateSchema,
  DiscoveryRequestDetailSchema,
  DiscoveryRequestListSchema,
  DiscoveryRequestUpdateSchema,
  GapListQuerySchema,
  RequestItemUpdateSchema,
  RequestItemsAddSchema,
  RequestItemsAddedSchema,
} from "../../api/discovery";
import { sampleCountRecords } from "../../api/sample/claims-records";
import { resetSampleDiscovery, sampleDiscoveryGaps, sampleRequestDetail, sampleRequestList } from "../../api/sample/discovery";
import type { GapRow } from "./model";

// The gaps and requests calls against the live service, through a recorded
// bridge: every method, path, query and body is held to the contract, and so
// is every answer the stand-in gives (built from the sample records).

const m = "m 1";
const base = "/api/v1/matters/m%201";
const emptyBody = z.strictObject({});
const id = "[^/?]+";

interface Request {
  method: string;
  path: string;
  body: unknown;
}


const routes: readonly Route[] = [
  { method: "GET", path: /^\/gaps(\?|$)/, query: GapListQuerySchema, answer: DiscoveryGapListSchema },
  { method: "POST", path: /^\/gaps$/, body: GapCreateSchema, answer: DiscoveryGapSchema },
  { method: "PATCH", path: new RegExp(`^/gaps/${id}$`), body: GapUpdateSchema, answer: OkAnswerSchema },
  { method: "DELETE", path: new RegExp(`^/gaps/${id}$`), body: emptyBody, answer: OkAnswerSchema },
  { method: "GET", path: /^\/requests$/, answer: DiscoveryRequestListSchema },
  { method: "GET", path: new RegExp(`^/requests/${id}$`), answer: DiscoveryRequestDetailSchema },
  { method: "POST", path: /^\/requests$/, body: DiscoveryRequestCreateSchema, answer: DiscoveryRequestDetailSchema },
  { method: "PATCH", path: new RegExp(`^/requests/${id}$`), body: DiscoveryRequestUpdateSchema, answer: DiscoveryRequestDetailSchema },
  { method: "DELETE", path: new RegExp(`^/requests/${id}$`), body: emptyBody, answer: OkAnswerSchema },
  { method: "POST", path: new RegExp(`^/requests/${id}/items$`), body: RequestItemsAddSchema, answer: RequestItemsAddedSchema },
  { method: "PATCH", path: new RegExp(`^/requests/${id}/items/${id}$`), body: RequestItemUpdateSchema, answer: OkAnswerSchema },
  { method: "DELETE", path: new RegExp(`^/requests/${id}/items/${id}$`), body: emptyBody, answer: OkAnswerSchema },
  { method: "GET", path: /^\/counts$/, answer: CountListSchema },
  { method: "GET", path: /^\/facts\?/, answer: FactPageSchema },
];

const { breaches, route, answered } = contractRoutes(base, routes);

/** A sample gap as the service sends it: without the sample's paragraph and evidence. */
const serviceGap = (g: ReturnType<typeof sampleDiscoveryGaps>["items"][number]) => {
  const row: Record<string, unknown> = { ...g, count: g.count && { ...g.count, label: g.count.label.replace(" · ", " — ") } };
  delete row.paragraph;
  delete row.evidence;
  return row;
};

const fact = (code: string) => ({ id: `fact-${code}`, code, statement: "S", status: "ALLEGED", occurredAt: null, dateNote: null, counts: [], elementIds: [] });

function answerOf(method: string, suffix: string): unknown {
  if (suffix === "/gaps" && method === "GET") return { items: sampleDiscoveryGaps("meridian").items.map(serviceGap), total: 7 };
  // the resolved list repeats an open gap: it must be listed once
  if (suffix === "/gaps?status=RESOLVED") {
    const [resolved, open] = [sampleDiscoveryGaps("meridian", "RESOLVED").items, sampleDiscoveryGaps("meridian").items];
    return { items: [...resolved, open[0]!].map(serviceGap), total: 2 };
  }
  if (suffix === "/gaps?status=WONT_FIX") return { items: sampleDiscoveryGaps("meridian", "WONT_FIX").items.map(serviceGap), total: 1 };
  if (method === "POST" && suffix === "/gaps") return { ...serviceGap(sampleDiscoveryGaps("meridian").items[0]!), id: "gap-live" };
  if (suffix === "/requests" && method === "GET") return sampleRequestList("meridian");
  if (suffix === "/requests" && method === "POST") return { ...sampleRequestDetail("meridian", "rs-4"), id: "rs-live" };
  if (/^\/requests\/[^/]+$/.test(suffix) && method !== "DELETE") return sampleRequestDetail("meridian", "rs-1");
  if (/\/items$/.test(suffix)) return { items: [{ id: "it-live-1", number: 5, text: "More." }] };
  if (suffix === "/counts") return { items: [], total: 0 };
  if (suffix.startsWith("/facts?")) return { items: [fact("F-046"), fact("F-460"), fact("F-46")], total: 3, nextCursor: null };
  return { ok: true };
}

function serve(call: Recorded): unknown {
  const routed = route(call);
  if (!routed) return null;
  const answer = answerOf(routed.method, routed.suffix);
  answered(routed, JSON.parse(JSON.stringify(answer)));
  return answer;
}

const requests = (bridge: FakeBridge): Request[] => bridge.calls.filter((c) => c.name === "api_request").map((c) => c.args as unknown as Request);
const short = (r: Request) => `${r.method} ${r.path.slice(base.length)}`;

async function loadLive(answer: (call: Recorded) => unknown = serve) {
  localStorage.setItem("hv.backend", "live");
  const bridge = fakeBridge(answer);
  const [calls, gaps, requestOps, operations, undo, toasts] = await withBridge(bridge, () =>
    Promise.all([
      import("./calls"),
      import("./gapOperations"),
      import("./requestOperations"),
      import("./operations"),
      import("../../shell/stores/undo"),
      import("../../shell/stores/toasts"),
    ]),
  );
  const ops = operations.discoveryOperations(m, new QueryClient());
  return { bridge, calls, gaps: gaps.gapOperations(m, ops), requests: requestOps.requestOperations(m, ops), undo, toasts, sent: () => requests(bridge) };
}

beforeEach(() => {
  localStorage.clear();
  resetSampleDiscovery();
  breaches.length = 0;
});

const gapRow = (over: Partial<GapRow> = {}): GapRow => ({
  id: "gap 1",
  kind: "MISSING_EVIDENCE",
  title: "Receipts",
  description: "None yet.",
  suggestedAction: null,
  severity: "HIGH",
  status: "OPEN",
  aiGenerated: false,
  count: { id: "c-1", label: "Count 1 · Breach" },
  element: null,
  fact: { id: "fact-F-046", label: "F-046" },
  person: null,
  paragraph: null,
  evidence: [],
  assignee: null,
  createdAt: "2024-09-02T14:05:00Z",
  ...over,
});

describe("reads", () => {
  test("gaps join the open, resolved and closed lists, each once; counts are labelled with their number; requests read by encoded id", async () => {
    const live = await loadLive();
    const gaps = await live.calls.discoveryReads.gaps(m);
    await live.calls.discoveryReads.requests(m);
    await live.calls.discoveryReads.request(m, "rs/1");
    expect(live.sent().map(short)).toEqual(["GET /gaps", "GET /gaps?status=RESOLVED", "GET /gaps?status=WONT_FIX", "GET /requests", "GET /requests/rs%2F1"]);
    expect(gaps.items.map((g) => g.id)).toEqual(["gap-1", "gap-2", "gap-3", "gap-5", "gap-6", "gap-8", "gap-9", "gap-4", "gap-7"]);
    expect(gaps.total).toBe(9);
    expect(gaps.items[0]!.count!.label).toBe("Count I · Breach of Contract");
    expect(gaps.items.every((g) => g.paragraph === null && g.evidence.length === 0)).toBe(true);
    expect(breaches).toEqual([]);
  });

  test("a fact number names the fact whose code has that number, never a code without digits", async () => {
    const live = await loadLive();
    expect(await live.calls.resolveFactNumber(m, "46")).toEqual({ id: "fact-F-046", label: "F-046" });
    expect(live.sent().map(short)).toEqual(["GET /facts?q=46&limit=100"]);
    await expect(live.calls.resolveFactNumber(m, "47")).rejects.toEqual({ status: 422, code: "unknown_fact", message: "There is no Fact 47 in this case." });
    // a blank number has no digits: it is refused before any lookup (it is no "0")
    await expect(live.calls.resolveFactNumber(m, "  ")).rejects.toMatchObject({ status: 422, code: "unknown_fact" });
    expect(live.sent()).toHaveLength(2);
  });

  test("live count options read the counts list", async () => {
    const counts = sampleCountRecords();
    const live = await loadLive((call) => {
      const { path } = call.args as unknown as Request;
      return path.endsWith("/counts") ? { items: counts.map((c) => ({ number: c.number, title: c.title })), total: 3 } : null;
    });
    expect(await live.calls.discoveryReads.counts(m)).toEqual([
      { id: "1", label: "Count 1 · Breach of Contract" },
      { id: "2", label: "Count 2 · Account Stated" },
      { id: "3", label: "Count 3 · Unjust Enrichment" },
    ]);
  });
});

describe("writes", () => {
  test("gap operations send the contract's bodies; undo puts back what was", async () => {
    const live = await loadLive();
    const gap = gapRow();
    const newId = await live.gaps.create({ kind: "OTHER", title: " New ", description: "D", suggestedAction: null, severity: "LOW", count: gap.count, fact: gap.fact, evidence: [] });
    expect(newId).toBe("gap-live");
    await live.undo.undo();
    await live.gaps.setStatus([gap, gapRow({ id: "gap 2", status: "RESOLVED" })], "RESOLVED");
    await live.undo.undo();
    await live.gaps.edit(gap, { title: "Receipts", severity: "LOW", count: null });
    await live.gaps.remove(gap);
    const sent = live.sent();
    expect(sent.map(short)).toEqual(["POST /gaps", "DELETE /gaps/gap-live", "PATCH /gaps/gap%201", "PATCH /gaps/gap%201", "PATCH /gaps/gap%201", "DELETE /gaps/gap%201"]);
    expect(sent.map((r) => r.body)).toEqual([
      { kind: "OTHER", title: " New ", description: "D", suggestedAction: null, severity: "LOW", countNumber: 1, factId: "fact-F-046" },
      {},
      { status: "RESOLVED" },
      { status: "OPEN" },
      { severity: "LOW", countNumber: null },
      {},
    ]);
    expect(breaches).toEqual([]);
  });

  test("set and request operations send the contract's bodies; added requests are deleted on undo", async () => {
    const live = await loadLive();
    const set = (await live.calls.discoveryReads.request(m, "rs-1"))!;
    await live.requests.createSet({ direction: "SERVED", kind: "PRODUCTION", title: "Third", otherParty: null, servedAt: "2025-01-10", servedBy: "EMAIL", dueAt: null, requests: [{ number: 1, text: "All." }] });
    await live.requests.markAnswered({ ...set, respondedAt: null });
    await live.undo.undo();
    await live.requests.addRequests(set, ["More."]);
    await live.undo.undo();
    await live.requests.editRequest(set, set.items[0]!, { text: set.items[0]!.text, response: "Produced.", objections: null });
    await live.requests.deleteRequest(set, set.items[0]!);
    const sent = live.sent().slice(1);
    expect(sent.map(short)).toEqual([
      "POST /requests",
      "PATCH /requests/rs-1",
      "PATCH /requests/rs-1",
      "POST /requests/rs-1/items",
      "DELETE /requests/rs-1/items/it-live-1",
      "PATCH /requests/rs-1/items/rs-1-1",
      "DELETE /requests/rs-1/items/rs-1-1",
    ]);
    expect(sent[2]!.body).toEqual({ respondedAt: null });
    expect(sent[3]!.body).toEqual({ items: [{ text: "More." }] });
    expect(sent[5]!.body).toEqual({ response: "Produced." });
    expect(breaches).toEqual([]);
  });

  test("a live 409 reloads and says so; the failed operation is not pushed", async () => {
    const live = await loadLive(() => Promise.reject({ status: 409, code: "conflict", message: "Changed elsewhere." }));
    const before = live.undo.undoStack.get().length;
    expect(await live.gaps.setStatus([gapRow()], "RESOLVED")).toBe(false);
    expect(live.undo.undoStack.get()).toHaveLength(before);
    expect(live.toasts.toasts.get().at(-1)?.text).toBe("Changed elsewhere. The case has been reloaded to show where it stands.");
  });
});
