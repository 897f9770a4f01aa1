import { beforeEach, describe, expect, test } from "vitest";
import { CaseGraphSchema } from "../chronology-graph";
import { SampleDamageSchema } from "../chronology-damages";
import { ItemListSchema } from "../common";
import { SampleTimelineEventSchema, SampleTransactionSchema } from "../chronology";
import { resetSampleChronology, sampleCaseGraph, sampleDamageList, sampleDamages, sampleDisplayDate, sampleTimelineList, sampleTransactionList } from "./chronology";
import {
  sampleAddDamage,
  sampleAddEvent,
  sampleAddInput,
  sampleAddTransaction,
  sampleApproveDamage,
  sampleDeleteDamage,
  sampleEditDamage,
  sampleEditEvent,
  sampleEditInput,
  sampleEditTransaction,
} from "./chronology-writes";
import { sampleFactRecords } from "./claims-records";
import { sampleCaseMatterId } from "./matter-list";

const m = sampleCaseMatterId;

beforeEach(() => resetSampleChronology());

describe("the sample chronology", () => {
  test("its records pass their schemas and agree with the sample case", () => {
    const timeline = ItemListSchema(SampleTimelineEventSchema).parse(sampleTimelineList(m));
    const transactions = ItemListSchema(SampleTransactionSchema).parse(sampleTransactionList(m));
    const damages = ItemListSchema(SampleDamageSchema).parse(sampleDamageList(m));
    const graph = CaseGraphSchema.parse(sampleCaseGraph(m));
    expect([timeline.total, transactions.total, damages.total, graph.nodes.length, graph.edges.length]).toEqual([32, 11, 5, 27, 38]);
    const ids = new Set(graph.nodes.map((n) => n.id));
    expect(graph.edges.every((e) => ids.has(e.from) && ids.has(e.to))).toBe(true);
    // invoices agree with the facts that state them
    const facts = new Map(sampleFactRecords().map((f) => [f.n, f]));
    for (const t of transactions.items.filter((t) => t.kind === "INVOICE")) expect(t.amount).toBe(facts.get(Number(t.facts[0]!.id.slice(1)))!.amount);
    expect(damages.items[0]!.amountClaimed).toBe(facts.get(17)!.amount);
    // the figures the overview sums: items claimed, and those with evidence and inputs
    expect(sampleDamages.map((d) => d.amountClaimed)).toEqual(["139875.00", "6480.00", "8392.50", "7460.00", null]);
    expect(sampleDamages.map((d) => d.evidence.length > 0 && d.inputs.length > 0)).toEqual([true, true, true, false, false]);
    expect(sampleTimelineList("larkspur")).toEqual({ items: [], total: 0 });
    expect(sampleCaseGraph("larkspur")).toEqual({ nodes: [], edges: [] });
  });

  test.each([
    ["2024-03-21", "DAY", "21 Mar 2024"],
    ["2024-03-01", "MONTH", "Mar 2024 (approx.)"],
    ["2024-01-01", "YEAR", "2024 (approx.)"],
    [null, "DAY", "Date unknown"],
    ["2024-03-21", "UNKNOWN", "Date unknown"],
  ] as const)("%s at %s reads %s", (day, precision, shown) => {
    expect(sampleDisplayDate(day, precision)).toBe(shown);
  });
});

describe("sample writes", () => {
  const refusal = (run: () => unknown) => {
    try {
      run();
    } catch (error) {
      return error;
    }
    return null;
  };

  test("events are numbered from te-101; no date means an unknown precision, which clears the date", () => {
    const a = sampleAddEvent(m, { title: " Call ", occurredAt: "2024-03-01", precision: "MONTH" });
    expect([a.id, a.title, a.displayDate]).toEqual(["te-101", "Call", "Mar 2024 (approx.)"]);
    const b = sampleAddEvent(m, { title: "Undated" });
    expect([b.id, b.precision, b.occurredAt, b.displayDate]).toEqual(["te-102", "UNKNOWN", null, "Date unknown"]);
    expect(sampleEditEvent(m, a.id, { precision: "UNKNOWN" }).occurredAt).toBeNull();
  });

  test.each([
    [() => sampleAddEvent(m, { title: "  " }), "An entry needs a title."],
    [() => sampleAddEvent(m, { title: "X", evidenceCodes: ["MSC-999999"] }), "There is no MSC-999999 in this matter."],
    [() => sampleAddTransaction(m, { kind: "OTHER", status: "ASSERTED", amount: null, purpose: " " }), "Record at least an amount or what the transfer was for."],
    [() => sampleAddDamage(m, { category: "OTHER", theory: " " }), "Describe the damage theory."],
    [() => sampleEditDamage(m, "d-5", { amountClaimed: "1.00" }), "A computed line has no amount of its own."],
    [() => sampleEditDamage(m, sampleAddDamage(m, { category: "OTHER", theory: "New" }).id, { amountClaimed: "1.00" }), "Record the inputs behind this figure first."],
    [() => sampleEditDamage(m, "d-5", { computed: { multiplier: 0, of: ["d-1"] } }), "The multiplier must be more than zero."],
    [() => sampleEditDamage(m, "d-5", { computed: { multiplier: 3, of: ["d-5"] } }), "A line can’t include itself."],
    [() => sampleAddInput(m, "d-1", { label: "A", value: " " }), "An input needs a label and a value."],
    [() => sampleEditInput(m, "d-1", 1, { label: "" }), "An input needs a label."],
    [() => sampleEditInput(m, "d-1", 1, { value: "" }), "An input needs a value."],
    [() => sampleApproveDamage(m, "d-4", { attorneyApproved: true, disclosureReady: true }), "Disclosure needs a visible computation and a supporting document."],
  ])("%# is refused with “%s”", (run, message) => {
    expect(refusal(run)).toMatchObject({ status: 422, message });
  });

  test("a stale version is a conflict", () => {
    expect(refusal(() => sampleEditTransaction(m, "tx-02", { notes: "x", ifVersion: "9" }))).toMatchObject({ status: 409 });
    expect(sampleEditTransaction(m, "tx-02", { notes: "x", ifVersion: "1" }).version).toBe("2");
  });

  test("new codes follow the highest; inputs take a free ordinal, else the next", () => {
    expect(sampleAddTransaction(m, { kind: "OTHER", status: "ASSERTED", amount: "1.00" }).code).toBe("TX-12");
    expect(sampleAddDamage(m, { category: "OTHER", theory: "More" }).code).toBe("D-6");
    expect(sampleAddInput(m, "d-2", { label: "A", value: "1", ordinal: 1 }).inputs.map((i) => i.ordinal)).toEqual([1, 2, 3]);
    expect(sampleAddInput(m, "d-2", { label: "B", value: "1", ordinal: 9 }).inputs.map((i) => i.ordinal)).toEqual([1, 2, 3, 9]);
  });

  test("deleting an item takes it out of every computed line", () => {
    sampleDeleteDamage(m, "d-2");
    expect(sampleDamages.find((d) => d.id === "d-5")!.computed).toEqual({ multiplier: 3, of: [] });
  });
});
