import { describe, expect, test } from "vitest";
import { DayRangeQuerySchema, DayRangeSchema, ExpenseCreateSchema, RateCreateSchema, TimeEntryCreateSchema, TimeEntryIdsSchema, TimePingSchema, TimerBodySchema } from "./time";

// The time and billing bodies at their edges.

const entry = { day: "2024-10-03", minutes: 90, narrative: "Reviewed" };

describe("time and billing bodies", () => {
  test("an entry without billable and source is billable and MANUAL; minutes run from 1 to 960", () => {
    expect(TimeEntryCreateSchema.parse(entry)).toMatchObject({ billable: true, source: "MANUAL" });
    expect([0, 1, 960, 961].map((minutes) => TimeEntryCreateSchema.safeParse({ ...entry, minutes }).success)).toEqual([false, true, true, false]);
    expect(TimeEntryCreateSchema.safeParse({ ...entry, minutes: 1.5 }).success).toBe(false);
  });

  test("a narrative of blanks is refused; the timer takes an empty or absent one", () => {
    expect(TimeEntryCreateSchema.safeParse({ ...entry, narrative: "   " }).success).toBe(false);
    expect(TimerBodySchema.parse({ narrative: "" })).toEqual({ narrative: "" });
    expect(TimerBodySchema.parse({})).toEqual({ narrative: "" });
  });

  test("no other members are allowed", () => {
    expect(TimeEntryCreateSchema.safeParse({ ...entry, relatesTo: null }).success).toBe(false);
    expect(TimerBodySchema.safeParse({ narrative: "", extra: 1 }).success).toBe(false);
  });

  test("an expense of 0 cents is refused; without billable it is billable", () => {
    const expense = { day: "2024-10-03", amountCents: 100, description: "Copies" };
    expect(ExpenseCreateSchema.safeParse({ ...expense, amountCents: 0 }).success).toBe(false);
    expect(ExpenseCreateSchema.parse(expense).billable).toBe(true);
  });

  test("a rate without person and matter is for everyone on every case; above $5,000 an hour is refused", () => {
    expect(RateCreateSchema.parse({ centsPerHour: 45_000 })).toMatchObject({ userId: null, matterId: null });
    expect([500_000, 500_001].map((centsPerHour) => RateCreateSchema.safeParse({ centsPerHour }).success)).toEqual([true, false]);
  });

  test("a day's approval names 1 to 500 entries", () => {
    const ids = (n: number) => ({ entryIds: Array.from({ length: n }, (_, i) => `t-${i}`) });
    expect([0, 1, 500, 501].map((n) => TimeEntryIdsSchema.safeParse(ids(n)).success)).toEqual([false, true, true, false]);
  });

  test("a list range may leave out either end; the LEDES range needs both", () => {
    expect([{}, { from: "2024-01-01" }, { to: "2024-01-31" }].map((q) => DayRangeQuerySchema.safeParse(q).success)).toEqual([true, true, true]);
    expect([{ from: "2024-01-01" }, { from: "2024-01-01", to: "2024-01-31" }].map((q) => DayRangeSchema.safeParse(q).success)).toEqual([false, true]);
  });

  test("a ping names a screen of 1 to 120 characters", () => {
    expect(["", "Time", "x".repeat(120), "x".repeat(121)].map((screen) => TimePingSchema.safeParse({ screen }).success)).toEqual([false, true, true, false]);
  });
});
