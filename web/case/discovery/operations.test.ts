// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, describe, expect, test, vi } from "vitest";
import { sampleDashboard } from "../../api/sample/dashboard";
import { sampleCountOptions } from "../../api/sample/discovery-gaps";
import { resetSampleDiscovery, sampleDeleteRequestItem, sampleDiscoveryGaps, sampleRemoveGap, sampleRequestDetail } from "../../api/sample/discovery";
import { toasts } from "../../shell/stores/toasts";
import { redoStack, undo, undoStack } from "../../shell/stores/undo";
import { gapRow, resolveFactNumber } from "./calls";
import { gapOperations } from "./gapOperations";
import { countOptionOf, factNumberChanged, gapFieldsOf, gapFormOf } from "./gaps/gapForm";
import { discoveryOperations } from "./operations";
import { discoveryQueries } from "./queries";
import { requestOperations } from "./requestOperations";

// The gap and request operations on the sample backend, and the gap editor's decisions.

const m = "meridian";
const ops = () => discoveryOperations(m, new QueryClient());
const gaps = () => sampleDiscoveryGaps(m).items.map(gapRow);

beforeEach(() => {
  localStorage.clear();
  resetSampleDiscovery();
  undoStack.set([]);
  redoStack.set([]);
  toasts.set([]);
});

/** A runner whose refreshes are counted by the query keys they read again. */
function watched() {
  const client = new QueryClient();
  const invalidate = vi.spyOn(client, "invalidateQueries");
  return { ops: discoveryOperations(m, client), reads: () => invalidate.mock.calls.map(([filters]) => filters?.queryKey), clear: () => invalidate.mockClear() };
}

/** Fails as an undo does: the error shown, the operation left on the undo stack, nothing to redo. */
function expectFailedUndo() {
  expect(undoStack.get()).toHaveLength(1);
  expect(redoStack.get()).toEqual([]);
  expect(toasts.get().at(-1)!.tone).toBe("error");
}

describe("gap operations", () => {
  test("setting a status the gaps already have does nothing and pushes no undo", async () => {
    const open = gaps().filter((g) => g.status === "OPEN");
    expect(await gapOperations(m, ops()).setStatus(open, "OPEN")).toBe(false);
    expect(undoStack.get()).toEqual([]);
  });

  test("a status change acts on the gaps whose status differs; undo restores each", async () => {
    const [first, second] = gaps();
    await gapOperations(m, ops()).setStatus([first!, { ...second!, status: "RESOLVED" }], "RESOLVED");
    expect(undoStack.get().map((o) => o.label)).toEqual([`Resolved “${first!.title}”`]);
    expect(sampleDiscoveryGaps(m, "RESOLVED").items.map((g) => g.id)).toContain(first!.id);
    await undo();
    expect(sampleDiscoveryGaps(m).items.map((g) => g.id)).toContain(first!.id);
  });

  test("the overview's top gaps name the count an edit gave the gap, and the old one again after undo", async () => {
    const countOnTop = (id: string) => sampleDashboard(m).gaps!.top.find((g) => g.id === id)?.countNumber;
    const gap = gaps().find((g) => g.id === sampleDashboard(m).gaps!.top[0]!.id)!;
    const before = countOnTop(gap.id) ?? null;
    const other = sampleCountOptions().find((c) => Number(c.id) !== before)!;
    expect(await gapOperations(m, ops()).edit(gap, { count: other })).toBe(true);
    expect(countOnTop(gap.id)).toBe(Number(other.id));
    await undo();
    expect(countOnTop(gap.id)).toBe(before);
  });

  // Each gap is patched on its own: one deleted elsewhere meanwhile is refused, the others change all the same.
  test.each(["run", "undo"] as const)("a status change whose %s is refused for one gap reads the gaps again and fails", async (step) => {
    const [first, gone, last] = gaps().filter((g) => g.status === "OPEN");
    const statusOf = (id: string) => (["OPEN", "IN_PROGRESS", "RESOLVED", "WONT_FIX"] as const).find((s) => sampleDiscoveryGaps(m, s).items.some((g) => g.id === id));
    const statuses = () => [first!, last!].map((g) => statusOf(g.id));
    const { ops, reads, clear } = watched();
    const setStatus = () => gapOperations(m, ops).setStatus([first!, gone!, last!], "RESOLVED");
    if (step === "run") {
      sampleRemoveGap(m, gone!.id);
      expect(await setStatus()).toBe(false);
      expect(undoStack.get()).toEqual([]);
      expect(statuses()).toEqual(["RESOLVED", "RESOLVED"]);
    } else {
      expect(await setStatus()).toBe(true);
      clear();
      sampleRemoveGap(m, gone!.id);
      await undo();
      expectFailedUndo();
      expect(statuses()).toEqual(["OPEN", "OPEN"]);
    }
    expect(reads()).toEqual([discoveryQueries.all(m)]);
  });

  test("an edit that changes nothing pushes nothing", async () => {
    const gap = gaps()[0]!;
    expect(await gapOperations(m, ops()).edit(gap, { title: gap.title, count: gap.count })).toBe(true);
    expect(undoStack.get()).toEqual([]);
  });
});

describe("request operations", () => {
  test("added requests continue after the highest number; undo deletes them", async () => {
    const set = sampleRequestDetail(m, "rs-2")!;
    await requestOperations(m, ops()).addRequests(set, ["One more.", "And another."]);
    expect(undoStack.get().at(-1)!.label).toBe("Added 2 requests");
    expect(sampleRequestDetail(m, "rs-2")!.items.map((i) => i.number)).toEqual([1, 2, 3, 4, 5]);
    await undo();
    expect(sampleRequestDetail(m, "rs-2")!.items.map((i) => i.number)).toEqual([1, 2, 3]);
  });

  // Each added request is deleted on its own: one deleted elsewhere meanwhile is refused, the others go all the same.
  test("an add whose undo is refused for one request reads the sets again and fails", async () => {
    const { ops, reads, clear } = watched();
    expect(await requestOperations(m, ops).addRequests(sampleRequestDetail(m, "rs-2")!, ["Four.", "Five.", "Six."])).toBe(true);
    const added = sampleRequestDetail(m, "rs-2")!.items.slice(3);
    clear();
    sampleDeleteRequestItem(m, "rs-2", added[1]!.id);
    await undo();
    expectFailedUndo();
    expect(sampleRequestDetail(m, "rs-2")!.items.map((i) => i.number)).toEqual([1, 2, 3]);
    expect(reads()).toEqual([discoveryQueries.all(m)]);
  });

  test("a response recorded alone is labelled so; an edited text is an edit", async () => {
    const set = sampleRequestDetail(m, "rs-4")!;
    const requests = requestOperations(m, ops());
    await requests.editRequest(set, set.items[0]!, { text: set.items[0]!.text, response: "Produced." });
    await requests.editRequest(set, set.items[1]!, { text: "New text." });
    expect(undoStack.get().map((o) => o.label)).toEqual(["Recorded the response to No. 1", "Edited No. 2"]);
  });
});

describe("the gap editor", () => {
  const options = [
    { id: "1", label: "Count I · Breach of Contract" },
    { id: "2", label: "Count II · Account Stated" },
  ];
  test("an unchanged fact number is not looked up; a cleared one is", () => {
    const gap = gaps()[0]!;
    const form = gapFormOf(gap, options);
    expect(factNumberChanged(gap, form)).toBe(false);
    expect(factNumberChanged(gap, { ...form, factNumber: "" })).toBe(true);
    expect(factNumberChanged(null, { ...form, factNumber: "" })).toBe(false);
  });

  test("the count stays when its number is unchanged, else the chosen option, else none; sample evidence is split and upper-cased", () => {
    const gap = gaps()[0]!;
    const form = gapFormOf(gap, options);
    expect(countOptionOf(gap, options)).toBe("1");
    expect(gapFieldsOf(gap, form, options, gap.fact, true).count).toBe(gap.count);
    expect(gapFieldsOf(gap, { ...form, countId: "2" }, options, gap.fact, true).count).toEqual(options[1]);
    expect(gapFieldsOf(gap, { ...form, countId: "" }, options, gap.fact, true).count).toBeNull();
    expect(gapFieldsOf(gap, { ...form, evidence: "msc-000101; MSC-000117,msc-000201 " }, options, null, true).evidence).toEqual(["MSC-000101", "MSC-000117", "MSC-000201"]);
    expect(gapFieldsOf({ ...gap, evidence: ["X-1"] }, { ...form, evidence: "Y-2" }, options, null, false).evidence).toEqual(["X-1"]);
  });
});

describe("a fact number in the sample", () => {
  test.each([
    ["7", { id: "f7", label: "Fact 7" }],
    ["Fact 12", { id: "f12", label: "Fact 12" }],
  ])("%j names a sample fact", async (number, expected) => {
    expect(await resolveFactNumber(m, number)).toEqual(expected);
  });

  test.each(["999", "", "none"])("%j names none", async (number) => {
    await expect(resolveFactNumber(m, number)).rejects.toMatchObject({ status: 422, code: "unknown_fact" });
  });
});
