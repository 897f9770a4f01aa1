import { describe, expect, test } from "vitest";
import type { Expense } from "../../../api/time";
import { dayMenu, dayRows, dayTotals } from "../day/dayLogic";
import type { TimeRecord } from "../shared/model";
import { timePermissions } from "../shared/permissions";
import { reportFigures, totalsByActivity, totalsByPerson } from "./report";

// The report's figures and totals, and the Day tab's rows, totals and menu.

const base: TimeRecord = {
  id: "t1",
  matterId: "meridian",
  userId: "u-a",
  userName: "Dana Whitlock",
  userRole: "LEAD_ATTORNEY",
  day: "2024-10-03",
  startedAt: "2024-10-03T16:00:00Z",
  endedAt: "2024-10-03T17:00:00Z",
  minutes: 60,
  narrative: "Reviewed",
  source: "MANUAL",
  status: "APPROVED",
  billable: true,
  rateCents: 45_050,
  taskCode: "L120",
  activityCode: "A104",
  approvedAt: null,
  exportedAt: null,
  updatedAt: null,
  relatesTo: null,
  approvedBy: null,
  basis: null,
};
const e = (changes: Partial<TimeRecord>): TimeRecord => ({ ...base, ...changes });
const entries = [
  e({ id: "a", minutes: 21 }),
  e({ id: "b", userId: "u-b", userName: "Priya Nand", userRole: "PARALEGAL", minutes: 90, rateCents: 17_500, activityCode: null, status: "DRAFT" }),
  e({ id: "c", minutes: 30, billable: false, activityCode: "A106" }),
  e({ id: "d", minutes: 500, status: "RUNNING" }),
];
const expense = (amountCents: number, billable: boolean): Expense => ({
  id: `x${amountCents}`,
  userId: "u-a",
  userName: "Dana Whitlock",
  day: "2024-10-03",
  amountCents,
  description: "x",
  code: null,
  billable,
  status: "APPROVED",
  receipt: null,
  createdAt: "2024-10-03T17:00:00Z",
});

describe("the report", () => {
  test("figures leave running entries out and count fees in whole cents", () => {
    expect(reportFigures(entries, [expense(1_000, true), expense(500, false)])).toEqual({
      minutes: 141,
      billableMinutes: 111,
      feeCents: 15_768 + 26_250,
      expenseCents: 1_000,
      awaiting: 1,
      entries: 3,
    });
  });

  test("totals by person and by activity, most hours first", () => {
    expect(totalsByPerson(entries).map((r) => [r.label, r.sub, r.minutes, r.billable, r.cents])).toEqual([
      ["Priya Nand", "Paralegal", 90, 90, 26_250],
      ["Dana Whitlock", "Lead attorney", 51, 21, 15_768],
    ]);
    expect(totalsByActivity(entries).map((r) => [r.label, r.minutes])).toEqual([
      ["No activity code", 90],
      ["A106 Communicate (with client)", 30],
      ["A104 Review/analyze", 21],
    ]);
  });
});

describe("the Day tab", () => {
  const may = timePermissions({ can: (c) => c === "time.record", readOnly: false }, "u-a");

  test("rows by person and filter over narrative, person, related item and codes", () => {
    const day = [e({ id: "p", relatesTo: { kind: "witness", id: "w", label: "Paul Iverson" } }), e({ id: "q", userId: "u-b", userName: "Priya Nand", taskCode: "L330" })];
    expect(dayRows(day, "", "iverson").map((r) => r.id)).toEqual(["p"]);
    expect(dayRows(day, "", "depositions").map((r) => r.id)).toEqual(["q"]);
    expect(dayRows(day, "u-a", "").map((r) => r.id)).toEqual(["p"]);
  });

  test("totals leave a running entry out; the user may approve only their own drafts", () => {
    const day = [e({ id: "own", status: "DRAFT", minutes: 30 }), e({ id: "theirs", userId: "u-b", status: "DRAFT", minutes: 60 }), e({ id: "run", status: "RUNNING" })];
    const totals = dayTotals(day, may);
    expect([totals.minutes, totals.billableMinutes, totals.approvable.map((x) => x.id)]).toEqual([90, 90, ["own"]]);
  });

  test("the menu offers what the selection allows", () => {
    const labels = (picked: TimeRecord[]) =>
      dayMenu(picked, may, { approve: () => {}, unapprove: () => {}, edit: () => {}, remove: () => {}, copy: () => {} }).map((m) => (m === "sep" ? "—" : m.label));
    expect(labels([e({ status: "DRAFT" })])).toEqual(["Approve", "Edit…", "Delete…", "—", "Copy Activity"]);
    expect(labels([e({ id: "1", status: "DRAFT" }), e({ id: "2", status: "DRAFT", unsaved: true }), e({ id: "3" })])).toEqual(["Approve 2", "Unapprove", "—", "Copy Activity"]);
    expect(labels([e({ userId: "u-b", status: "DRAFT" })])).toEqual(["Copy Activity"]);
  });
});
