import { timeRange, timeOfDay } from "../../../api/days";
import type { UserRole } from "../../../api/enums";
import { missing } from "../../../shell/kit/format";
import { roleLabels } from "../../../shell/kit/labels";
import { activityCodes, codeLabel, taskCodes } from "./codes";
import type { TimeRecord } from "./model";
import { timeTexts } from "./texts";
import { entryFee, formatMoney } from "./units";
import { formatDuration, formatHours } from "./clock";

// What an entry shows: its times, duration, fee and labels.

/** Minutes of an entry; a running one counts its elapsed minutes at `now`. */
export const shownMinutes = (e: Pick<TimeRecord, "status" | "minutes" | "startedAt">, now: number): number =>
  e.status === "RUNNING" ? Math.max(0, Math.floor((now - new Date(e.startedAt).getTime()) / 60_000)) : e.minutes;

/** The time range; a running entry "{start}–"; without an end "—". */
export function entryTimes(e: Pick<TimeRecord, "status" | "startedAt" | "endedAt">): string {
  if (e.status === "RUNNING") return `${timeOfDay(e.startedAt)}–`;
  return e.endedAt ? timeRange(e.startedAt, e.endedAt) : missing;
}

/** "H:MM · h.h h". */
export const durationText = (minutes: number): string => `${formatDuration(minutes)} h`;

/** The fee, or null when not billable or without a rate. */
export const feeText = (e: Pick<TimeRecord, "minutes" | "billable" | "rateCents">): string | null =>
  e.billable && e.rateCents !== null ? formatMoney(entryFee(e)) : null;

/** "Dana W.": the first word and the second word's initial. */
export function shortName(name: string): string {
  const [first, second] = name.trim().split(/\s+/);
  return second ? `${first} ${[...second][0]}.` : (first ?? "");
}

export const entryTitle = (e: Pick<TimeRecord, "minutes" | "userName">): string => timeTexts.itemTitle(formatHours(e.minutes), e.userName);

export const roleText = (role: UserRole): string => (role in roleLabels ? roleLabels[role as keyof typeof roleLabels] : role.charAt(0) + role.slice(1).toLowerCase().replaceAll("_", " "));

export const taskText = (code: string | null): string | null => (code ? codeLabel(taskCodes, code) : null);
export const activityText = (code: string | null): string | null => (code ? codeLabel(activityCodes, code) : null);
