import type { EntityRef } from "../../api/common";
import type { ElementStatus, Severity } from "../../api/enums";
import type { CountHealth, Dashboard, GapSummary, Money } from "../../api/overview";

// The dashboard as the page shows it: the service's answer normalised, or
// the partial one built from other reads.

export type CountHealthView = Omit<CountHealth, "statuses"> & { statuses: Record<ElementStatus, number> };

export type GapSummaryView = Omit<GapSummary, "bySeverity"> & { bySeverity: Record<Severity, number> };

export interface DashboardView extends Omit<Dashboard, "counts" | "gaps" | "money"> {
  counts: CountHealthView[] | null;
  gaps: GapSummaryView | null;
  /** One sum per currency: a matter's items in several currencies are never added into one figure. */
  money: Money[] | null;
  /** True only for a dashboard built from other reads. */
  partial: boolean;
}

/** The kinds of record a deadline, task or activity may link to; other links are dropped. */
export const linkKinds: ReadonlySet<string> = new Set([
  "evidence",
  "count",
  "fact",
  "issue",
  "contradiction",
  "witness",
  "person",
  "affidavit",
  "transaction",
  "damage",
  "request",
  "disclosure",
  "production",
  "pleading",
  "authority",
  "folder",
  "suggestion",
  "timeEntry",
  "document",
  "format",
  "report",
  "audit",
]);

export const keptLink = (ref: EntityRef | null | undefined): EntityRef | null => (ref && linkKinds.has(ref.kind) ? ref : null);
