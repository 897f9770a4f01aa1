import type { Seat } from "../../api/enums";
import { seatCents, seatOfRole } from "../../api/seats";

// The firm and AI panes' decisions: role and seat labels, prices, the invite
// address rule, the usage share and its meter, and the period's last day.

export const firmRoles = ["LEAD_ATTORNEY", "ATTORNEY", "PARALEGAL", "ADMINISTRATOR"] as const;
export type FirmRole = (typeof firmRoles)[number];

export const roleLabels: Readonly<Record<string, string>> = {
  LEAD_ATTORNEY: "Lead attorney",
  ATTORNEY: "Attorney",
  PARALEGAL: "Paralegal",
  ADMINISTRATOR: "Administrator",
  EXPERT: "Expert",
  CLIENT: "Client",
  WITNESS: "Witness",
};

export const roleLabel = (role: string): string => roleLabels[role] ?? role;

/** Only the four firm roles can be changed. */
export const isFirmRole = (role: string): role is FirmRole => (firmRoles as readonly string[]).includes(role);

const dollarFormat = new Intl.NumberFormat("en-US", { maximumFractionDigits: 0 });

/** "$" and whole dollars with en-US grouping: 49,500 cents is "$495". */
export const dollars = (cents: number): string => `$${dollarFormat.format(Math.round(cents / 100))}`;

const seatNames: Readonly<Record<Seat, string>> = { ATTORNEY: "Attorney", PARALEGAL: "Paralegal" };

/** "Attorney seat · $495/month", "Paralegal seat · $199/month", or "No seat · free". */
export function seatText(role: string): string {
  const seat = seatOfRole(role);
  return seat ? `${seatNames[seat]} seat · ${dollars(seatCents[seat])}/month` : "No seat · free";
}

/** A seat as lists show it: "Attorney", "Paralegal" or "Free". */
export const seatLabel = (seat: Seat | null): string => (seat ? seatNames[seat] : "Free");

/** "{n} × $495 = {total}". */
export const seatLine = (count: number, cents: number): string => `${count} × ${dollars(cents)} = ${dollars(count * cents)}`;

/** Blanks and at signs may not appear in the parts of the address: local@domain.tld, each part non-empty. */
const emailForm = /^[^\s@]+@[^\s@]+\.[^\s@]+$/u;
export const isInviteEmail = (email: string): boolean => emailForm.test(email.trim());

/** The share of the allowance used, capped at 1; 0 without an allowance. */
export function usageShare(used: number, allowance: number): number {
  if (!(allowance > 0)) return 0;
  return Math.min(1, Math.max(0, used / allowance));
}

/** The meter's colour: red above 0.9, amber above 0.7, else green. */
export function meterTone(share: number): "red" | "amber" | "green" {
  if (share > 0.9) return "red";
  if (share > 0.7) return "amber";
  return "green";
}

/** A person's share of all persons' tokens, in whole percent; 0 when nobody used any. */
export function personPercent(tokens: number, total: number): number {
  return total > 0 ? Math.round((tokens / total) * 100) : 0;
}

const dayMs = 86_400_000;

/** The period's last day: one day before its (exclusive) end. */
export const periodLastDay = (periodEnd: string): Date => new Date(Date.parse(periodEnd) - dayMs);
