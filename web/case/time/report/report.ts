import type { Expense } from "../../../api/time";
import { activityCodes, codeLabel } from "../shared/codes";
import { roleText } from "../shared/display";
import type { TimeRecord } from "../shared/model";
import { timeTexts } from "../shared/texts";
import { entryFee } from "../shared/units";

// The report's figures and its totals by person and by activity. Entries
// that are still running count nowhere.

export interface TotalsRow {
  key: string;
  label: string;
  sub: string;
  minutes: number;
  /** Billable minutes. */
  billable: number;
  /** Fees in cents. */
  cents: number;
}

export interface ReportFigures {
  minutes: number;
  billableMinutes: number;
  feeCents: number;
  expenseCents: number;
  awaiting: number;
  entries: number;
}

const done = (entries: readonly TimeRecord[]) => entries.filter((e) => e.status !== "RUNNING");

export function reportFigures(entries: readonly TimeRecord[], expenses: readonly Expense[]): ReportFigures {
  const kept = done(entries);
  return {
    minutes: kept.reduce((sum, e) => sum + e.minutes, 0),
    billableMinutes: kept.filter((e) => e.billable).reduce((sum, e) => sum + e.minutes, 0),
    feeCents: kept.reduce((sum, e) => sum + entryFee(e), 0),
    expenseCents: expenses.filter((x) => x.billable).reduce((sum, x) => sum + x.amountCents, 0),
    awaiting: kept.filter((e) => e.status === "DRAFT").length,
    entries: kept.length,
  };
}

/** Sums per group in order of first appearance, then most hours first (equal hours keep that order). */
function totals(entries: readonly TimeRecord[], group: (e: TimeRecord) => Omit<TotalsRow, "minutes" | "billable" | "cents">): TotalsRow[] {
  const rows = new Map<string, TotalsRow>();
  for (const e of done(entries)) {
    const head = group(e);
    const row = rows.get(head.key) ?? { ...head, minutes: 0, billable: 0, cents: 0 };
    row.minutes += e.minutes;
    if (e.billable) row.billable += e.minutes;
    row.cents += entryFee(e);
    rows.set(head.key, row);
  }
  return [...rows.values()].map((row, i) => ({ row, i })).sort((a, b) => b.row.minutes - a.row.minutes || a.i - b.i).map((x) => x.row);
}

export const totalsByPerson = (entries: readonly TimeRecord[]): TotalsRow[] => totals(entries, (e) => ({ key: e.userId, label: e.userName, sub: roleText(e.userRole) }));

export const totalsByActivity = (entries: readonly TimeRecord[]): TotalsRow[] =>
  totals(entries, (e) => ({ key: e.activityCode ?? "", label: e.activityCode ? codeLabel(activityCodes, e.activityCode) : timeTexts.noActivityCode, sub: "" }));
