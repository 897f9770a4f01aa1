import { centsOf, dayMs } from "../../api/dashboard-figures";
import { missing } from "../../shell/kit/format";

// The overview's display rules: percentages, readable audit actions,
// whole-day counts and money in whole units.

/** "{rounded ratio × 100}%", "—" for null. */
export const percentText = (ratio: number | null): string => (ratio === null ? missing : `${Math.round(ratio * 100)}%`);

/** An audit action made readable: "ai.suggestion.create" is "AI suggestion create", "user_login" "User login". */
export function actionText(action: string): string {
  const spaced = action.replace(/^ai\./, "AI ").replace(/[._]/g, " ");
  return spaced.charAt(0).toUpperCase() + spaced.slice(1);
}

/** Whole days from one day to another (both "YYYY-MM-DD" or ISO times; only the day counts). */
export const daysBetween = (from: string, to: string): number =>
  Math.floor((Date.parse(`${to.slice(0, 10)}T00:00:00Z`) - Date.parse(`${from.slice(0, 10)}T00:00:00Z`)) / dayMs);

/** The days from one "YYYY-MM-DD" to another fall within a week ahead. */
export const withinWeek = (day: string, today: string): boolean => {
  const n = daysBetween(today, day);
  return n >= 0 && n <= 7;
};

/**
 * An exact decimal amount as currency in whole units, in the user's locale:
 * "1333.99" USD is "$1,334". Rounded in whole cents, so no fraction is lost
 * before the last step.
 */
export function moneyText(amount: string, currency: string, locale?: string): string {
  const cents = centsOf(amount);
  if (cents === null) return missing;
  const units = cents < 0n ? -((-cents + 50n) / 100n) : (cents + 50n) / 100n;
  try {
    return new Intl.NumberFormat(locale, { style: "currency", currency, maximumFractionDigits: 0, minimumFractionDigits: 0 }).format(units);
  } catch {
    // A currency code the locale data does not know: the figure with the code beside it.
    return `${new Intl.NumberFormat(locale, { maximumFractionDigits: 0 }).format(units)} ${currency}`;
  }
}
