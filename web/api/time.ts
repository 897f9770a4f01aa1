import { z } from "zod";
import { EntityRefSchema, ItemListSchema, LinkRefSchema, bodyId, dateTime, day, integer, textMax, trimmed } from "./common";
import { expenseStatuses, timeEntrySources, timeEntryStatuses, userRoles } from "./enums";
import { entryMinutes, expenseCentsLimit, rateCentsLimit } from "./time-limits";

// Time and billing in a matter: time entries (the running timer is one with
// status RUNNING), the people who keep time, expenses, hourly rates, and the
// bodies that change them. Money is in whole cents, time in whole minutes,
// days are "YYYY-MM-DD".

/** Query of the time lists; either end may be left out (both inclusive). */
export const DayRangeQuerySchema = z.strictObject({ from: day().optional(), to: day().optional() });
export type DayRangeQuery = z.infer<typeof DayRangeQuerySchema>;

/** Query of the LEDES file: both ends of the range. */
export const DayRangeSchema = z.strictObject({ from: day(), to: day() });
export type DayRange = z.infer<typeof DayRangeSchema>;

export const TimeEntrySchema = z.object({
  id: z.string().nullable(),
  matterId: z.string(),
  userId: z.string(),
  userName: z.string(),
  userRole: z.enum(userRoles),
  day: day(),
  startedAt: dateTime(),
  endedAt: dateTime().nullable(),
  minutes: integer(),
  narrative: z.string(),
  source: z.enum(timeEntrySources),
  status: z.enum(timeEntryStatuses),
  billable: z.boolean(),
  rateCents: integer().nullable(),
  taskCode: z.string().nullable(),
  activityCode: z.string().nullable(),
  approvedAt: dateTime().nullable(),
  exportedAt: dateTime().nullable(),
  updatedAt: dateTime().nullable(),
});
export type TimeEntry = z.infer<typeof TimeEntrySchema>;

/**
 * What the sample backend adds to an entry: the case item the work was
 * about, who approved it and what a captured entry was captured from. The
 * live service neither sends nor accepts these.
 */
export const SampleTimeEntrySchema = TimeEntrySchema.extend({
  relatesTo: EntityRefSchema.nullable(),
  approvedBy: z.string().nullable(),
  basis: z.array(z.string()).nullable(),
});
export type SampleTimeEntry = z.infer<typeof SampleTimeEntrySchema>;

export const TimeEntryListSchema = ItemListSchema(TimeEntrySchema);
export type TimeEntryList = z.infer<typeof TimeEntryListSchema>;

export const TimerStateSchema = z.object({ entry: TimeEntrySchema.nullable(), matterName: z.string().nullable() });
export type TimerState = z.infer<typeof TimerStateSchema>;

export const TimeKeeperSchema = z.object({ id: z.string(), name: z.string(), role: z.enum(userRoles) });
export type TimeKeeper = z.infer<typeof TimeKeeperSchema>;

export const TimeKeeperListSchema = ItemListSchema(TimeKeeperSchema);
export type TimeKeeperList = z.infer<typeof TimeKeeperListSchema>;

export const ExpenseSchema = z.object({
  id: z.string(),
  userId: z.string(),
  userName: z.string(),
  day: day(),
  amountCents: integer(),
  description: z.string(),
  code: z.string().nullable(),
  billable: z.boolean(),
  status: z.enum(expenseStatuses),
  receipt: LinkRefSchema.nullable(),
  createdAt: dateTime(),
});
export type Expense = z.infer<typeof ExpenseSchema>;

export const ExpenseListSchema = ItemListSchema(ExpenseSchema);
export type ExpenseList = z.infer<typeof ExpenseListSchema>;

export const RateSchema = z.object({
  id: z.string(),
  userId: z.string().nullable(),
  userName: z.string().nullable(),
  matterId: z.string().nullable(),
  centsPerHour: integer(),
  effectiveFrom: dateTime(),
  note: z.string().nullable(),
});
export type Rate = z.infer<typeof RateSchema>;

export const RateListSchema = ItemListSchema(RateSchema);
export type RateList = z.infer<typeof RateListSchema>;

const code = () => textMax(10).nullable().optional();
const minutes = () => integer().min(entryMinutes.min).max(entryMinutes.max);
const narrative = () => trimmed(1, 600);

export const TimeEntryCreateSchema = z.strictObject({
  day: day(),
  startedAt: dateTime().optional(),
  endedAt: dateTime().nullable().optional(),
  minutes: minutes(),
  narrative: narrative(),
  billable: z.boolean().default(true),
  taskCode: code(),
  activityCode: code(),
  userId: textMax(40).optional(),
  source: z.enum(timeEntrySources).default("MANUAL"),
});
export type TimeEntryCreate = z.input<typeof TimeEntryCreateSchema>;

export const TimeEntryUpdateSchema = z.strictObject({
  day: day().optional(),
  startedAt: dateTime().optional(),
  endedAt: dateTime().nullable().optional(),
  minutes: minutes().optional(),
  narrative: narrative().optional(),
  billable: z.boolean().optional(),
  taskCode: code(),
  activityCode: code(),
});
export type TimeEntryUpdate = z.input<typeof TimeEntryUpdateSchema>;

export const TimeEntryIdsSchema = z.strictObject({ entryIds: z.array(bodyId()).min(1).max(500) });
export type TimeEntryIds = z.infer<typeof TimeEntryIdsSchema>;

export const TimerBodySchema = z.strictObject({ narrative: textMax(600).default("") });
export type TimerBody = z.input<typeof TimerBodySchema>;

const amountCents = () => integer().min(1).max(expenseCentsLimit);

export const ExpenseCreateSchema = z.strictObject({
  day: day(),
  amountCents: amountCents(),
  description: trimmed(1, 300),
  code: code(),
  billable: z.boolean().default(true),
  receiptId: bodyId().nullable().optional(),
});
export type ExpenseCreate = z.input<typeof ExpenseCreateSchema>;

export const ExpenseUpdateSchema = z.strictObject({
  day: day().optional(),
  amountCents: amountCents().optional(),
  description: trimmed(1, 300).optional(),
  code: code(),
  billable: z.boolean().optional(),
  receiptId: bodyId().nullable().optional(),
});
export type ExpenseUpdate = z.input<typeof ExpenseUpdateSchema>;

const centsPerHour = () => integer().min(1).max(rateCentsLimit);

export const RateCreateSchema = z.strictObject({
  userId: bodyId().nullable().default(null),
  matterId: bodyId().nullable().default(null),
  centsPerHour: centsPerHour(),
  effectiveFrom: day().optional(),
  note: textMax(200).nullable().optional(),
});
export type RateCreate = z.input<typeof RateCreateSchema>;

export const RateUpdateSchema = z.strictObject({
  centsPerHour: centsPerHour().optional(),
  effectiveFrom: day().optional(),
  note: textMax(200).nullable().optional(),
});
export type RateUpdate = z.input<typeof RateUpdateSchema>;

export const TimePingSchema = z.strictObject({
  screen: textMax(120).refine((v) => v.length > 0, { message: "At least 1 character." }),
  zone: textMax(64).optional(),
});
export type TimePing = z.infer<typeof TimePingSchema>;
