import type { DatePrecision } from "../../../api/enums";

// What the chronology's sheets turn typed text into: evidence codes, an
// event's date from its parts, labels cut to length, and the fields an edit
// changes.

/** Evidence codes as typed: split at blanks, commas and semicolons, upper-cased, each once, in order. */
export function parseCodes(typed: string): string[] {
  const codes = typed
    .split(/[\s,;]+/)
    .map((code) => code.trim().toUpperCase())
    .filter(Boolean);
  return [...new Set(codes)];
}

/** The precisions the event sheet offers ("EXACT" shows as "DAY"). */
export type DateChoice = Exclude<DatePrecision, "EXACT">;

export interface DateParts {
  choice: DateChoice;
  /** YYYY-MM-DD, for "DAY". */
  day: string;
  /** 1 to 12, for "MONTH". */
  month: number;
  /** Typed year, for "MONTH" and "YEAR". */
  year: string;
}

const isDay = (value: string) => /^\d{4}-\d{2}-\d{2}$/.test(value) && !Number.isNaN(Date.parse(`${value}T00:00:00Z`));
const two = (n: number) => String(n).padStart(2, "0");

/**
 * The date and precision an event is saved with, or null while the date is
 * incomplete (a year needs four digits). An "EXACT" event left on "DAY"
 * keeps its precision.
 */
export function composeDate(parts: DateParts, was: DatePrecision | null = null): { occurredAt: string | null; precision: DatePrecision } | null {
  const year = parts.year.trim();
  const fullYear = /^\d{4}$/.test(year);
  switch (parts.choice) {
    case "UNKNOWN":
      return { occurredAt: null, precision: "UNKNOWN" };
    case "DAY":
      return isDay(parts.day) ? { occurredAt: parts.day, precision: was === "EXACT" ? "EXACT" : "DAY" } : null;
    case "MONTH":
      return fullYear && parts.month >= 1 && parts.month <= 12 ? { occurredAt: `${year}-${two(parts.month)}-01`, precision: "MONTH" } : null;
    case "YEAR":
      return fullYear ? { occurredAt: `${year}-01-01`, precision: "YEAR" } : null;
  }
}

/** The sheet's parts of a saved date. */
export function dateParts(occurredAt: string | null, precision: DatePrecision): DateParts {
  const day = occurredAt?.slice(0, 10) ?? "";
  const choice: DateChoice = !day || precision === "UNKNOWN" ? "UNKNOWN" : precision === "EXACT" ? "DAY" : precision;
  return { choice, day, month: day ? Number(day.slice(5, 7)) : 1, year: day.slice(0, 4) };
}

/** A title cut to `max` characters: max − 1 and "…" when longer. */
export function cut(text: string, max: number): string {
  const chars = [...text];
  return chars.length > max ? `${chars.slice(0, max - 1).join("")}…` : text;
}

const same = (a: unknown, b: unknown) => a === b || JSON.stringify(a ?? null) === JSON.stringify(b ?? null);

/**
 * The fields of `form` that differ, by value, from the record's (fields left
 * undefined are ignored), with the record's values of the same fields; null
 * when nothing changed.
 */
export function changedFields<T extends object>(record: Partial<Record<keyof T, unknown>>, form: T): { next: Partial<T>; back: Partial<T> } | null {
  const next: Partial<T> = {};
  const back: Partial<T> = {};
  for (const key of Object.keys(form) as (keyof T)[]) {
    const value = form[key];
    if (value === undefined || same(value, record[key])) continue;
    next[key] = value;
    back[key] = (record[key] ?? null) as T[keyof T];
  }
  return Object.keys(next).length === 0 ? null : { next, back };
}

