import { beforeAll, describe, expect, test } from "vitest";
import type { EventView } from "../shared/records";
import { copyEvents, eventDate, eventLinks, filterTimeline, monthRows, peopleChoices, prepareTimeline, railMark, sortEvents, statusRank } from "./timelineDisplay";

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
  test("months group by the date's own month, in UTC, undated last, each heading the rows of its events", () => {
    expect(new Date("2024-03-01T00:00:00Z").getDate()).toBe(29);
    const { byDate } = prepareTimeline([event("b", "2024-03-01"), event("u", null), event("a", "2024-02-29"), event("c", "2024-03-31"), event("d", "2024-03-01")]);
    const { rows, groups, rowOf } = monthRows(byDate);
    expect(rows.map((r) => (r.kind === "month" ? `${r.heading} ${r.count}` : `${r.event.id} at ${r.at}`))).toEqual([
      "February 2024 1",
      "a at 0",
      "March 2024 3",
      "b at 1",
      "d at 2",
      "c at 3",
      "Date unknown 1",
      "u at 4",
    ]);
    expect(groups).toEqual([
      { first: 0, last: 1 },
      { first: 2, last: 5 },
      { first: 6, last: 7 },
    ]);
    expect(["a", "c", "u"].map((id) => rowOf().get(id))).toEqual([1, 5, 7]);
    expect(new Set(rows.map((r) => r.key)).size).toBe(rows.length);
    const none = monthRows([]);
    expect([none.rows, none.groups, [...none.rowOf()]]).toEqual([[], [], []]);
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

  describe("the filters", () => {
    const events = [
      event("c", "2024-03-23", { people: [{ id: "w-marsh", label: "Lena Marsh" }], category: "PLEADING", description: "Beta reply" }),
      event("a", "2024-03-21", { disputed: true, title: "Alpha", evidence: [{ id: "x", label: "MSC-000230" }] }),
      event("b", "2024-03-22", { dateConflicts: [{ displayDate: "22 Mar", sources: [] }], facts: [{ id: "f1", label: "Fact 12" }] }),
    ];
    const timeline = prepareTimeline(events);

    test.each([
      ["", false, ["c", "a", "b"], ["a", "b", "c"]],
      ["", true, ["a", "b"], ["a", "b"]],
      ["  MARSH ", false, ["c"], ["c"]],
      ["pleading", false, ["c"], ["c"]],
      ["mar 22", false, ["b"], ["b"]],
      ["msc-000230", false, ["a"], ["a"]],
      ["fact 12", false, ["b"], ["b"]],
      ["beta", true, [], []],
      // values are searched one by one: a filter never matches across two of them
      ["event c beta", false, [], []],
    ])("%j with disputed only %s keeps %j as listed and %j by date", (filter, disputedOnly, listed, byDate) => {
      const shown = filterTimeline(timeline, filter, disputedOnly);
      expect(shown.events.map((e) => e.id)).toEqual(listed);
      expect(shown.byDate.map((e) => e.id)).toEqual(byDate);
    });

    test("the rail marks and the status order follow the dispute", () => {
      expect(events.map(railMark)).toEqual(["pleading", "disputed", "disputed"]);
      expect(events.map(statusRank)).toEqual([3, 0, 1]);
    });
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
