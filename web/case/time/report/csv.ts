import { clockTime } from "../../../api/days";
import type { Expense } from "../../../api/time";
import { csvNeutralised, csvQuoted } from "../../../shell/csv";
import { formatHours } from "../shared/clock";
import type { TimeRecord } from "../shared/model";
import { feeCents, formatDollars } from "../shared/units";
import type { BillingMatter } from "./ledes";

// The CSV file of a range's time and expenses. A text cell that a
// spreadsheet would read as a formula is prefixed with an apostrophe;
// cells that are plain numbers stay numbers.

type Cell = string | null | undefined;

const plainNumber = /^[+-]?\d+(\.\d+)?$/;

/** One cell: empty for null, neutralised when it could start a formula, quoted when it holds a quote, comma or line break. */
export function csvCell(value: Cell): string {
  if (value === null || value === undefined) return "";
  return csvQuoted(plainNumber.test(value) ? value : csvNeutralised(value));
}

const row = (cells: readonly Cell[]) => cells.map(csvCell).join(",");
const yesNo = (value: boolean) => (value ? "yes" : "no");

export const timeCsvHeader = ["Date", "Matter", "Case number", "Person", "Start", "End", "Hours", "Rate", "Amount", "Billable", "Narrative", "Status", "Source", "Task code", "Activity code", "Relates to"];
export const expenseCsvHeader = ["Date", "Matter", "Case number", "Person", "Amount", "Billable", "Description", "Expense code", "Billed"];

const statusWord = (status: string) => (status === "DRAFT" ? "captured" : status === "EXPORTED" ? "billed" : "approved");

export function buildTimeCsv(matter: BillingMatter, entries: readonly TimeRecord[], expenses: readonly Expense[]): string {
  const rows = [row(timeCsvHeader)];
  for (const e of entries) {
    if (e.status === "RUNNING") continue;
    const untimed = e.source === "MANUAL" && !e.endedAt;
    rows.push(
      row([
        e.day,
        matter.name,
        matter.caseNumber,
        e.userName,
        untimed ? null : clockTime(e.startedAt),
        e.endedAt ? clockTime(e.endedAt) : null,
        formatHours(e.minutes),
        e.rateCents === null ? null : formatDollars(e.rateCents),
        e.rateCents === null ? null : formatDollars(feeCents(e.minutes, e.rateCents)),
        yesNo(e.billable),
        e.narrative,
        statusWord(e.status),
        e.source === "MANUAL" ? "timer" : "recorded as worked",
        e.taskCode,
        e.activityCode,
        e.relatesTo?.label,
      ]),
    );
  }
  if (expenses.length > 0) {
    rows.push(row([]), row(["Expenses"]), row(expenseCsvHeader));
    for (const x of expenses) {
      rows.push(row([x.day, matter.name, matter.caseNumber, x.userName, formatDollars(x.amountCents), yesNo(x.billable), x.description, x.code, x.status === "EXPORTED" ? "yes" : null]));
    }
  }
  return rows.join("\n");
}
