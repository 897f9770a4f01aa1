import { clockTime, isDay, localMoment } from "../../../api/days";
import { formatHours } from "../shared/clock";
import type { TimeRecord } from "../shared/model";
import { timeTexts } from "../shared/texts";
import { parseHours } from "../shared/units";

// The entry sheet's decisions: whether its fields may be sent, and the
// start, end and minutes they give. An edit that leaves the date, start and
// hours as they were shown keeps the entry's own times: the sheet shows
// hours to one decimal and starts to the minute, so reading them back would
// turn 50 minutes into 48 and move a timer's seconds.

export interface EntryForm {
  narrative: string;
  day: string;
  start: string;
  hours: string;
  taskCode: string;
  activityCode: string;
  related: string;
  billable: boolean;
}

const isTime = (text: string) => /^([01]\d|2[0-3]):[0-5]\d$/.test(text);

/** Why the form cannot be sent yet, field by field; an empty object when it can. */
export function entryFormProblems(form: Pick<EntryForm, "narrative" | "day" | "start" | "hours">): Partial<Record<"narrative" | "day" | "start" | "hours", string>> {
  const problems: Partial<Record<"narrative" | "day" | "start" | "hours", string>> = {};
  if (!form.narrative.trim()) problems.narrative = "";
  if (!isDay(form.day)) problems.day = timeTexts.dayFormat;
  if (!isTime(form.start)) problems.start = timeTexts.timeFormat;
  const hours = parseHours(form.hours);
  if (!hours.ok) problems.hours = form.hours.trim() ? hours.error : "";
  return problems;
}


export interface EntryTimes {
  startedAt: string;
  endedAt: string | null;
  minutes: number;
}

/** The times the form gives, or null while its hours cannot be read. */
export function entryTimesOf(form: Pick<EntryForm, "day" | "start" | "hours">, entry: Pick<TimeRecord, "day" | "startedAt" | "endedAt" | "minutes"> | null): EntryTimes | null {
  const hours = parseHours(form.hours);
  if (!hours.ok) return null;
  const sameStart = entry !== null && form.day === entry.day && form.start === clockTime(entry.startedAt);
  const sameHours = entry !== null && form.hours.trim() === formatHours(entry.minutes);
  const startedAt = sameStart ? entry!.startedAt : localMoment(form.day, form.start);
  const minutes = sameHours ? entry!.minutes : hours.value;
  const endedAt = sameStart && sameHours ? entry!.endedAt : new Date(new Date(startedAt).getTime() + minutes * 60_000).toISOString();
  return { startedAt, endedAt, minutes };
}
