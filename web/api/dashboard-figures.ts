import type { EntityRef } from "./common";
import type { HealthBand } from "./enums";
import type { ActivityItem, Money } from "./overview";
import type { AuditEvent } from "./reports";

// How the overview's figures are made, the same for the sample backend's
// dashboard and for the one the page builds from other reads when the
// service has none: the colour bands, which audit actions are only reads,
// the activity window counted by UTC day, and money summed in whole cents
// from the service's decimal texts.

export const dayMs = 86_400_000;

/** The days of activity the overview shows. */
export const activityDays = 14;

/** At most this many recent activities are listed. */
export const recentActivityLimit = 7;

/** null is "empty"; at least 0.8 green; at least 0.45 amber; below that red. */
export function bandOf(ratio: number | null): HealthBand {
  if (ratio === null) return "empty";
  if (ratio >= 0.8) return "green";
  if (ratio >= 0.45) return "amber";
  return "red";
}

/** The mean of the ratios that are known; null when none is. */
export function meanRatio(ratios: readonly (number | null)[]): number | null {
  const known = ratios.filter((r): r is number => r !== null);
  return known.length === 0 ? null : known.reduce((a, b) => a + b, 0) / known.length;
}

/** numerator ÷ denominator, null when there is nothing to divide by. */
export const ratioOf = (numerator: number, denominator: number): number | null => (denominator > 0 ? numerator / denominator : null);

const readEndings = /(^|[._])(list|view|read|open|search|download|preview|login|sign_in|signin)$/i;

/** An action that only looked at something (a list, a view, a download, a sign-in): left out of the activity. */
export const isReadAction = (action: string): boolean => readEndings.test(action);

/** "Jane <j@x>" is "Jane"; a label with nothing outside the angle brackets stays as it is. */
export function actorName(label: string): string {
  const name = label.replace(/<[^<>]*>\s*$/, "").trim();
  return name === "" ? label : name;
}

/** Today's 00:00 UTC minus n − 1 days, in milliseconds. */
export function activityWindowStart(now: number, days: number): number {
  const today = new Date(now);
  return Date.UTC(today.getUTCFullYear(), today.getUTCMonth(), today.getUTCDate()) - (days - 1) * dayMs;
}

/** "YYYY-MM-DD" of a time, in UTC. */
export const utcDay = (ms: number): string => new Date(ms).toISOString().slice(0, 10);

export interface Activity {
  days: number[];
  total: number;
  recent: ActivityItem[];
}

const auditLink = (event: AuditEvent): EntityRef | null =>
  event.entityType === "Evidence" && event.entityId !== null ? { kind: "evidence", id: event.entityId, label: event.entityId } : null;

/**
 * The activity of `days` UTC days ending today, from audit events (newest
 * first): reads are left out; each event in the window adds one to its day.
 */
export function auditActivity(events: readonly AuditEvent[], now: number, days: number = activityDays): Activity {
  const start = activityWindowStart(now, days);
  const counts = Array.from({ length: days }, () => 0);
  const kept = events.filter((e) => !isReadAction(e.action));
  for (const event of kept) {
    const index = Math.floor((Date.parse(event.at) - start) / dayMs);
    if (index >= 0 && index < days) counts[index]! += 1;
  }
  const recent = kept.slice(0, recentActivityLimit).map(
    (e): ActivityItem => ({ id: e.id, at: e.at, actorLabel: actorName(e.actorLabel), action: e.action, entityLabel: null, link: auditLink(e) }),
  );
  return { days: counts, total: counts.reduce((a, b) => a + b, 0), recent };
}

/** No activity over the window. */
export const emptyActivity = (days: number = activityDays): Activity => ({ days: Array.from({ length: days }, () => 0), total: 0, recent: [] });

const decimalPattern = /^(-?)(\d+)(?:\.(\d+))?$/;

/**
 * An exact decimal text in whole cents, rounded half away from zero at the
 * third decimal; null for a text that is not a decimal number. Worked in
 * integers, so no amount is ever a floating-point approximation.
 */
export function centsOf(amount: string): bigint | null {
  const match = decimalPattern.exec(amount.trim());
  if (!match) return null;
  const [, sign, whole, fraction = ""] = match;
  const padded = (fraction + "000").slice(0, 3);
  let cents = BigInt(whole!) * 100n + BigInt(padded.slice(0, 2));
  if (Number(padded[2]) >= 5) cents += 1n;
  return sign === "-" ? -cents : cents;
}

/** Whole cents written with two decimals: 123450n is "1234.50". */
export function centsText(cents: bigint): string {
  const negative = cents < 0n;
  const abs = negative ? -cents : cents;
  const fraction = String(abs % 100n).padStart(2, "0");
  return `${negative ? "-" : ""}${abs / 100n}.${fraction}`;
}

/** A damages item as money is summed: its claimed amount, its currency and whether it is documented. */
export interface MoneyItem {
  amountClaimed: string | null;
  currency: string;
  documented: boolean;
}

/**
 * Claimed and documented sums, one per currency in the order the currencies
 * first appear; an amount is never added into another currency's sum. With
 * no items, one zero sum in `fallbackCurrency`.
 */
export function moneyByCurrency(items: readonly MoneyItem[], fallbackCurrency = "USD"): Money[] {
  const sums = new Map<string, { claimed: bigint; documented: bigint; items: number; documentedItems: number }>();
  for (const item of items) {
    const sum = sums.get(item.currency) ?? { claimed: 0n, documented: 0n, items: 0, documentedItems: 0 };
    const cents = item.amountClaimed === null ? 0n : (centsOf(item.amountClaimed) ?? 0n);
    sum.claimed += cents;
    sum.items += 1;
    if (item.documented) {
      sum.documented += cents;
      sum.documentedItems += 1;
    }
    sums.set(item.currency, sum);
  }
  if (sums.size === 0) return [{ currency: fallbackCurrency, claimed: "0.00", documented: "0.00", items: 0, documentedItems: 0 }];
  return [...sums].map(([currency, s]) => ({
    currency,
    claimed: centsText(s.claimed),
    documented: centsText(s.documented),
    items: s.items,
    documentedItems: s.documentedItems,
  }));
}
