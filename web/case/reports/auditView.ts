import { matchesFilter } from "../../shell/kit/format";
import type { AuditFilters, AuditRow } from "./audit";
import { auditTexts as t, channelLabel } from "./texts";

// The audit log view's pure decisions: the filter choices, the filter text,
// and the change table of one event.

export interface Choice {
  value: string;
  label: string;
}

/** Everyone, each actor by label, then the AI when any event has no actor. */
export function personChoices(events: readonly AuditRow[]): Choice[] {
  const actors = new Map<string, string>();
  for (const e of events) if (e.actorId !== null) actors.set(e.actorId, e.actorLabel);
  const people = [...actors].map(([value, label]) => ({ value, label })).sort((a, b) => a.label.localeCompare(b.label));
  const ai = events.some((e) => e.actorId === null) ? [{ value: "ai", label: t.ai }] : [];
  return [{ value: "", label: t.everyone }, ...people, ...ai];
}

/** All actions, then the distinct parts before the first ".", sorted. */
export function actionChoices(events: readonly AuditRow[]): Choice[] {
  const families = [...new Set(events.map((e) => e.action.split(".")[0]!))].sort();
  return [{ value: "", label: t.allActions }, ...families.map((f) => ({ value: f, label: f }))];
}

export const anyFilterSet = (filters: AuditFilters): boolean => Object.values(filters).some((v) => v !== "");

export const matchesAudit = (filter: string, e: AuditRow): boolean =>
  matchesFilter(filter, e.actorLabel, e.action, e.entityType, e.entityLabel, e.ip, e.channel, channelLabel(e.channel));

export interface ChangeRow {
  field: string;
  before: string;
  after: string;
}

/** A value as the change table shows it: "—" when missing, "null", a text as it is, else JSON. */
export function changeText(values: Record<string, unknown> | null, key: string): string {
  if (!values || !(key in values)) return "—";
  const value = values[key];
  if (value === null) return "null";
  return typeof value === "string" ? value : JSON.stringify(value);
}

export function changeRows(e: Pick<AuditRow, "previousValue" | "newValue">): ChangeRow[] {
  const keys = [...new Set([...Object.keys(e.previousValue ?? {}), ...Object.keys(e.newValue ?? {})])];
  return keys.map((field) => ({ field, before: changeText(e.previousValue, field), after: changeText(e.newValue, field) }));
}
