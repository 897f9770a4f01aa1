import type { Seat } from "./enums";

// What a firm's seats cost and what AI allowance they bring: the service's
// prices, shown by the firm pane and counted by the sample backend alike.

/** Monthly price of a seat, in cents. */
export const seatCents: Readonly<Record<Seat, number>> = { ATTORNEY: 49_500, PARALEGAL: 19_900 };

/** Monthly AI allowance a seat brings, in model tokens. */
export const seatTokens: Readonly<Record<Seat, number>> = { ATTORNEY: 4_000_000, PARALEGAL: 1_500_000 };

/** The seat a role takes: attorneys and lead attorneys an attorney seat, paralegals a paralegal seat, others none. */
export function seatOfRole(role: string): Seat | null {
  if (role === "LEAD_ATTORNEY" || role === "ATTORNEY") return "ATTORNEY";
  if (role === "PARALEGAL") return "PARALEGAL";
  return null;
}
