import type { UserRole } from "../../../api/enums";
import type { Expense } from "../../../api/time";
import { formatDollars, hundredthsOfHours, unitsTotalCents } from "../shared/units";

// The LEDES 1998B invoice file that sample mode writes itself (the live
// service makes its own): 24 "|"-joined fields a line, every line ending in
// "[]" and CRLF. "[]" ends a record, so no field may hold one, however it
// is nested, nor a "|" or a line break.

export interface BillingMatter {
  id: string;
  name: string;
  caseNumber: string | null;
}

export interface LedesEntry {
  userId: string;
  userName: string;
  userRole: UserRole;
  day: string;
  minutes: number;
  narrative: string;
  status: string;
  billable: boolean;
  rateCents: number | null;
  taskCode: string | null;
  activityCode: string | null;
}

export const ledesFields = [
  "INVOICE_DATE",
  "INVOICE_NUMBER",
  "CLIENT_ID",
  "LAW_FIRM_MATTER_ID",
  "INVOICE_TOTAL",
  "BILLING_START_DATE",
  "BILLING_END_DATE",
  "INVOICE_DESCRIPTION",
  "LINE_ITEM_NUMBER",
  "EXP/FEE/INV_ADJ_TYPE",
  "LINE_ITEM_NUMBER_OF_UNITS",
  "LINE_ITEM_ADJUSTMENT_AMOUNT",
  "LINE_ITEM_TOTAL",
  "LINE_ITEM_DATE",
  "LINE_ITEM_TASK_CODE",
  "LINE_ITEM_EXPENSE_CODE",
  "LINE_ITEM_ACTIVITY_CODE",
  "TIMEKEEPER_ID",
  "LINE_ITEM_DESCRIPTION",
  "LAW_FIRM_ID",
  "LINE_ITEM_UNIT_COST",
  "TIMEKEEPER_NAME",
  "TIMEKEEPER_CLASSIFICATION",
  "CLIENT_MATTER_ID",
] as const;

type Field = (typeof ledesFields)[number];

/** The longest text of the fields that have a limit, in characters. */
const limits: Partial<Record<Field, number>> = {
  INVOICE_NUMBER: 20,
  LAW_FIRM_MATTER_ID: 20,
  INVOICE_DESCRIPTION: 2000,
  LINE_ITEM_DESCRIPTION: 2000,
  TIMEKEEPER_ID: 8,
  TIMEKEEPER_NAME: 30,
};

const classifications: Partial<Record<UserRole, string>> = { LEAD_ATTORNEY: "PT", ATTORNEY: "AS", PARALEGAL: "LA" };

/**
 * A field's text made safe for the file: "[]" removed until none remains,
 * each run of "|", CR, LF and tabs made one blank, runs of blanks collapsed,
 * trimmed, and cut to `max` characters.
 */
export function cleanField(value: string, max?: number): string {
  let text = value;
  while (text.includes("[]")) text = text.replaceAll("[]", "");
  text = text.replace(/[|\r\n\t]+/g, " ").replace(/ {2,}/g, " ").trim();
  return max === undefined ? text : [...text].slice(0, max).join("").trimEnd();
}

/** "Last, First Middle"; a one-word name unchanged. */
export function timekeeperName(name: string): string {
  const words = name.trim().split(/\s+/).filter(Boolean);
  return words.length < 2 ? words.join("") : `${words.at(-1)}, ${words.slice(0, -1).join(" ")}`;
}

const compactDay = (day: string) => day.replaceAll("-", "");
const lastEight = (id: string) => [...id].slice(-8).join("");

type Line = Pick<Record<Field, string>, Exclude<Field, "INVOICE_DATE" | "INVOICE_NUMBER" | "CLIENT_ID" | "LAW_FIRM_MATTER_ID" | "INVOICE_TOTAL" | "BILLING_START_DATE" | "BILLING_END_DATE" | "INVOICE_DESCRIPTION" | "LINE_ITEM_NUMBER">> & {
  day: string;
  cents: number;
};

const byDay = <T extends { day: string }>(lines: T[]): T[] => lines.map((line, i) => ({ line, i })).sort((a, b) => a.line.day.localeCompare(b.line.day) || a.i - b.i).map((x) => x.line);

function feeLines(entries: readonly LedesEntry[]): Line[] {
  return entries
    .filter((e) => e.billable && e.minutes > 0 && (e.status === "APPROVED" || e.status === "EXPORTED") && (e.rateCents ?? 0) > 0)
    .map((e) => {
      const units = hundredthsOfHours(e.minutes);
      const cents = unitsTotalCents(units, e.rateCents!);
      return {
        day: e.day,
        cents,
        "EXP/FEE/INV_ADJ_TYPE": "F",
        LINE_ITEM_NUMBER_OF_UNITS: formatDollars(units),
        LINE_ITEM_ADJUSTMENT_AMOUNT: "0",
        LINE_ITEM_TOTAL: formatDollars(cents),
        LINE_ITEM_DATE: compactDay(e.day),
        LINE_ITEM_TASK_CODE: e.taskCode ?? "",
        LINE_ITEM_EXPENSE_CODE: "",
        LINE_ITEM_ACTIVITY_CODE: e.activityCode ?? "",
        TIMEKEEPER_ID: lastEight(e.userId),
        LINE_ITEM_DESCRIPTION: e.narrative,
        LAW_FIRM_ID: "",
        LINE_ITEM_UNIT_COST: formatDollars(e.rateCents!),
        TIMEKEEPER_NAME: timekeeperName(e.userName),
        TIMEKEEPER_CLASSIFICATION: classifications[e.userRole] ?? "OT",
        CLIENT_MATTER_ID: "",
      };
    });
}

function expenseLines(expenses: readonly Expense[]): Line[] {
  return expenses
    .filter((x) => x.billable && x.amountCents > 0)
    .map((x) => ({
      day: x.day,
      cents: x.amountCents,
      "EXP/FEE/INV_ADJ_TYPE": "E",
      LINE_ITEM_NUMBER_OF_UNITS: "1",
      LINE_ITEM_ADJUSTMENT_AMOUNT: "0",
      LINE_ITEM_TOTAL: formatDollars(x.amountCents),
      LINE_ITEM_DATE: compactDay(x.day),
      LINE_ITEM_TASK_CODE: "",
      LINE_ITEM_EXPENSE_CODE: x.code ?? "",
      LINE_ITEM_ACTIVITY_CODE: "",
      TIMEKEEPER_ID: lastEight(x.userId),
      LINE_ITEM_DESCRIPTION: x.description,
      LAW_FIRM_ID: "",
      LINE_ITEM_UNIT_COST: formatDollars(x.amountCents),
      TIMEKEEPER_NAME: timekeeperName(x.userName),
      TIMEKEEPER_CLASSIFICATION: "OT",
      CLIENT_MATTER_ID: "",
    }));
}

const record = (values: readonly string[]) => `${values.join("|")}[]\r\n`;

/** The LEDES 1998B file of a range: fee lines, then expense lines, each by day; every line ends in CRLF. */
export function buildLedes(matter: BillingMatter, entries: readonly LedesEntry[], expenses: readonly Expense[], from: string, to: string): string {
  const lines = [...byDay(feeLines(entries)), ...byDay(expenseLines(expenses))];
  const invoice = {
    INVOICE_DATE: compactDay(to),
    INVOICE_NUMBER: `${compactDay(from).slice(0, 6)}-${lastEight(matter.id)}`,
    CLIENT_ID: "CLIENT",
    LAW_FIRM_MATTER_ID: matter.caseNumber ?? "",
    INVOICE_TOTAL: formatDollars(lines.reduce((sum, line) => sum + line.cents, 0)),
    BILLING_START_DATE: compactDay(from),
    BILLING_END_DATE: compactDay(to),
    INVOICE_DESCRIPTION: `Professional services: ${matter.name}`,
  };
  const rows = lines.map((line, i) => {
    const values: Record<Field, string> = { ...invoice, ...line, LINE_ITEM_NUMBER: String(i + 1) };
    return record(ledesFields.map((field) => cleanField(values[field], limits[field])));
  });
  return `LEDES1998B[]\r\n${record(ledesFields)}${rows.join("")}`;
}
