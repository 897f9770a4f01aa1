import type { EntityRef } from "../../../api/common";
import type { SampleTimeEntry, TimeEntry } from "../../../api/time";

// Time entries as the section holds them. A captured entry that the service
// proposes but has not stored (id null on the wire) gets an id of its own,
// "captured:" + user id + ":" + its start, and is marked unsaved.

export interface TimeRecord extends Omit<TimeEntry, "id"> {
  id: string;
  /** Set only on captured proposals the service has not stored. */
  unsaved?: true;
  /** The case item the work was about (sample mode only). */
  relatesTo: EntityRef | null;
  approvedBy: string | null;
  /** What a captured entry was captured from. */
  basis: string[] | null;
}

export const capturedId = (e: Pick<TimeEntry, "userId" | "startedAt">): string => `captured:${e.userId}:${e.startedAt}`;

/** The section's record of an entry of either backend. */
export function timeRecord(entry: TimeEntry & Partial<Pick<SampleTimeEntry, "relatesTo" | "approvedBy" | "basis">>): TimeRecord {
  const base = { ...entry, relatesTo: entry.relatesTo ?? null, approvedBy: entry.approvedBy ?? null, basis: entry.basis ?? null };
  return entry.id === null ? { ...base, id: capturedId(entry), unsaved: true } : { ...base, id: entry.id };
}

/** The fields an entry is stored or changed with; `relatesTo` only in sample mode. */
export interface EntryFields {
  day: string;
  startedAt: string;
  endedAt: string | null;
  minutes: number;
  narrative: string;
  billable: boolean;
  taskCode: string | null;
  activityCode: string | null;
  relatesTo: EntityRef | null;
}

export const entryFieldKeys: readonly (keyof EntryFields)[] = ["day", "startedAt", "endedAt", "minutes", "narrative", "billable", "taskCode", "activityCode", "relatesTo"];

/** The running timer of this window. */
export interface RunningTimer {
  entryId: string;
  matterId: string;
  narrative: string;
  startedAt: string;
}
