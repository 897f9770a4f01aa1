import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { ExpenseListSchema, RateListSchema, SampleTimeEntrySchema, TimeKeeperListSchema, TimerStateSchema, type Rate } from "../time";
import {
  applyingRate,
  onlyDraftsChange,
  resetSampleTime,
  sampleAddRate,
  sampleAddTimeEntry,
  sampleDecideDay,
  sampleExpenses,
  sampleRates,
  sampleStartTimer,
  sampleStopTimer,
  sampleTimeEntries,
  sampleTimeKeepers,
  sampleTimer,
  sampleUpdateTimeEntry,
} from "./time";

// The sample time backend on a fixed afternoon, Thursday 3 October 2024.

const now = new Date(2024, 9, 3, 15, 0);
beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(now);
  resetSampleTime(now);
});
afterEach(() => {
  vi.useRealTimers();
});

const rate = (id: string, userId: string | null, matterId: string | null, cents: number, from: string): Rate => ({
  id,
  userId,
  userName: null,
  matterId,
  centsPerHour: cents,
  effectiveFrom: `${from}T00:00:00Z`,
  note: null,
});

describe("the rate that applies", () => {
  const rates = [
    rate("firm", null, null, 30_000, "2024-01-01"),
    rate("firm-case", null, "meridian", 32_000, "2024-01-01"),
    rate("own", "u-a", null, 40_000, "2024-01-01"),
    rate("own-newer", "u-a", null, 42_000, "2024-06-01"),
    rate("own-future", "u-a", null, 99_000, "2024-12-01"),
    rate("own-case", "u-a", "meridian", 45_000, "2024-01-01"),
    rate("other-case", "u-a", "larkspur", 50_000, "2024-01-01"),
  ];
  test.each([
    ["u-a", "meridian", "2024-10-03", "own-case"],
    ["u-a", "ashdown", "2024-10-03", "own-newer"],
    ["u-a", "ashdown", "2024-03-01", "own"],
    ["u-a", "ashdown", "2024-12-01", "own-future"],
    ["u-b", "meridian", "2024-10-03", "firm-case"],
    ["u-b", "ashdown", "2024-10-03", "firm"],
    ["u-b", "ashdown", "2023-12-31", null],
  ])("%s on %s on %s: %s", (userId, matterId, day, expected) => {
    expect(applyingRate(rates, userId, matterId, day)?.id ?? null).toBe(expected);
  });

  test("a rate set for a later day does not apply to drafts now", () => {
    sampleAddRate("meridian", { userId: "u-sample", matterId: null, centsPerHour: 99_000, effectiveFrom: "2024-11-01" });
    const draft = sampleTimeEntries("meridian", "2024-10-03", "2024-10-03").items.find((e) => e.id === "t-today-1")!;
    expect(draft.rateCents).toBe(45_000);
  });
});

describe("the sample answers", () => {
  test("hold to the contract", () => {
    for (const e of sampleTimeEntries("meridian").items) SampleTimeEntrySchema.parse(e);
    TimeKeeperListSchema.parse(sampleTimeKeepers("meridian"));
    ExpenseListSchema.parse(sampleExpenses("meridian"));
    RateListSchema.parse(sampleRates("meridian"));
    TimerStateSchema.parse(sampleTimer());
    expect(sampleTimeEntries("larkspur").items).toEqual([]);
    expect(sampleTimeKeepers("larkspur").items).toEqual([]);
  });

  test("eight days of entries: today's captured, five days old and more billed, the rest approved, no weekend", () => {
    const byDay = new Map<string, string[]>();
    for (const e of sampleTimeEntries("meridian").items) byDay.set(e.day, [...(byDay.get(e.day) ?? []), e.status]);
    expect([...byDay.keys()]).toEqual(["2024-09-26", "2024-09-27", "2024-09-30", "2024-10-01", "2024-10-02", "2024-10-03"]);
    expect(byDay.get("2024-09-27")!.every((s) => s === "EXPORTED")).toBe(true);
    expect(byDay.get("2024-09-30")!.every((s) => s === "APPROVED")).toBe(true);
    expect(byDay.get("2024-10-03")).toEqual(["DRAFT", "DRAFT", "DRAFT"]);
    expect(sampleTimeEntries("meridian", "2024-10-03", "2024-10-03").items.filter((e) => e.id === null)).toHaveLength(2);
  });

  test("only captured time changes; approval keeps the rate of the moment", () => {
    const approved = sampleTimeEntries("meridian", "2024-10-02", "2024-10-02").items[0]!;
    expect(() => sampleUpdateTimeEntry("meridian", approved.id!, { narrative: "x" })).toThrow(expect.objectContaining({ status: 409, code: "conflict", message: onlyDraftsChange }));
    sampleDecideDay("meridian", "2024-10-03", ["t-today-1"], true);
    sampleAddRate("meridian", { userId: "u-sample", matterId: "meridian", centsPerHour: 60_000, effectiveFrom: "2024-10-01" });
    const kept = sampleTimeEntries("meridian", "2024-10-03", "2024-10-03").items.find((e) => e.id === "t-today-1")!;
    expect([kept.status, kept.rateCents, kept.approvedBy]).toEqual(["APPROVED", 45_000, "Dana Whitlock"]);
    sampleDecideDay("meridian", "2024-10-03", ["t-today-1"], false);
    const back = sampleTimeEntries("meridian", "2024-10-03", "2024-10-03").items.find((e) => e.id === "t-today-1")!;
    expect([back.status, back.rateCents, back.approvedAt]).toEqual(["DRAFT", 60_000, null]);
  });

  test("storing a captured proposal replaces it", () => {
    const [proposal] = sampleTimeEntries("meridian", "2024-10-03", "2024-10-03").items.filter((e) => e.id === null);
    const stored = sampleAddTimeEntry("meridian", { day: proposal!.day, startedAt: proposal!.startedAt, minutes: 36, narrative: proposal!.narrative, source: "AUTOMATIC", userId: proposal!.userId });
    const day = sampleTimeEntries("meridian", "2024-10-03", "2024-10-03").items;
    expect(day.filter((e) => e.id === null)).toHaveLength(1);
    expect(day.find((e) => e.id === stored.id)).toMatchObject({ source: "AUTOMATIC", status: "DRAFT", relatesTo: proposal!.relatesTo, basis: proposal!.basis });
  });

  test("a timer of 7 minutes becomes 12; one timer at a time", () => {
    expect(() => sampleStopTimer()).toThrow(expect.objectContaining({ status: 409, message: "No timer is running." }));
    const started = sampleStartTimer("meridian", "Call");
    expect(() => sampleStartTimer("larkspur", "Other")).toThrow(expect.objectContaining({ status: 409, message: "A timer is already running." }));
    expect(sampleTimer()).toMatchObject({ entry: { id: started.id, status: "RUNNING" }, matterName: "Meridian Supply v. Castellan Foods" });
    vi.setSystemTime(new Date(now.getTime() + 7 * 60_000));
    sampleStopTimer();
    const stopped = sampleTimeEntries("meridian", "2024-10-03", "2024-10-03").items.find((e) => e.id === started.id)!;
    expect([stopped.status, stopped.minutes, stopped.day, stopped.endedAt !== null]).toEqual(["DRAFT", 12, "2024-10-03", true]);
    expect(sampleTimer().entry).toBeNull();
  });
});
