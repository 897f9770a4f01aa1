import type { EntityRef } from "../common";
import { dayMs, utcDay } from "../dashboard-figures";
import type { Deadline, DeadlineDue } from "../overview";
import { sampleCaseMatterId } from "./matter-list";
import { sampleMe } from "./user";

// The deadlines of the full sample case, dated relative to the day they are
// read so the sample never runs out of upcoming dates: one two days overdue,
// then in 4, 26 and 54 days (the last not yet confirmed).

/** A deadline with the record it concerns, which the overview links to. */
export type SampleDeadline = Deadline & { about: EntityRef | null };

/** Midnight UTC of the day `days` after today's. */
const dayFrom = (today: Date, days: number): string =>
  new Date(Date.UTC(today.getUTCFullYear(), today.getUTCMonth(), today.getUTCDate()) + days * dayMs).toISOString().replace(".000Z", "Z");

const confirmer = { id: sampleMe.id, name: sampleMe.name };

export function sampleDeadlines(today: Date = new Date()): SampleDeadline[] {
  const deadline = (
    id: string,
    offset: number,
    title: string,
    kind: Deadline["kind"],
    explanation: string | null,
    about: EntityRef | null,
    confirmed = true,
  ): SampleDeadline => ({
    id,
    matterId: sampleCaseMatterId,
    title,
    dueAt: dayFrom(today, offset),
    explanation,
    kind,
    confirmed,
    confirmedBy: confirmed ? confirmer : null,
    confirmedAt: confirmed ? dayFrom(today, -20) : null,
    doneAt: null,
    about,
  });
  return [
    deadline("dl-1", -2, "Serve responses to Castellan's second requests for production", "discovery", "35 days after service of the requests.", {
      kind: "request",
      id: "rs-9",
      label: "Defendants’ Second Requests for Production",
    }),
    deadline("dl-2", 4, "Disclose expert witnesses", "deadline", "Scheduling order, paragraph 4.", { kind: "witness", id: "w-feld", label: "Dr. Miriam Feld" }),
    deadline("dl-3", 26, "Close of fact discovery", "deadline", "Scheduling order, paragraph 2.", null),
    deadline("dl-4", 54, "Dispositive motions due", "deadline", "Read from the scheduling order; not yet checked against the docket.", null, false),
  ];
}

/** The open deadlines as the overview counts them: overdue ones, those due within a week, the next and the first five. */
export function sampleDeadlineFigures(now: number) {
  const today = utcDay(now);
  const weekEnd = utcDay(Date.parse(`${today}T00:00:00Z`) + 7 * dayMs);
  const due = sampleDeadlines(new Date(now))
    .filter((d) => d.doneAt === null)
    .map((d): DeadlineDue => {
      const day = d.dueAt.slice(0, 10);
      return { id: d.id, title: d.title, dueAt: day, confirmed: d.confirmed, overdue: day < today, about: d.about };
    })
    .sort((a, b) => a.dueAt.localeCompare(b.dueAt));
  return {
    open: due.length,
    overdue: due.filter((d) => d.overdue).length,
    thisWeek: due.filter((d) => !d.overdue && d.dueAt <= weekEnd).length,
    next: due.find((d) => !d.overdue) ?? null,
    upcoming: due.slice(0, 5),
  };
}
