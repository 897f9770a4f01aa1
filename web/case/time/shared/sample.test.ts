// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { QueryObserver } from "@tanstack/react-query";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { withBridge } from "../../../../tests/web/fakeBridge";
import { until } from "../../../../tests/web/render";

// The time operations on the sample backend (no desktop shell): what the
// sample records look like after each operation, its undo and its redo.

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date(2024, 9, 3, 15));
});
afterEach(() => {
  vi.useRealTimers();
});

/** The operations and the very sample records they change (one module graph, loaded afresh). */
async function loadSample() {
  const [actions, undo, sample, model, queries] = await withBridge(null, () =>
    Promise.all([import("./actions"), import("../../../shell/stores/undo"), import("../../../api/sample/time"), import("./model"), import("./queries")]),
  );
  sample.resetSampleTime(new Date(2024, 9, 3, 15));
  const client = new QueryClient();
  return { time: actions.timeActions("meridian", client), client, undo, ...sample, timeRecord: model.timeRecord, timeQueries: queries.timeQueries };
}

describe("on the sample backend", () => {
  test("a rate edit may change whom it is for and where it applies; undo puts both back", async () => {
    const { time, undo, sampleRates } = await loadSample();
    const rate = sampleRates("meridian").items.find((r) => r.id === "r-nand")!;
    await time.updateRate(rate, { centsPerHour: 19_000, effectiveFrom: "2024-01-01", note: rate.note, userId: null, matterId: "meridian" });
    expect(sampleRates("meridian").items.find((r) => r.id === "r-nand")).toMatchObject({ centsPerHour: 19_000, userId: null, userName: null, matterId: "meridian" });
    await undo.undo();
    expect(sampleRates("meridian").items.find((r) => r.id === "r-nand")).toMatchObject({ centsPerHour: 17_500, userId: "u-nand", userName: "Priya Nand", matterId: null });
  });

  test("approving the day with its two captured entries, undo and redo, keeps each stored once", async () => {
    const { time, undo, sampleTimeEntries, timeRecord } = await loadSample();
    const day = sampleTimeEntries("meridian", "2024-10-03", "2024-10-03").items.map(timeRecord);
    expect(day.filter((e) => e.unsaved)).toHaveLength(2);
    await time.approve("2024-10-03", day);
    const after = () => sampleTimeEntries("meridian", "2024-10-03", "2024-10-03").items;
    expect(after().map((e) => [e.id !== null, e.status])).toEqual([
      [true, "APPROVED"],
      [true, "APPROVED"],
      [true, "APPROVED"],
    ]);
    await undo.undo();
    expect(after().map((e) => e.status)).toEqual(["DRAFT", "DRAFT", "DRAFT"]);
    await undo.redo();
    expect(after().map((e) => e.status)).toEqual(["APPROVED", "APPROVED", "APPROVED"]);
    expect(after()).toHaveLength(3);
  });

  test("an approval that fails leaves the day's list as the records are, so approving again stores each captured entry once", async () => {
    const { time, client, timeQueries, sampleTimeEntries, sampleDeleteTimeEntry } = await loadSample();
    const list = new QueryObserver(client, timeQueries.entries("meridian", "2024-10-03", "2024-10-03"));
    const stop = list.subscribe(() => {});
    const shown = () => list.getCurrentResult().data?.items ?? [];
    await until(() => shown().length === 3, "the day's three entries");
    // the draft kept by hand is deleted elsewhere while the list still shows it
    const gone = shown().find((e) => e.id === "t-today-1")!;
    sampleDeleteTimeEntry("meridian", gone.id);

    expect(await time.approve("2024-10-03", shown())).toBe(false);
    await until(() => !shown().some((e) => e.id === gone.id), "the list without the deleted draft");
    expect(await time.approve("2024-10-03", shown())).toBe(true);
    stop();

    const day = sampleTimeEntries("meridian", "2024-10-03", "2024-10-03").items;
    expect(day.map((e) => [e.narrative, e.status])).toEqual([
      ["Reviewed Castellan QA hold notice", "APPROVED"],
      ["Worked on Count I elements", "APPROVED"],
    ]);
  });
});
