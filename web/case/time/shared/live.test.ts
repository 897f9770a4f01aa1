// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, describe, expect, test } from "vitest";
import { z } from "zod";
import { contractRoutes, type Route } from "../../../../tests/web/contractRoutes";
import { fakeBridge, withBridge, type FakeBridge, type Recorded } from "../../../../tests/web/fakeBridge";
import { resetSampleTime, sampleExpenses, sampleRates, sampleTimeEntries, sampleTimeKeepers } from "../../../api/sample/time";
import {
  DayRangeQuerySchema,
  DayRangeSchema,
  ExpenseCreateSchema,
  ExpenseListSchema,
  ExpenseSchema,
  ExpenseUpdateSchema,
  RateCreateSchema,
  RateListSchema,
  RateSchema,
  RateUpdateSchema,
  TimeEntryCreateSchema,
  TimeEntryIdsSchema,
  TimeEntryListSchema,
  TimeEntrySchema,
  TimeEntryUpdateSchema,
  TimeKeeperListSchema,
  TimePingSchema,
  TimerBodySchema,
  TimerStateSchema,
  type TimeEntry,
} from "../../../api/time";
import type { TimeRecord } from "./model";

// The time calls against the live service, through a recorded bridge that
// holds every request to the contract: its method and path, its query and
// its body must pass the contract's schemas, and so must each answer given.

const m = "m 1";
const base = "/api/v1/matters/m%201/time";
const emptyBody = z.strictObject({});

interface Request {
  method: string;
  path: string;
  body: unknown;
}


const id = "[^/?]+";
const routes: readonly Route[] = [
  { method: "GET", path: /^\/entries\?/, query: DayRangeQuerySchema, answer: TimeEntryListSchema },
  { method: "POST", path: /^\/entries$/, body: TimeEntryCreateSchema, answer: TimeEntrySchema },
  { method: "GET", path: new RegExp(`^/entries/${id}$`), answer: TimeEntrySchema },
  { method: "PATCH", path: new RegExp(`^/entries/${id}$`), body: TimeEntryUpdateSchema, answer: TimeEntrySchema },
  { method: "DELETE", path: new RegExp(`^/entries/${id}$`), body: emptyBody, answer: z.null() },
  { method: "POST", path: /^\/days\/\d{4}-\d{2}-\d{2}\/(approve|unapprove)$/, body: TimeEntryIdsSchema, answer: z.null() },
  { method: "GET", path: /^\/timer$/, answer: TimerStateSchema },
  { method: "POST", path: /^\/timer\/start$/, body: TimerBodySchema, answer: TimeEntrySchema },
  { method: "POST", path: /^\/timer\/stop$/, body: emptyBody, answer: z.null() },
  { method: "GET", path: /^\/people$/, answer: TimeKeeperListSchema },
  { method: "GET", path: /^\/expenses\?/, query: DayRangeQuerySchema, answer: ExpenseListSchema },
  { method: "POST", path: /^\/expenses$/, body: ExpenseCreateSchema, answer: ExpenseSchema },
  { method: "PATCH", path: new RegExp(`^/expenses/${id}$`), body: ExpenseUpdateSchema, answer: ExpenseSchema },
  { method: "DELETE", path: new RegExp(`^/expenses/${id}$`), body: emptyBody, answer: z.null() },
  { method: "GET", path: /^\/rates$/, answer: RateListSchema },
  { method: "POST", path: /^\/rates$/, body: RateCreateSchema, answer: RateSchema },
  { method: "PATCH", path: new RegExp(`^/rates/${id}$`), body: RateUpdateSchema, answer: RateSchema },
  { method: "DELETE", path: new RegExp(`^/rates/${id}$`), body: emptyBody, answer: z.null() },
  { method: "POST", path: /^\/ping$/, body: TimePingSchema, answer: z.null() },
];

const { breaches, route: routeOf, answered } = contractRoutes(base, routes);

let serial = 0;
/** A stored sample entry as the service sends it: without the sample's own members. */
const sampleEntry = (): TimeEntry => TimeEntrySchema.parse(sampleTimeEntries("meridian").items.find((e) => e.id !== null));

/** The service's answers, each held to the contract with the request. */
function serve(call: Recorded): unknown {
  const routed = routeOf(call);
  if (!routed) return null;
  const { method, suffix, route } = routed;
  const answer = (() => {
    if (suffix.startsWith("/entries?")) return TimeEntryListSchema.parse(sampleTimeEntries("meridian"));
    if (route.answer === TimeEntrySchema) return { ...sampleEntry(), id: `t-live-${++serial}` };
    if (suffix === "/timer") return { entry: null, matterName: null };
    if (suffix === "/people") return sampleTimeKeepers("meridian");
    if (suffix.startsWith("/expenses?")) return sampleExpenses("meridian");
    if (route.answer === ExpenseSchema) return sampleExpenses("meridian").items[2];
    if (suffix === "/rates" && method === "GET") return sampleRates("meridian");
    if (route.answer === RateSchema) return { ...sampleRates("meridian").items[0]!, id: `r-live-${++serial}` };
    return null;
  })();
  answered(routed, JSON.parse(JSON.stringify(answer ?? null)));
  return answer;
}

const requests = (bridge: FakeBridge): Request[] => bridge.calls.filter((c) => c.name === "api_request").map((c) => c.args as unknown as Request);
const short = (r: Request) => `${r.method} ${r.path.slice(base.length)}`;

async function loadLive() {
  localStorage.setItem("hv.backend", "live");
  const bridge = fakeBridge(serve);
  const [calls, actions, undo, toasts] = await withBridge(bridge, () =>
    Promise.all([import("./calls"), import("./actions"), import("../../../shell/stores/undo"), import("../../../shell/stores/toasts")]),
  );
  const time = actions.timeActions(m, new QueryClient());
  return { bridge, calls, time, undo, toasts, sent: () => requests(bridge) };
}

beforeEach(() => {
  localStorage.clear();
  resetSampleTime(new Date(2024, 9, 3, 15));
  breaches.length = 0;
  serial = 0;
});

/** A captured proposal of the day, as the section holds it. */
const proposal = (start: string, narrative: string): TimeRecord => ({
  ...sampleEntry(),
  id: `captured:u-sample:${start}`,
  userId: "u-sample",
  unsaved: true,
  startedAt: start,
  endedAt: new Date(new Date(start).getTime() + 36 * 60_000).toISOString(),
  minutes: 36,
  narrative,
  source: "AUTOMATIC",
  status: "DRAFT",
  relatesTo: { kind: "evidence", id: "x", label: "X" },
  approvedBy: null,
  basis: ["Evidence viewer"],
});

describe("reads", () => {
  test("entries come in pieces of at most 31 days, expenses of at most 366, joined in order of start", async () => {
    const live = await loadLive();
    const entries = await live.calls.timeCalls.entries(m, "2024-01-01", "2024-03-05");
    await live.calls.timeCalls.expenses(m, "2023-01-01", "2024-03-05");
    await live.calls.timeCalls.entry(m, "t/1");
    await live.calls.timeCalls.people(m);
    await live.calls.timeCalls.timer(m);
    await live.calls.timeCalls.rates(m);
    expect(live.sent().map(short)).toEqual([
      "GET /entries?from=2024-01-01&to=2024-01-31",
      "GET /entries?from=2024-02-01&to=2024-03-02",
      "GET /entries?from=2024-03-03&to=2024-03-05",
      "GET /expenses?from=2023-01-01&to=2024-01-01",
      "GET /expenses?from=2024-01-02&to=2024-03-05",
      "GET /entries/t%2F1",
      "GET /people",
      "GET /timer",
      "GET /rates",
    ]);
    const starts = entries.items.map((e) => e.startedAt);
    expect(starts).toEqual([...starts].sort());
    // each of the three pieces answered the same two captured proposals
    expect(entries.items.filter((e) => e.unsaved).map((e) => e.id.startsWith("captured:u-sample:"))).toEqual(Array(6).fill(true));
    expect([entries.total, entries.nextCursor]).toEqual([entries.items.length, null]);
    expect(breaches).toEqual([]);
  });
});

describe("writes", () => {
  test("every write sends the contract's method, path and body; the related item never goes to the service", async () => {
    const live = await loadLive();
    const { time } = live;
    const fields = {
      day: "2024-10-03",
      startedAt: "2024-10-03T16:00:00.000Z",
      endedAt: "2024-10-03T17:30:00.000Z",
      minutes: 90,
      narrative: "Drafted",
      billable: true,
      taskCode: "L120",
      activityCode: null,
      relatesTo: { kind: "evidence", id: "msc-000301", label: "MSC-000301" },
    };
    await time.addEntry({ ...fields, userId: "u-nand" });
    const stored: TimeRecord = { ...sampleEntry(), id: "t 9", relatesTo: null, approvedBy: null, basis: null };
    await time.updateEntry(stored, { narrative: "Changed", relatesTo: fields.relatesTo });
    await time.deleteEntry(stored);
    await time.unapprove("2024-10-02", [{ ...stored, status: "APPROVED" }]);
    await time.startTimer("  Call with the client  ");
    await time.startTimer("   ");
    await time.stopTimer();
    await time.addExpense({ day: "2024-10-01", amountCents: 4_210, description: "Courier", code: "E107", billable: true });
    const expense = sampleExpenses("meridian").items[2]!;
    await time.updateExpense(expense, { amountCents: 5_000, description: expense.description });
    await time.deleteExpense(expense);
    await time.addRate({ userId: null, matterId: m, centsPerHour: 50_000, effectiveFrom: "2024-10-01", note: null });
    const sent = live.sent();
    expect(sent.map((r) => [short(r), r.body])).toEqual([
      ["POST /entries", { day: "2024-10-03", startedAt: fields.startedAt, endedAt: fields.endedAt, minutes: 90, narrative: "Drafted", billable: true, taskCode: "L120", activityCode: null, userId: "u-nand" }],
      ["PATCH /entries/t%209", { narrative: "Changed" }],
      ["DELETE /entries/t%209", {}],
      ["POST /days/2024-10-02/unapprove", { entryIds: ["t 9"] }],
      ["POST /timer/start", { narrative: "Call with the client" }],
      ["POST /timer/start", { narrative: "Timer" }],
      ["POST /timer/stop", {}],
      ["POST /expenses", { day: "2024-10-01", amountCents: 4_210, description: "Courier", code: "E107", billable: true }],
      [`PATCH /expenses/${expense.id}`, { amountCents: 5_000 }],
      [`DELETE /expenses/${expense.id}`, {}],
      ["POST /rates", { userId: null, matterId: m, centsPerHour: 50_000, effectiveFrom: "2024-10-01", note: null }],
    ]);
    expect(breaches).toEqual([]);
  });

  test("approving a day stores its two captured entries first and approves their new ids; undo unapproves them; redo stores nothing twice", async () => {
    const live = await loadLive();
    const stored: TimeRecord = { ...sampleEntry(), id: "t-1", status: "DRAFT", relatesTo: null, approvedBy: null, basis: null };
    const day = [stored, proposal("2024-10-03T18:00:00.000Z", "Read the hold notice"), proposal("2024-10-03T21:00:00.000Z", "Worked on Count I")];
    expect(await live.time.approve("2024-10-03", day)).toBe(true);
    const first = live.sent();
    expect(first.map(short)).toEqual(["POST /entries", "POST /entries", "POST /days/2024-10-03/approve"]);
    expect(first[0]!.body).toMatchObject({ narrative: "Read the hold notice", source: "AUTOMATIC", userId: "u-sample", startedAt: "2024-10-03T18:00:00.000Z", minutes: 36 });
    expect(first[0]!.body).not.toHaveProperty("relatesTo");
    expect(first[2]!.body).toEqual({ entryIds: ["t-1", "t-live-1", "t-live-2"] });
    expect(live.toasts.toasts.get().at(-1)!.text).toBe("Approved 3 entries for 3 Oct");

    await live.undo.undo();
    expect(live.sent().slice(3).map((r) => [short(r), r.body])).toEqual([["POST /days/2024-10-03/unapprove", { entryIds: ["t-1", "t-live-1", "t-live-2"] }]]);
    await live.undo.redo();
    expect(live.sent().slice(4).map((r) => [short(r), r.body])).toEqual([["POST /days/2024-10-03/approve", { entryIds: ["t-1", "t-live-1", "t-live-2"] }]]);
    expect(breaches).toEqual([]);
  });

  test("editing a captured entry stores it with the change; undo deletes what was stored; no change makes no call", async () => {
    const live = await loadLive();
    const captured = proposal("2024-10-03T18:00:00.000Z", "Read the hold notice");
    expect(await live.time.updateEntry(captured, { narrative: "Read the hold notice", relatesTo: null })).toBe(true);
    expect(live.sent()).toEqual([]);
    await live.time.updateEntry(captured, { billable: false }, "Marked not billable");
    expect(live.sent().map(short)).toEqual(["POST /entries"]);
    expect(live.sent()[0]!.body).toMatchObject({ billable: false, source: "AUTOMATIC" });
    await live.undo.undo();
    expect(live.sent().map(short)).toEqual(["POST /entries", "DELETE /entries/t-live-1"]);
    expect(breaches).toEqual([]);
  });

  test("a rate edit sends only what the rate edit takes, and so does its undo; an unchanged edit makes no call and no toast", async () => {
    const live = await loadLive();
    const rate = { ...sampleRates("meridian").items[0]!, matterId: m };
    const before = live.toasts.toasts.get().length;
    expect(await live.time.updateRate(rate, { centsPerHour: rate.centsPerHour, effectiveFrom: rate.effectiveFrom.slice(0, 10), note: rate.note })).toBe(true);
    expect([live.sent(), live.toasts.toasts.get().length]).toEqual([[], before]);
    await live.time.updateRate(rate, { centsPerHour: 47_500, effectiveFrom: "2024-11-01", note: rate.note });
    await live.undo.undo();
    expect(live.sent().map((r) => [short(r), r.body])).toEqual([
      [`PATCH /rates/${rate.id}`, { centsPerHour: 47_500, effectiveFrom: "2024-11-01" }],
      [`PATCH /rates/${rate.id}`, { centsPerHour: 45_000, effectiveFrom: "2024-01-01" }],
    ]);
    expect(breaches).toEqual([]);
  });

  test("removing a rate: undo sets it again, and a redo removes the one set again", async () => {
    const live = await loadLive();
    const rate = sampleRates("meridian").items[1]!;
    await live.time.deleteRate(rate);
    await live.undo.undo();
    await live.undo.redo();
    expect(live.sent().map((r) => [short(r), r.body])).toEqual([
      [`DELETE /rates/${rate.id}`, {}],
      ["POST /rates", { userId: rate.userId, matterId: null, centsPerHour: 17_500, effectiveFrom: "2024-01-01", note: "Paralegal rate" }],
      ["DELETE /rates/r-live-1", {}],
    ]);
    expect(breaches).toEqual([]);
  });

  test("the ping goes to the live service with the screen cut to 120 characters", async () => {
    const live = await loadLive();
    const { pingBody } = await import("./ping");
    await live.calls.sendTimePing(m, pingBody("x".repeat(130), "America/Los_Angeles"));
    expect(live.sent().map((r) => [short(r), r.body])).toEqual([["POST /ping", { screen: "x".repeat(120), zone: "America/Los_Angeles" }]]);
    expect(DayRangeSchema.safeParse({ from: "2024-01-01" }).success).toBe(false);
    expect(breaches).toEqual([]);
  });
});
