import { shortDay } from "../../../api/days";
import type { ExpenseStatus, TimeEntryStatus } from "../../../api/enums";
import type { Tone } from "../../../shell/kit/labels";

// The texts of the time section, in one place.

const plural = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

export const timeTexts = {
  section: "Time",
  tabs: { day: "Day", expenses: "Expenses", report: "Report", rates: "Rates" },
  none: "None",
  noMatches: "No matches",
  selected: (n: number) => `${n} selected`,
  opening: "Opening…",
  notFound: "Not found",
  cantOpen: "Can’t open this entry",
  openInNewWindow: "Open in New Window",

  // typed numbers
  hoursNotNumber: "Type the hours as a plain number, such as 1.5.",
  hoursOutOfRange: "Hours are above 0 and at most 16.",
  moneyNotNumber: "Type the amount as a plain number, such as 1234.50.",
  moneyNotPositive: "The amount is above 0.",
  moneyTooHigh: (maxCents: number) => `At most $${(maxCents / 100).toLocaleString("en-US")}.00.`,
  dayFormat: "A date is YYYY-MM-DD.",
  timeFormat: "A time is HH:MM.",

  // toasts
  added: (hours: string, day: string) => `Added ${hours} h on ${shortDay(day)}`,
  edited: "Edited time entry",
  deleted: (hours: string, day: string) => `Deleted ${hours} h on ${shortDay(day)}`,
  approved: (n: number, day: string) => `Approved ${plural(n, "entry", "entries")} for ${shortDay(day)}`,
  unapproved: (n: number) => `Unapproved ${plural(n, "entry", "entries")}`,
  markedBillable: (billable: boolean) => (billable ? "Marked billable" : "Marked not billable"),
  timerStarted: "Timer started",
  timerStopped: "Timer stopped",
  timerDefault: "Timer",
  addedExpense: (description: string) => `Added expense ${description}`,
  editedExpense: "Edited expense",
  deletedExpense: "Deleted expense",
  setRate: "Set rate",
  changedRate: "Changed rate",
  removedRate: "Removed rate",

  // timer control
  timerPlaceholder: "Timer",
  timerName: "What the timer is for",
  start: "Start",
  stop: "Stop",
  anotherCase: "Another case",

  // day tab
  previousDay: "Previous day",
  nextDay: "Next day",
  todayButton: "Today",
  dayField: "Day",
  everyone: "Everyone",
  person: "Person",
  addEntry: "Add entry",
  gridTitle: (day: string) => `Time for ${day}`,
  noTime: "No time for this day",
  entriesStatus: (n: number, hours: string) => `${plural(n, "entry", "entries")} · ${hours} h`,
  approveDay: (n: number) => (n > 0 ? `Approve day (${n})` : "Approve day"),
  billableTotal: (hours: string) => `Billable ${hours} h`,
  approve: (n: number) => (n === 1 ? "Approve" : `Approve ${n}`),
  unapprove: (n: number) => (n === 1 ? "Unapprove" : `Unapprove ${n}`),
  edit: "Edit…",
  delete: "Delete…",
  copyActivity: "Copy Activity",
  itemTitle: (hours: string, userName: string) => `${hours} h · ${userName}`,

  // entry sheet and detail
  addTitle: "Add Time Entry",
  editTitle: "Edit Time Entry",
  add: "Add",
  save: "Save",
  activity: "Activity",
  date: "Date",
  startField: "Start",
  hours: "Hours",
  hoursHint: "Rounded up to six-minute units.",
  taskCode: "Task code",
  activityCode: "Activity code",
  relatesTo: "Relates to",
  nothingInParticular: "Nothing in particular",
  billing: "Billing",
  billable: "Billable",
  notBillable: "Not billable",
  since: (start: string) => `Since ${start}`,
  time: "Time",
  duration: "Duration",
  rate: "Rate",
  amount: "Amount",
  task: "Task",
  source: "Source",
  approvedLabel: "Approved",
  billed: "Billed",
  capturedFrom: "Captured from",
  noRate: "No rate",
  perHour: (money: string, draft: boolean) => `${money}/h${draft ? " (current)" : ""}`,
  deleteTitle: (hours: string, day: string) => `Delete ${hours} h on ${day}?`,
  deleteConfirm: "Delete",
  approveButton: "Approve",
  unapproveButton: "Unapprove",
  editButton: "Edit",
  deleteButton: "Delete",
  day: "Day",

  // expenses
  expenses: "Expenses",
  from: "From",
  to: "To",
  rangeTo: "to",
  addExpense: "Add expense",
  noExpenses: "No expenses in this range",
  description: "Description",
  code: "Code",
  yes: "Yes",
  no: "No",
  status: "Status",
  expensesStatus: (n: number, money: string) => `${plural(n, "expense", "expenses")} · ${money}`,
  addExpenseTitle: "Add Expense",
  editExpenseTitle: "Edit Expense",
  expenseCode: "Expense code",
  deleteExpenseTitle: (money: string) => `Delete ${money} expense?`,

  // rates
  rates: "Rates",
  setRateButton: "Set rate",
  everyoneInFirm: "Everyone in the firm",
  appliesTo: "Applies to",
  thisCase: "This case",
  everyCase: "Every case",
  effective: "Effective",
  note: "Note",
  noRates: "No rates set",
  ratesStatus: (n: number) => plural(n, "rate", "rates"),
  remove: "Remove",
  anHour: (money: string) => `${money} an hour`,
  setRateTitle: "Set Rate",
  editRateTitle: "Edit Rate",
  hourlyRate: "Hourly rate",
  effectiveFrom: "Effective from",
  effectiveHint: "Approved time keeps the rate it was approved at.",

  // report
  report: "Report",
  exportCsv: "Export CSV",
  exportLedes: "Export LEDES",
  figures: { hours: "Hours", billable: "Billable hours", fees: "Fees", expenses: "Expenses", awaiting: "Awaiting approval" },
  byPerson: "By person",
  byActivity: "By activity",
  totalsByPerson: "Totals by person",
  totalsByActivity: "Totals by activity",
  noActivityCode: "No activity code",
  noTimeInRange: "No time in this range",
  reportStatus: (n: number, hours: string) => `${plural(n, "entry", "entries")} · ${hours} h`,
  savedTo: (path: string) => `Saved ${path}`,
} as const;

export const entryStatusLabels: Readonly<Record<TimeEntryStatus, { label: string; tone: Tone }>> = {
  RUNNING: { label: "Running", tone: "brand" },
  DRAFT: { label: "Captured", tone: "amber" },
  APPROVED: { label: "Approved", tone: "green" },
  EXPORTED: { label: "Billed", tone: "slate" },
};

export const expenseStatusLabels: Readonly<Record<ExpenseStatus, { label: string; tone: Tone }>> = {
  APPROVED: { label: "Recorded", tone: "green" },
  EXPORTED: { label: "Billed", tone: "slate" },
};

/** How an entry was made: captured from activity, a timer (it has an end), or by hand. */
export const sourceText = (entry: { source: string; endedAt: string | null }): string =>
  entry.source === "AUTOMATIC" ? "Captured from activity" : entry.endedAt ? "Timer" : "Added by hand";
