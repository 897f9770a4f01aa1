import { entryMinutes, rateCentsLimit, roundToUnits } from "../../../api/time-limits";
import { roundedQuotient } from "./rounding";
import { timeTexts } from "./texts";

// Minutes, hours and money of time and billing, in integers: amounts typed
// as decimal text are scaled without ever becoming a floating-point number,
// and fees are whole cents rounded half up.

/** A decision on typed text: the value, or why the text was refused. */
export type Parsed<T> = { ok: true; value: T } | { ok: false; error: string };

const plainNumber = /^(\d+)(?:\.(\d*))?$|^\.(\d+)$/;

/** A plain non-negative decimal text as value ÷ scale, exactly; null for anything else ("1,5", "-2", "1e3", ""). */
function decimal(text: string): { value: bigint; scale: bigint } | null {
  const match = plainNumber.exec(text.trim());
  if (!match) return null;
  const fraction = match[2] ?? match[3] ?? "";
  const scale = 10n ** BigInt(fraction.length);
  return { value: BigInt(match[1] ?? "0") * scale + BigInt(fraction || "0"), scale };
}

/** round(text × factor), half up, in exact integer arithmetic; null when the text is not a plain non-negative number. */
export function scaleDecimal(text: string, factor: number): number | null {
  const parts = decimal(text);
  if (!parts) return null;
  const scaled = (parts.value * BigInt(factor) * 2n + parts.scale) / (2n * parts.scale);
  return scaled > BigInt(Number.MAX_SAFE_INTEGER) ? null : Number(scaled);
}


/** The minutes of typed hours: a plain number above 0 and at most 16, rounded up to six-minute units. */
export function parseHours(text: string): Parsed<number> {
  const parts = decimal(text);
  if (!parts) return { ok: false, error: timeTexts.hoursNotNumber };
  if (parts.value === 0n || parts.value * 60n > BigInt(entryMinutes.max) * parts.scale) return { ok: false, error: timeTexts.hoursOutOfRange };
  return { ok: true, value: roundToUnits(scaleDecimal(text, 60)!) };
}

/** Cents of a typed amount of dollars: a plain number above 0 (and at most `maxCents` when given). */
export function parseMoney(text: string, maxCents?: number): Parsed<number> {
  const cents = scaleDecimal(text.trim().replace(/^\$/, ""), 100);
  if (cents === null) return { ok: false, error: timeTexts.moneyNotNumber };
  if (cents === 0) return { ok: false, error: timeTexts.moneyNotPositive };
  if (maxCents !== undefined && cents > maxCents) return { ok: false, error: timeTexts.moneyTooHigh(maxCents) };
  return { ok: true, value: cents };
}

/** An hourly rate: above $0 and at most $5,000.00. */
export const parseRate = (text: string): Parsed<number> => parseMoney(text, rateCentsLimit);

/** The fee of minutes at an hourly rate: round(minutes × rateCents ÷ 60) cents. */
export const feeCents = (minutes: number, rateCents: number): number => roundedQuotient(minutes, rateCents, 60);

/** The fee of an entry: billable with a rate, else 0. */
export function entryFee(entry: { minutes: number; billable: boolean; rateCents: number | null }): number {
  return entry.billable && entry.rateCents !== null ? feeCents(entry.minutes, entry.rateCents) : 0;
}

/** Hours in hundredths: minutes ÷ 60 rounded to two decimals (LEDES units). */
export const hundredthsOfHours = (minutes: number): number => roundedQuotient(minutes, 100, 60);

/** The total of units in hundredths at a rate: round(units × rateCents). */
export const unitsTotalCents = (hundredths: number, rateCents: number): number => roundedQuotient(hundredths, rateCents, 100);

const grouping = new Intl.NumberFormat("en-US", { maximumFractionDigits: 0 });

/** Dollars of cents with two decimals and no grouping: "1234.50". */
export function formatDollars(cents: number): string {
  const sign = cents < 0 ? "-" : "";
  const size = Math.abs(cents);
  return `${sign}${Math.floor(size / 100)}.${String(size % 100).padStart(2, "0")}`;
}

/** "$" and dollars with en-US grouping and two decimals: "$1,234.50". */
export function formatMoney(cents: number): string {
  const sign = cents < 0 ? "-" : "";
  const size = Math.abs(cents);
  return `${sign}$${grouping.format(Math.floor(size / 100))}.${String(size % 100).padStart(2, "0")}`;
}

/** "$" and whole dollars: the rate column. */
export const formatWholeDollars = (cents: number): string => `$${grouping.format(Math.round(cents / 100))}`;
