// Days and times of day, as time and billing and the discovery registers
// keep them. A day is a "YYYY-MM-DD" text of the user's own calendar: today
// is the local date, never the UTC one, and a day is shown from its noon so
// that no time zone moves it.

const two = (n: number) => String(n).padStart(2, "0");

/** The local calendar day of a moment. */
export const localDay = (at: Date): string => `${at.getFullYear()}-${two(at.getMonth() + 1)}-${two(at.getDate())}`;

/** Today in the user's time zone. */
export const today = (now: Date = new Date()): string => localDay(now);

export const isDay = (text: string): boolean => /^\d{4}-\d{2}-\d{2}$/.test(text) && !Number.isNaN(Date.parse(`${text}T12:00:00Z`));

/** The day `n` days after (or before) the given day, by the calendar. */
export function addDays(day: string, n: number): string {
  const at = new Date(`${day}T12:00:00Z`);
  at.setUTCDate(at.getUTCDate() + n);
  return at.toISOString().slice(0, 10);
}

/** The local noon of a day. */
const noonOf = (day: string): Date => new Date(`${day}T12:00:00`);

const weekdays = ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"] as const;
const months = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"] as const;

/** "3 Oct": the day and short month, as the toasts say it. */
export function shortDay(day: string): string {
  const at = noonOf(day);
  return `${at.getDate()} ${months[at.getMonth()]}`;
}

/** "3 Oct 2024": the day without its weekday. */
export const plainDay = (day: string): string => `${shortDay(day)} ${noonOf(day).getFullYear()}`;

/** "Thu 3 Oct 2024": weekday, day, short month and year. */
export const longDay = (day: string): string => `${weekdays[noonOf(day).getDay()]} ${plainDay(day)}`;

/** The local moment of a day and an "HH:MM" time, as an ISO text. */
export const localMoment = (day: string, time: string): string => new Date(`${day}T${time}:00`).toISOString();

/** The local "HH:MM" of a moment. */
export function clockTime(iso: string): string {
  const at = new Date(iso);
  return `${two(at.getHours())}:${two(at.getMinutes())}`;
}

/** A time of day in the user's locale, hour and two-digit minute ("9:00 AM"). */
export function timeOfDay(iso: string, locale?: string): string {
  const text = new Intl.DateTimeFormat(locale, { hour: "numeric", minute: "2-digit" }).format(new Date(iso));
  return text.replace(/\u202f/g, " ");
}

const meridiem = / ?(AM|PM|am|pm|a\.m\.|p\.m\.)$/;

/** "{start}–{end}"; when both end in the same AM or PM the first loses it ("9:00–10:30 AM"). */
export function timeRange(startIso: string, endIso: string, locale?: string): string {
  const start = timeOfDay(startIso, locale);
  const end = timeOfDay(endIso, locale);
  const a = meridiem.exec(start);
  const b = meridiem.exec(end);
  const first = a && b && a[1] === b[1] ? start.slice(0, a.index) : start;
  return `${first}–${end}`;
}

/** The days from `from` to `to` in pieces of at most `size` days; the last piece ends at `to`. */
export function splitRange(from: string, to: string, size: number): { from: string; to: string }[] {
  const pieces: { from: string; to: string }[] = [];
  let start = from;
  while (start <= to) {
    const end = addDays(start, size - 1);
    pieces.push({ from: start, to: end < to ? end : to });
    start = addDays(end, 1);
  }
  return pieces;
}
