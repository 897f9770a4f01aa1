import { beforeAll, describe, expect, test } from "vitest";
import type { EventView } from "../shared/records";
import { copyEvents, eventDate, eventLinks, groupByMonth, peopleChoices, railMark, shownEvents, sortEvents, statusRank } from "./timelineDisplay";

// Dates of the case are calendar days: months and headings are read in UTC
// wherever the computer is.
beforeAll(() => {
  process.env.TZ = "America/Los_Angeles";
});

const event = (id: string, occurredAt: string | null, more: Partial<EventView> = {}): EventView => ({
  id,
  title: `Event ${id}`,
  description: null,
  sourceNote: null,
  aiGenerated: false,
  confirmed: true,
  occurredAt,
  endAt: null,
  precision: occurredAt ? "DAY" : "UNKNOWN",
  displayDate: occurredAt ? "x" : "Date unknown",
  category: null,
  disputed: null,
  disputeNote: null,
  dateConflicts: [],
  counts: [],
  facts: [],
  people: [],
  evidence: [],
  transactions: [],
  ...more,
});

describe("the timeline", () => {
  test("months group by the date's own month, in UTC, undated last", () => {
    expect(new Date("2024-03-01T00:00:00Z").getDate()).toBe(29);
    const groups = groupByMonth([event("b", "2024-03-01"), event("u", null), event("a", "2024-02-29"), event("c", "2024-03-31"), event("d", "2024-03-01")]);
    expect(groups.map((g) => [g.heading, g.events.map((e) => e.id)])).toEqual([
      ["February 2024", ["a"]],
      ["March 2024", ["b", "d", "c"]],
      ["Date unknown", ["u"]],
    ]);
  });

  test.each([
    [event("a", "2024-03-01"), "Mar 1, 2024"],
    [event("a", "2024-03-01", { precision: "EXACT" }), "Mar 1, 2024"],
    [event("a", "2024-03-01", { precision: "MONTH", displayDate: "Mar 2024 (approx.)" }), "Mar 2024 (approx.)"],
    [event("a", "2024-01-01", { precision: "YEAR", displayDate: "2024 (approx.)" }), "2024 (approx.)"],
    [event("a", null), "Date unknown"],
  ])("%# shows %s", (e, shown) => {
    expect(eventDate(e)).toBe(shown);
  });

  test("sorting keeps ties in their order and puts undated events last", () => {
    expect(sortEvents([event("u", null), event("b", "2024-01-02"), event("a", "2024-01-02"), event("z", "2023-12-31")]).map((e) => e.id)).toEqual(["z", "b", "a", "u"]);
  });

  test("“Disputed only” keeps disputed and conflicting events; the filter reads shown dates, labels and names", () => {
    const events = [
      event("a", "2024-03-21", { disputed: true }),
      event("b", "2024-03-22", { dateConflicts: [{ displayDate: "22 Mar", sources: [] }] }),
      event("c", "2024-03-23", { people: [{ id: "w-marsh", label: "Lena Marsh" }], category: "PLEADING" }),
    ];
    expect(shownEvents(events, "", true).map((e) => e.id)).toEqual(["a", "b"]);
    expect(shownEvents([events[2]!], "", true)).toEqual([]);
    expect(shownEvents(events, "marsh", false).map((e) => e.id)).toEqual(["c"]);
    expect(shownEvents(events, "pleading", false).map((e) => e.id)).toEqual(["c"]);
    expect(shownEvents(events, "mar 22", false).map((e) => e.id)).toEqual(["b"]);
    expect(events.map(railMark)).toEqual(["disputed", "disputed", "pleading"]);
    expect(events.map(statusRank)).toEqual([0, 1, 3]);
  });

  test("copying and deleting count what the events carry", () => {
    const e = event("a", "2024-03-21", { evidence: [{ id: "x", label: "MSC-1" }, { id: "y", label: "MSC-2" }], facts: [{ id: "f1", label: "Fact 1" }], counts: [{ id: "1", number: 1 }] });
    expect(copyEvents([e])).toBe("Mar 21, 2024\tEvent a\tMSC-1, MSC-2");
    expect(eventLinks([e, event("b", null)])).toBe(4);
  });

  test("people choices join the options and everybody named, once, by name", () => {
    const named = event("a", null, { people: [{ id: "w-marsh", label: "Lena Marsh" }, { id: "w-x", label: "Abe" }] });
    expect(peopleChoices([{ id: "w-marsh", label: "Lena Marsh" }, { id: "w-feld", label: "Dr. Miriam Feld" }], [named])).toEqual([
      { id: "w-x", label: "Abe" },
      { id: "w-feld", label: "Dr. Miriam Feld" },
      { id: "w-marsh", label: "Lena Marsh" },
    ]);
  });
});
