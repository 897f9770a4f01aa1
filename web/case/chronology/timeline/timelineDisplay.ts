import { matchesFilter } from "../../../shell/kit/format";
import type { EventView } from "../shared/records";
import { categoryLabels, timelineTexts } from "../shared/texts";

// How the timeline shows its events: the date as shown, the month groups,
// the rail mark, the filters and what a copy or a delete covers.

const dayFormat = new Intl.DateTimeFormat("en-US", { month: "short", day: "numeric", year: "numeric", timeZone: "UTC" });
const monthFormat = new Intl.DateTimeFormat("en-US", { month: "long", year: "numeric", timeZone: "UTC" });

const utcDay = (day: string) => new Date(`${day.slice(0, 10)}T00:00:00Z`);

/** "Date unknown" without a date; the service's words for month, year and unknown precision; else "Mar 21, 2024" in UTC. */
export function eventDate(e: Pick<EventView, "occurredAt" | "precision" | "displayDate">): string {
  if (!e.occurredAt) return timelineTexts.dateUnknown;
  if (e.precision === "MONTH" || e.precision === "YEAR" || e.precision === "UNKNOWN") return e.displayDate;
  return dayFormat.format(utcDay(e.occurredAt));
}

export const isApproximate = (e: Pick<EventView, "precision">): boolean => e.precision === "MONTH" || e.precision === "YEAR";

/** Disputed, or other sources give other dates. */
export const isContested = (e: Pick<EventView, "disputed" | "dateConflicts">): boolean => e.disputed === true || e.dateConflicts.length > 0;

/** The rail mark's look: "disputed", else the category in lower case ("event" without one). */
export const railMark = (e: Pick<EventView, "disputed" | "dateConflicts" | "category">): string => (isContested(e) ? "disputed" : (e.category ?? "EVENT").toLowerCase());

/** By date, oldest first; events without a date last; ties keep their order. */
export function sortEvents<T extends Pick<EventView, "occurredAt">>(events: readonly T[]): T[] {
  return events
    .map((e, i) => ({ e, i }))
    .sort((a, b) => {
      const x = a.e.occurredAt;
      const y = b.e.occurredAt;
      if (x === y) return a.i - b.i;
      if (x === null) return 1;
      if (y === null) return -1;
      return x < y ? -1 : x > y ? 1 : a.i - b.i;
    })
    .map(({ e }) => e);
}

export interface MonthGroup<T> {
  /** "YYYY-MM", or null for undated events. */
  key: string | null;
  heading: string;
  events: T[];
}

/** Sorted events in groups by the first seven characters of their date, headed in UTC ("March 2024" or "Date unknown"). */
export function groupByMonth<T extends Pick<EventView, "occurredAt">>(events: readonly T[]): MonthGroup<T>[] {
  const groups: MonthGroup<T>[] = [];
  for (const e of sortEvents(events)) {
    const key = e.occurredAt ? e.occurredAt.slice(0, 7) : null;
    const last = groups.at(-1);
    if (last && last.key === key) last.events.push(e);
    else groups.push({ key, heading: key ? monthFormat.format(utcDay(`${key}-01`)) : timelineTexts.dateUnknown, events: [e] });
  }
  return groups;
}

/** The rows shown: the contested ones with "Disputed only", then the text filter. */
export function shownEvents(events: readonly EventView[], filter: string, disputedOnly: boolean): EventView[] {
  return events.filter(
    (e) =>
      (!disputedOnly || isContested(e)) &&
      matchesFilter(
        filter,
        e.title,
        e.description,
        eventDate(e),
        e.category && categoryLabels[e.category].label,
        ...e.evidence.map((r) => r.label),
        ...e.people.map((r) => r.label),
        ...e.facts.map((r) => r.label),
      ),
  );
}

/** One line per event: the date, the title and the evidence codes, tab-separated. */
export const copyEvents = (events: readonly EventView[]): string =>
  events.map((e) => [eventDate(e), e.title, e.evidence.map((r) => r.label).join(", ")].join("\t")).join("\n");

/** The links a delete removes: evidence, facts, counts, people and transactions. */
export const eventLinks = (events: readonly EventView[]): number =>
  events.reduce((n, e) => n + e.evidence.length + e.facts.length + e.counts.length + e.people.length + e.transactions.length, 0);

/** The status column's order: disputed, conflicting, unconfirmed, confirmed. */
export const statusRank = (e: EventView): number => (e.disputed ? 0 : e.dateConflicts.length > 0 ? 1 : e.confirmed ? 3 : 2);

/** The people an event may name: the options and everybody any event names, once each, by name. */
export function peopleChoices(options: readonly { id: string; label: string }[], events: readonly EventView[]): { id: string; label: string }[] {
  const byId = new Map<string, string>();
  for (const o of options) byId.set(o.id, o.label);
  for (const e of events) for (const p of e.people) if (!byId.has(p.id)) byId.set(p.id, p.label);
  return [...byId].map(([id, label]) => ({ id, label })).sort((a, b) => a.label.localeCompare(b.label));
}
