import { toRoman } from "../../../api/count-numerals";
import type { FactDetailView } from "../data/model";

// How facts read on screen.

const usd = new Intl.NumberFormat("en-US", { style: "currency", currency: "USD" });

/** A fact's amount in US dollars ("$12,500.00"), whatever its currency field says; empty without one. */
export function factAmount(amount: string | null): string {
  if (!amount) return "";
  // a decimal text is formatted exactly, never through a floating-point number
  return usd.format(amount as `${number}`);
}

export const countNumerals = (counts: readonly number[]): string => counts.map(toRoman).join(", ");

/** What deleting a fact takes with it, as the confirmation lists it. */
export function deleteCounts(fact: Pick<FactDetailView, "evidenceLinks" | "witnesses" | "elementIds" | "gaps">) {
  return {
    documents: fact.evidenceLinks.length,
    witnesses: fact.witnesses.length,
    elements: fact.elementIds.length,
    gaps: fact.gaps.length,
  };
}

/** The sheets of the facts views: none, or one at a time. */
export type FactSheetState = null | { kind: "add" } | { kind: "edit" | "evidence" | "witness" | "delete"; id: string };
