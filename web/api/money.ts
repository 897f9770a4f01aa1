import { missing } from "./missing";

// Money as the chronology keeps it and the sample's reports write it: exact
// decimal texts and integer cents, never floating-point numbers. Typed
// amounts are checked and written with two decimals; sums are kept per
// currency.

const number = /^-?\d+(\.\d+)?$/;

/** A service amount without the trailing zeros past the second decimal: 1200.5000 reads 1200.50, 1200.1250 reads 1200.125. */
export function serviceAmount(amount: string | null): string | null {
  if (amount === null || !number.test(amount) || !amount.includes(".")) return amount;
  const [whole, decimals = ""] = amount.split(".");
  const kept = decimals.slice(0, 2) + decimals.slice(2).replace(/0+$/, "");
  return `${whole}.${kept}`;
}

/** A typed amount: null when empty, undefined when it is not an amount, else the amount with two decimals. */
export function parseAmount(typed: string): string | null | undefined {
  const text = typed.replace(/[$,\s]/g, "");
  if (text === "") return null;
  const match = /^(-?)(\d+)(?:\.(\d{1,2}))?$/.exec(text);
  if (!match) return undefined;
  const [, sign, whole, decimals = ""] = match;
  return `${sign}${whole!.replace(/^0+(?=\d)/, "")}.${decimals.padEnd(2, "0")}`;
}

const two = BigInt(2);
const hundred = BigInt(100);
const ten = BigInt(10);

/** a / b rounded to the nearest integer, halves upward (towards positive infinity); b > 0. */
export function roundHalfUp(a: bigint, b: bigint): bigint {
  const n = two * a + b;
  const d = two * b;
  const q = n / d;
  return n % d !== BigInt(0) && n < BigInt(0) ? q - BigInt(1) : q;
}

/** An exact decimal text as a fraction numerator / 10^scale; null when it is not a decimal number. */
export function decimalParts(text: string): { numerator: bigint; scale: number } | null {
  if (!number.test(text)) return null;
  const negative = text.startsWith("-");
  const [whole, decimals = ""] = (negative ? text.slice(1) : text).split(".");
  const digits = BigInt(whole! + decimals);
  return { numerator: negative ? -digits : digits, scale: decimals.length };
}

// An amount of at most two decimals and thirteen digits before them is a whole number of cents that a
// double holds exactly: it is read without big integers, which a list of thousands of lines would
// otherwise make (and leave to the collector) at each opening.
const plainAmount = /^(-?)(\d{1,13})(?:\.(\d{1,2}))?$/;

/** The amount in cents, rounded half up; an empty amount (or one that is not a number) counts 0. */
export function toCents(amount: string | null | undefined): number {
  const plain = amount ? plainAmount.exec(amount) : null;
  if (plain) {
    const cents = Number(plain[2]) * 100 + Number((plain[3] ?? "").padEnd(2, "0"));
    // "-0.00" is no money at all, not a negative zero
    return plain[1] && cents !== 0 ? -cents : cents;
  }
  const parts = amount ? decimalParts(amount) : null;
  if (!parts) return 0;
  return Number(roundHalfUp(parts.numerator * hundred, ten ** BigInt(parts.scale)));
}

/** Cents times a factor such as 3 or 1.5, rounded half up. */
export function scaleCents(cents: number, factor: number): number {
  const parts = decimalParts(String(factor));
  if (!parts) return Math.round(cents * factor);
  return Number(roundHalfUp(BigInt(cents) * parts.numerator, ten ** BigInt(parts.scale)));
}

/** Cents as a decimal text with two decimals: -123456 reads "-1234.56". */
export function centsText(cents: number): string {
  const size = Math.abs(cents);
  const whole = Math.floor(size / 100);
  const rest = String(size % 100).padStart(2, "0");
  return `${cents < 0 ? "-" : ""}${whole}.${rest}`;
}

const grouped = (whole: string) => whole.replace(/\B(?=(\d{3})+(?!\d))/g, ",");

/** "—" when empty; US dollars as "$1,200.00"; another currency as "1,200.00 EUR"; a text that is not a number as it is. */
export function formatMoney(amount: string | null | undefined, currency: string | null = "USD"): string {
  if (amount === null || amount === undefined || amount === "") return missing;
  if (!number.test(amount)) return amount;
  const negative = amount.startsWith("-");
  const [whole, decimals = ""] = (negative ? amount.slice(1) : amount).split(".");
  const digits = `${grouped(whole!.replace(/^0+(?=\d)/, ""))}.${decimals.padEnd(2, "0")}`;
  const code = (currency || "USD").toUpperCase();
  const sign = negative && /[1-9]/.test(whole! + decimals) ? "-" : "";
  return code === "USD" ? `${sign}$${digits}` : `${sign}${digits} ${code}`;
}

export const formatCents = (cents: number, currency: string | null = "USD"): string => formatMoney(centsText(cents), currency);

/** Cents per currency (a missing currency counts as US dollars), in the order the currencies first appear. */
export function sumByCurrency(items: readonly { amount: string | null; currency: string | null }[]): Map<string, number> {
  const sums = new Map<string, number>();
  for (const item of items) {
    if (!item.amount) continue;
    const code = (item.currency || "USD").toUpperCase();
    sums.set(code, (sums.get(code) ?? 0) + toCents(item.amount));
  }
  return sums;
}

/** Each currency's sum, joined by " + "; "$0.00" when there is none. */
export function formatSums(sums: ReadonlyMap<string, number>): string {
  if (sums.size === 0) return formatCents(0);
  return [...sums].map(([code, cents]) => formatCents(cents, code)).join(" + ");
}
