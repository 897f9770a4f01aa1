import { beforeEach, describe, expect, test } from "vitest";
import { DiscoveryGapListSchema, DiscoveryRequestDetailSchema, DiscoveryRequestListSchema } from "../discovery";
import { sampleClaimGapRecords } from "./claims-records";
import {
  addCalendarDays,
  recomputeSet,
  resetSampleDiscovery,
  sampleCreateRequest,
  sampleDiscoveryGaps,
  sampleDueDay,
  sampleEditRequestItem,
  sampleRequestDetail,
  sampleRequestList,
  sampleRequests,
  type SampleRequestSet,
} from "./discovery";

// Days are counted in the firm's own zone, across a change of clocks.
process.env.TZ = "America/New_York";

beforeEach(() => resetSampleDiscovery());

describe("the sample gaps", () => {
  test("nine gaps, one per claims gap, each answer held to the contract", () => {
    const all = [sampleDiscoveryGaps("meridian"), sampleDiscoveryGaps("meridian", "RESOLVED"), sampleDiscoveryGaps("meridian", "WONT_FIX")];
    const ids = all.flatMap((l) => l.items.map((g) => g.id));
    expect(ids.sort()).toEqual(sampleClaimGapRecords().map((_, i) => `gap-${i + 1}`).sort());
    for (const list of all) expect(DiscoveryGapListSchema.safeParse(list).success).toBe(true);
    expect(sampleDiscoveryGaps("other").items).toEqual([]);
  });
});

describe("the sample sets", () => {
  test.each([
    ["no due date: 35 calendar days after service", "2025-01-10", null, "2025-02-14"],
    ["across the spring clock change", "2025-02-20", null, "2025-03-27"],
    ["across the autumn clock change", "2025-10-15", null, "2025-11-19"],
    ["a given due date stays", "2025-01-10", "2025-01-31", "2025-01-31"],
    ["no service date, no due date", null, null, null],
  ])("%s", (_name, served, due, expected) => {
    expect(sampleDueDay(served, due)).toBe(expected);
  });

  test("calendar days over a month end and a leap day", () => {
    expect(addCalendarDays("2024-02-28", 1)).toBe("2024-02-29");
    expect(addCalendarDays("2024-12-31", 35)).toBe("2025-02-04");
  });

  const set = (over: Partial<SampleRequestSet>): SampleRequestSet => ({ ...sampleRequests()[0]!, ...over });
  const item = (objections: string | null, response: string | null = null) => ({ id: "i", number: 1, text: "T", objections, response, admission: null });

  test.each([
    ["answered, every item objected", { respondedAt: "2025-01-06T12:00:00Z", items: [item("O"), item("O"), item("O")] }, "OBJECTIONS"],
    ["answered, one item without objections", { respondedAt: "2025-01-06T12:00:00Z", items: [item("O"), item("O"), item(null, "R")] }, "ANSWERED"],
    ["answered without items", { respondedAt: "2025-01-06T12:00:00Z", items: [] }, "ANSWERED"],
    ["due yesterday", { respondedAt: null, dueAt: "2025-03-08T12:00:00Z" }, "OVERDUE"],
    ["due today, received", { respondedAt: null, direction: "RECEIVED" as const, dueAt: "2025-03-09T12:00:00Z" }, "DUE"],
    ["due today, served", { respondedAt: null, direction: "SERVED" as const, dueAt: "2025-03-09T12:00:00Z" }, "PENDING"],
  ])("status: %s", (_name, over, expected) => {
    expect(recomputeSet(set(over), "2025-03-09").status).toBe(expected);
  });

  test("a new set is due 35 days after service, numbered, counted, and held to the contract", () => {
    const created = sampleCreateRequest("meridian", "rs-x", {
      direction: "RECEIVED",
      kind: "INTERROGATORIES",
      title: " Defendants’ Second Interrogatories ",
      servedAt: "2025-01-10",
      requests: [
        { number: 1, text: "Name them." },
        { number: 2, text: "Say why." },
      ],
    });
    expect([created.dueAt, created.itemCount, created.items.map((i) => i.id)]).toEqual(["2025-02-14T12:00:00Z", 2, ["rs-x-1", "rs-x-2"]]);
    sampleEditRequestItem("meridian", "rs-x", "rs-x-1", { objections: "Vague." });
    const detail = sampleRequestDetail("meridian", "rs-x")!;
    expect([detail.answeredCount, detail.objectedCount]).toEqual([1, 1]);
    expect(DiscoveryRequestDetailSchema.safeParse(detail).success).toBe(true);
    const list = sampleRequestList("meridian");
    expect(DiscoveryRequestListSchema.safeParse(list).success).toBe(true);
    expect(list.items.some((r) => "items" in r || "notes" in r)).toBe(false);
    expect(list.total).toBe(10);
  });

  test("five served, four received; every status is worked out", () => {
    const sets = sampleRequests();
    expect(sets.filter((s) => s.direction === "SERVED").map((s) => s.kind)).toEqual(["PRODUCTION", "INTERROGATORIES", "ADMISSION", "PRODUCTION", "INTERROGATORIES"]);
    expect(sets.filter((s) => s.direction === "RECEIVED").map((s) => s.kind)).toEqual(["PRODUCTION", "INTERROGATORIES", "ADMISSION", "PRODUCTION"]);
    expect(sets.find((s) => s.id === "rs-7")!.status).toBe("OBJECTIONS");
    for (const s of sets) expect(DiscoveryRequestDetailSchema.safeParse(s).success).toBe(true);
  });
});
