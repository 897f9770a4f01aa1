import type { EventView } from "../shared/records";
import { categoryLabels, timelineTexts } from "../shared/texts";

// How the timeline shows its events: the date as shown, the month groups,
// the rail mark, the filters and what a copy or a delete covers. What the
// list searches of each event is worked out once per answer, when the
// filter is first used, so that a keystroke in the filter costs one pass
// over prepared texts and opening the list costs none.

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

/** By date, oldest first; events without a date last; ties keep their order (the sort is stable). */
export function sortEvents<T extends Pick<EventView, "occurredAt">>(events: readonly T[]): T[] {
  return [...events].sort((a, b) => {
    const x = a.occurredAt;
    const y = b.occurredAt;
    if (x === y) return 0;
    if (x === null) return 1;
    if (y === null) return -1;
    return x < y ? -1 : 1;
  });
}

/** The events as the answer lists them (the table's order) and by date (the months' order). */
export interface Timeline {
  events: readonly EventView[];
  byDate: readonly EventView[];
  /**
   * The values the filter reads of each event, in lower case, one a line (a filter typed in a one-line
   * field holds no line break): made when a filter first asks for them, then kept with the answer.
   */
  texts: () => ReadonlyMap<EventView, string>;
}

function searchText(e: EventView): string {
  const values = [e.title, e.description, eventDate(e), e.category && categoryLabels[e.category].label];
  for (const refs of [e.evidence, e.people, e.facts]) for (const r of refs) values.push(r.label);
  return values.filter(Boolean).join("\n").toLowerCase();
}

export function prepareTimeline(events: readonly EventView[]): Timeline {
  let texts: Map<EventView, string> | null = null;
  return { events, byDate: sortEvents(events), texts: () => (texts ??= new Map(events.map((e) => [e, searchText(e)]))) };
}

/** What the filters keep, in both orders: the contested events with "Disputed only", then those the text filter finds. */
export function filterTimeline(timeline: Timeline, filter: string, disputedOnly: boolean): { events: readonly EventView[]; byDate: readonly EventView[] } {
  const wanted = filter.trim().toLowerCase();
  if (wanted === "" && !disputedOnly) return { events: timeline.events, byDate: timeline.byDate };
  const texts = wanted === "" ? null : timeline.texts();
  const kept = (e: EventView) => (!disputedOnly || isContested(e)) && (texts === null || texts.get(e)!.includes(wanted));
  return { events: timeline.events.filter(kept), byDate: timeline.byDate.filter(kept) };
}

/** A row of the months view: a month's heading, or one of its events. */
export interface MonthHead {
  kind: "month";
  key: string;
  group: number;
  heading: string;
  count: number;
}
export interface MonthEvent {
  kind: "event";
  key: string;
  group: number;
  event: EventView;
  /** Its place among all the events shown. */
  at: number;
}
export type MonthRow = MonthHead | MonthEvent;

export interface MonthRows {
  rows: MonthRow[];
  /** The rows of each month: its heading's and its last event's. */
  groups: { first: number; last: number }[];
  /** The row of each event, by id: made when first asked for (nothing asks while nothing is selected), then kept. */
  rowOf: () => ReadonlyMap<string, number>;
}

/** "March 2024" for "2024-03", each month formatted once: the headings are made again at every change of the filter. */
const monthHeadings = new Map<string, string>();
const monthHeading = (month: string): string => {
  let heading = monthHeadings.get(month);
  if (heading === undefined) monthHeadings.set(month, (heading = monthFormat.format(utcDay(`${month}-01`))));
  return heading;
};

/** Events in date order under a heading for each month of their dates ("March 2024", in UTC), the undated under "Date unknown". */
export function monthRows(byDate: readonly EventView[]): MonthRows {
  const rows: MonthRow[] = [];
  const groups: { first: number; last: number }[] = [];
  let month: MonthHead | null = null;
  // the month's "2024-03", or null for the undated: an event of the same month starts with it
  let prefix: string | null = null;
  byDate.forEach((event, at) => {
    const day = event.occurredAt;
    if (month === null || (day === null ? prefix !== null : prefix === null || !day.startsWith(prefix))) {
      prefix = day ? day.slice(0, 7) : null;
      month = { kind: "month", key: `month:${prefix ?? "undated"}`, group: groups.length, heading: prefix ? monthHeading(prefix) : timelineTexts.dateUnknown, count: 0 };
      groups.push({ first: rows.length, last: rows.length });
      rows.push(month);
    }
    month.count += 1;
    groups[month.group]!.last = rows.length;
    rows.push({ kind: "event", key: `event:${event.id}`, group: month.group, event, at });
  });
  let rowOf: Map<string, number> | null = null;
  const eventRows = () => (rowOf ??= new Map(rows.flatMap((row, index) => (row.kind === "event" ? [[row.event.id, index] as const] : []))));
  return { rows, groups, rowOf: eventRows };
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
