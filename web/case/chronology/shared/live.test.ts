// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, describe, expect, test, vi } from "vitest";
import type { z } from "zod";
import { fakeBridge, withBridge, type FakeBridge, type Recorded } from "../../../../tests/web/fakeBridge";
import { EventCreateSchema, EventUpdateSchema, TransactionCreateSchema, TransactionUpdateSchema } from "../../../api/chronology";
import { DamageApprovalSchema, DamageCreateSchema, DamageInputCreateSchema, DamageInputUpdateSchema, DamageUpdateSchema, type SampleDamage } from "../../../api/chronology-damages";
import { resetSampleChronology, sampleCaseGraph, sampleDamage, sampleDamageList, sampleTimelineList, sampleTransaction, sampleTransactionList } from "../../../api/sample/chronology";
import { sampleCaseMatterId } from "../../../api/sample/matters";

// The chronology's calls against the live service, through a recorded
// bridge: the contract's paths, methods and bodies, the order of the inputs
// sheet's calls and their undo, conflicts and batches that fail part way.

const m = "m 1";
const base = "/api/v1/matters/m%201";
const sample = sampleCaseMatterId;

interface Request {
  method: string;
  path: string;
  body: unknown;
}

const requests = (bridge: FakeBridge): Request[] => bridge.calls.filter((c) => c.name === "api_request").map((c) => c.args as unknown as Request);
const calls = (bridge: FakeBridge) => requests(bridge).map((r) => `${r.method} ${r.path.slice(base.length)}`);

const d3 = () => sampleDamage(sample, "d-3")!;

/** The service's answers, built from the sample records. */
function serve(call: Recorded): unknown {
  const { method, path } = call.args as unknown as Request;
  const route = path.slice(base.length);
  const key = `${method} ${route}`;
  if (key === "GET /timeline") return sampleTimelineList(sample);
  if (key === "GET /transactions") return sampleTransactionList(sample);
  if (/^GET \/transactions\//.test(key)) return { ...sampleTransaction(sample, "tx-02")!, amount: "1200.5000" };
  if (key === "GET /damages") return sampleDamageList(sample);
  if (/^GET \/damages\//.test(key)) return d3();
  if (key === "GET /graph") return sampleCaseGraph(sample);
  if (key === "GET /people") return { items: [{ id: "p-1", fullName: "Ann Lee", role: null }], total: 1, parties: [] };
  if (key === "GET /counts") return { items: [{ id: "1", number: 1, title: "Breach" }], total: 1 };
  if (key === "POST /timeline" || /^PATCH \/timeline\//.test(key)) return { ...sampleTimelineList(sample).items[0]!, id: "e-9" };
  if (key === "POST /transactions" || /^PATCH \/transactions\//.test(key)) return { ...sampleTransaction(sample, "tx-06")!, id: "t-9", version: "7" };
  if (/^(POST|PATCH) \/damages/.test(key)) return d3();
  if (method === "DELETE") return null;
  throw new Error(`no answer for ${key}`);
}

async function loadLive(answer: (call: Recorded) => unknown = serve) {
  localStorage.setItem("hv.backend", "live");
  const bridge = fakeBridge(answer);
  const [callsModule, actions, toasts, undo] = await withBridge(bridge, () =>
    Promise.all([import("./calls"), import("./actions"), import("../../../shell/stores/toasts"), import("../../../shell/stores/undo")]),
  );
  const queries = new QueryClient();
  const invalidated = vi.spyOn(queries, "invalidateQueries");
  return {
    bridge,
    reads: callsModule.chronologyReads,
    writes: callsModule.chronologyWrites,
    chronology: actions.chronologyActions(m, queries),
    damages: actions.damagesActions(m, queries),
    toasts,
    undo,
    invalidated,
  };
}

type Live = Awaited<ReturnType<typeof loadLive>>;
const texts = (live: Live) => live.toasts.toasts.get().map((t) => t.text);

beforeEach(() => {
  localStorage.clear();
  resetSampleChronology();
});

describe("reads", () => {
  test("each read asks its path, ids encoded, and the answers become display records", async () => {
    const live = await loadLive();
    const timeline = await live.reads.timeline(m);
    await live.reads.transactions(m);
    const tx = await live.reads.transaction(m, "tx/02");
    await live.reads.damages(m);
    await live.reads.damage(m, "d 2");
    const graph = await live.reads.graph(m);
    expect(await live.reads.people(m)).toEqual([{ id: "p-1", label: "Ann Lee" }]);
    expect(await live.reads.counts(m)).toEqual([1]);
    expect(requests(live.bridge)).toEqual(
      ["/timeline", "/transactions", "/transactions/tx%2F02", "/damages", "/damages/d%202", "/graph", "/people", "/counts"].map((suffix) => ({
        method: "GET",
        path: `${base}${suffix}`,
        body: null,
      })),
    );
    expect(timeline.items[0]).toMatchObject({ occurredAt: "2021-03-02", facts: [{ label: "Fact 1" }, { label: "Fact 2" }] });
    expect(tx.amount).toBe("1200.50");
    expect(graph.nodes.find((n) => n.kind === "COUNT")?.label).toBe("Count I");
  });
});

describe("writes", () => {
  test("each write sends the contract's method, path and body, and every body passes its schema", async () => {
    const live = await loadLive();
    const w = live.writes;
    const event = { title: "Call", occurredAt: "2024-03-01", precision: "MONTH" as const, confirmed: true, evidenceCodes: ["MSC-000201"], peopleIds: ["p-1"] };
    const tx = { kind: "FIAT_WIRE" as const, status: "UNVERIFIED" as const, amount: "-12.5", currency: "USD", purpose: null, evidenceCodes: [] };
    const expected: [() => Promise<unknown>, string, string, unknown, z.ZodType | null][] = [
      [() => w.addEvent(m, event, "PLEADING"), "POST", "/timeline", event, EventCreateSchema],
      [() => w.editEvent(m, "te 1", { description: null }), "PATCH", "/timeline/te%201", { description: null }, EventUpdateSchema],
      [() => w.deleteEvent(m, "te-1"), "DELETE", "/timeline/te-1", {}, null],
      [() => w.addTransaction(m, tx), "POST", "/transactions", tx, TransactionCreateSchema],
      [() => w.editTransaction(m, "tx-1", { amount: "5.00", ifVersion: "3" }), "PATCH", "/transactions/tx-1", { amount: "5.00", ifVersion: "3" }, TransactionUpdateSchema],
      [() => w.deleteTransaction(m, "tx-1"), "DELETE", "/transactions/tx-1", {}, null],
      [
        () => w.addDamage(m, { category: "INTEREST", theory: "T", claimantText: null, countNumbers: [1], expertNeeded: false, notes: null }),
        "POST",
        "/damages",
        { category: "INTEREST", theory: "T", claimantText: null, countNumbers: [1], expertNeeded: false, notes: null },
        DamageCreateSchema,
      ],
      [() => w.editDamage(m, "d-2", { amountClaimed: "1.00", ifVersion: "1" }, { multiplier: 3, of: [] }), "PATCH", "/damages/d-2", { amountClaimed: "1.00", ifVersion: "1" }, DamageUpdateSchema],
      [() => w.deleteDamage(m, "d-2"), "DELETE", "/damages/d-2", {}, null],
      [
        () => w.addInput(m, "d-2", { label: "A", value: "1", unit: null, evidenceCode: null, note: null, ordinal: 4 }),
        "POST",
        "/damages/d-2/inputs",
        { label: "A", value: "1", unit: null, evidenceCode: null, note: null, ordinal: 4 },
        DamageInputCreateSchema,
      ],
      [() => w.editInput(m, "d-2", 3, { value: "6" }), "PATCH", "/damages/d-2/inputs/3", { value: "6" }, DamageInputUpdateSchema],
      [() => w.deleteInput(m, "d-2", 3), "DELETE", "/damages/d-2/inputs/3", {}, null],
      [() => w.approveDamage(m, "d-2", { attorneyApproved: true, disclosureReady: false }), "POST", "/damages/d-2/approve", { attorneyApproved: true, disclosureReady: false }, DamageApprovalSchema],
    ];
    for (const [run, method, suffix, body, schema] of expected) {
      live.bridge.calls = [];
      await run();
      expect(requests(live.bridge)).toEqual([{ method, path: `${base}${suffix}`, body }]);
      schema?.parse(body);
    }
  });

  test("an edit sends only what changed, its undo the old values with the latest version; nothing changed sends nothing", async () => {
    const live = await loadLive();
    const [t] = (await live.reads.transactions(m)).items.filter((x) => x.code === "TX-06");
    const { transactionForm } = await import("./actions");
    live.bridge.calls = [];
    expect(await live.chronology.editTransaction(t!, transactionForm(t!))).toBe(true);
    expect(requests(live.bridge)).toEqual([]);
    await live.chronology.editTransaction(t!, { ...transactionForm(t!), amount: "36500.00", bank: null });
    await live.undo.undo();
    expect(requests(live.bridge).map((r) => r.body)).toEqual([
      { amount: "36500.00", bank: null, ifVersion: "1" },
      { amount: "36400.00", bank: "First Alder Bank", ifVersion: "7" },
    ]);
    for (const r of requests(live.bridge)) TransactionUpdateSchema.parse(r.body);
    expect(texts(live)).toContain("Undid edited TX-06");
  });

  test("a transaction edit's conflict says it was reloaded and refreshes the chronology", async () => {
    const live = await loadLive((call) => {
      if ((call.args as unknown as Request).method === "PATCH") throw { status: 409, code: "conflict", message: "Someone changed this." };
      return serve(call);
    });
    const [t] = (await live.reads.transactions(m)).items;
    const { transactionForm } = await import("./actions");
    expect(await live.chronology.editTransaction(t!, { ...transactionForm(t!), notes: "x" })).toBe(false);
    expect(texts(live)).toEqual(["Someone changed this. It has been reloaded with their changes. Make yours again."]);
    expect(live.invalidated.mock.calls.map(([filter]) => filter?.queryKey)).toContainEqual(["matter", m, "transactions"]);
    expect(live.undo.undoStack.get()).toHaveLength(0);
  });

  test("a batch of deletes that fails part way says which failed, refreshes and is not reported done", async () => {
    const live = await loadLive((call) => {
      const { method, path } = call.args as unknown as Request;
      if (method === "DELETE" && path.endsWith("tx-03")) throw { status: 500, code: "internal", message: "The service failed." };
      return serve(call);
    });
    const list = (await live.reads.transactions(m)).items.filter((t) => ["TX-02", "TX-03", "TX-04"].includes(t.code));
    live.invalidated.mockClear();
    expect(await live.chronology.deleteTransactions(list)).toBe(false);
    expect(calls(live.bridge).filter((c) => c.startsWith("DELETE"))).toEqual(["DELETE /transactions/tx-02", "DELETE /transactions/tx-03", "DELETE /transactions/tx-04"]);
    expect(texts(live)).toEqual(["Deleted 2 of 3. Couldn’t delete TX-03: The service failed."]);
    expect(live.invalidated).toHaveBeenCalled();
  });
});

describe("saving inputs", () => {
  const rowsFor = (item: SampleDamage) => [
    // the first input kept as it was, the second changed, the third removed, one added
    { ordinal: 1, isNew: false, label: item.inputs[0]!.label, value: item.inputs[0]!.value, unit: "%", evidenceCode: "MSC-000101", note: "§ 6.2" },
    { ordinal: 2, isNew: false, label: "Balance outstanding", value: "140,000.00", unit: "USD", evidenceCode: "MSC-000210", note: null },
    { ordinal: 4, isNew: true, label: "Days", value: "12", unit: null, evidenceCode: null, note: null },
  ];

  /** Answers an added input under the next free ordinal after 4 (the service moved it). */
  const serveInputs = (fail?: string) => (call: Recorded) => {
    const { method, path } = call.args as unknown as Request;
    const key = `${method} ${path.slice(base.length)}`;
    if (fail && key === fail) throw { status: 422, code: "bad_request", message: "An input needs a value." };
    if (key === "POST /damages/d-3/inputs") return { ...d3(), version: "5", inputs: [...d3().inputs, { ordinal: 7, label: "Days", value: "12", unit: null, evidence: null, note: null }] };
    if (/^(PATCH|POST|DELETE) \/damages\/d-3/.test(key)) return { ...d3(), version: "5" };
    return serve(call);
  };

  test("removed, changed, added, then the claimed amount; the undo reverses each by its final ordinal", async () => {
    const live = await loadLive(serveInputs());
    const item = await live.reads.damage(m, "d-3");
    live.bridge.calls = [];
    expect(await live.damages.saveInputs(item, rowsFor(d3()), "8742.19")).toBe(true);
    expect(requests(live.bridge).map((r) => [`${r.method} ${r.path.slice(base.length)}`, r.body])).toEqual([
      ["DELETE /damages/d-3/inputs/3", {}],
      ["PATCH /damages/d-3/inputs/2", { value: "140,000.00" }],
      ["POST /damages/d-3/inputs", { label: "Days", value: "12", unit: null, evidenceCode: null, note: null, ordinal: 4 }],
      ["PATCH /damages/d-3", { amountClaimed: "8742.19", ifVersion: "5" }],
    ]);
    for (const r of requests(live.bridge).slice(1, 3)) (r.method === "POST" ? DamageInputCreateSchema : DamageInputUpdateSchema).parse(r.body);
    expect(texts(live)).toEqual(["Updated D-3 inputs"]);

    live.bridge.calls = [];
    await live.undo.undo();
    expect(requests(live.bridge).map((r) => [`${r.method} ${r.path.slice(base.length)}`, r.body])).toEqual([
      ["DELETE /damages/d-3/inputs/7", {}],
      ["PATCH /damages/d-3/inputs/2", { value: "139,875.00" }],
      ["POST /damages/d-3/inputs", { label: "Months outstanding", value: "4.5", unit: "months", evidenceCode: null, note: "From the due dates to 15 September", ordinal: 3 }],
      ["PATCH /damages/d-3", { amountClaimed: "8392.50", ifVersion: "5" }],
    ]);
  });

  test("a failure part way stops there, shows the message, refreshes and leaves nothing to undo", async () => {
    const live = await loadLive(serveInputs("POST /damages/d-3/inputs"));
    const item = await live.reads.damage(m, "d-3");
    live.bridge.calls = [];
    live.invalidated.mockClear();
    expect(await live.damages.saveInputs(item, rowsFor(d3()), "8742.19")).toBe(false);
    expect(calls(live.bridge)).toEqual(["DELETE /damages/d-3/inputs/3", "PATCH /damages/d-3/inputs/2", "POST /damages/d-3/inputs"]);
    expect(texts(live)).toEqual(["An input needs a value."]);
    expect(live.undo.undoStack.get()).toHaveLength(0);
    expect(live.invalidated).toHaveBeenCalled();
  });

  test("nothing to save makes no call", async () => {
    const live = await loadLive();
    const item = await live.reads.damage(m, "d-3");
    const { savedRow } = await import("./damagesMath");
    live.bridge.calls = [];
    expect(await live.damages.saveInputs(item, item.inputs.map(savedRow), item.amountClaimed)).toBe(true);
    expect(requests(live.bridge)).toEqual([]);
  });
});
