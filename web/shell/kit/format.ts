import { missing } from "../../api/missing";

// Display formatters. A missing value shows as "—": `missing` lives beside
// the contract for the rules there, and is offered here with the formatters
// the views take it with.

export { missing };

type DateLike = Date | string | number | null | undefined;

function toDate(value: DateLike): Date | null {
  if (value === null || value === undefined || value === "") return null;
  const date = value instanceof Date ? value : new Date(value);
  return Number.isNaN(date.getTime()) ? null : date;
}

const dayFormat = new Intl.DateTimeFormat(undefined, { day: "numeric", month: "short", year: "numeric", timeZone: "UTC" });
const dayTimeFormat = new Intl.DateTimeFormat(undefined, {
  day: "numeric",
  month: "short",
  year: "numeric",
  hour: "numeric",
  minute: "2-digit",
});

/** Day, short month and year, in UTC (dates of the case are calendar days). */
export function formatDate(value: DateLike): string {
  const date = toDate(value);
  return date ? dayFormat.format(date) : missing;
}

/** Day, short month, year, hour and minute in local time. */
export function formatDateTime(value: DateLike): string {
  const date = toDate(value);
  return date ? dayTimeFormat.format(date) : missing;
}

/** The day of an ISO date text. */
export function formatIsoDay(value: string | null | undefined): string {
  return value ? value.slice(0, 10) : missing;
}

export function formatBytes(n: number | null | undefined): string {
  if (n === null || n === undefined || !Number.isFinite(n)) return missing;
  if (n < 1024) return `${n} B`;
  if (n < 1024 ** 2) return `${Math.round(n / 1024)} KB`;
  if (n < 1024 ** 3) return `${(n / 1024 ** 2).toFixed(1)} MB`;
  return `${(n / 1024 ** 3).toFixed(1)} GB`;
}

/**
 * Millions with one decimal, rounded thousands, or the number itself. The
 * thousands are rounded before the unit is chosen, so 999,600 reads "1.0M"
 * rather than "1000K".
 */
export function formatCompact(n: number | null | undefined): string {
  if (n === null || n === undefined || !Number.isFinite(n)) return missing;
  const size = Math.abs(n);
  if (size >= 1_000_000 || Math.round(size / 1000) >= 1000) return `${(n / 1_000_000).toFixed(1)}M`;
  if (size >= 1000) return `${Math.round(n / 1000)}K`;
  return String(n);
}

/** How long ago, in seconds, minutes or hours, each rounded. */
export function formatAgo(from: DateLike, now: DateLike = Date.now()): string {
  const start = toDate(from);
  const end = toDate(now);
  if (!start || !end) return missing;
  const seconds = Math.max(0, Math.round((end.getTime() - start.getTime()) / 1000));
  if (seconds < 60) return `${seconds} s ago`;
  const minutes = Math.round(seconds / 60);
  if (minutes < 60) return `${minutes} min ago`;
  return `${Math.round(seconds / 3600)} h ago`;
}

/** The upper-case first letters of the first two words. */
export function initials(name: string | null | undefined): string {
  return (name ?? "")
    .trim()
    .split(/\s+/)
    .filter(Boolean)
    .slice(0, 2)
    .map((word) => [...word][0]!.toUpperCase())
    .join("");
}

/** True when the trimmed, lower-cased filter is empty or is contained in any given value. */
export function matchesFilter(filter: string, ...values: unknown[]): boolean {
  const wanted = filter.trim().toLowerCase();
  if (wanted === "") return true;
  return values.some((v) => v !== null && v !== undefined && String(v).toLowerCase().includes(wanted));
}

function lowerTexts(values: readonly unknown[]): string[] {
  const texts: string[] = [];
  for (const v of values) if (v !== null && v !== undefined) texts.push(String(v).toLowerCase());
  return texts;
}

/**
 * A list's filter as `matchesFilter` has it, for a list of thousands that is filtered at each keystroke:
 * each row's texts (display texts among them: amounts, numerals) are made and lower-cased once for the
 * list, at the first filter typed rather than as the list opens, so that later keystrokes only look for
 * the filter in them. An empty filter gives the rows themselves.
 */
export function listFilter<R>(rows: readonly R[], values: (row: R) => readonly unknown[]): (filter: string) => readonly R[] {
  let texts: string[][] | null = null;
  return (filter) => {
    const wanted = filter.trim().toLowerCase();
    if (wanted === "") return rows;
    texts ??= rows.map((row) => lowerTexts(values(row)));
    const made = texts;
    return rows.filter((_, i) => made[i]!.some((text) => text.includes(wanted)));
  };
}
