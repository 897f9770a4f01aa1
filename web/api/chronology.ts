import { z } from "zod";
import { CountRefSchema, ItemListSchema, LinkRefSchema, date, dateTime, decimalText, evidenceCodes, ifVersion, textMax, trimmed } from "./common";
import { datePrecisions, sampleTransactionKinds, transactionKinds, transactionStatuses } from "./enums";

// A matter's chronology: the timeline's events with their date precision and
// the dates other sources give, and the transactions that moved money or
// goods, with the bodies that add and edit them. Amounts travel as decimal
// text; bodies name evidence by code, answers by reference.

const orNull = <T extends z.ZodType>(of: T) => of.nullable();
const maybe = <T extends z.ZodType>(of: T) => of.nullable().optional();

export const DateConflictSchema = z.object({
  displayDate: z.string(),
  sources: z.array(z.object({ kind: z.string(), id: z.string(), label: z.string() })),
});
export type DateConflict = z.infer<typeof DateConflictSchema>;

export const TimelineEventSchema = z.object({
  id: z.string(),
  occurredAt: orNull(dateTime()),
  endAt: orNull(dateTime()),
  precision: z.enum(datePrecisions),
  displayDate: z.string(),
  title: z.string(),
  description: orNull(z.string()),
  sourceNote: orNull(z.string()),
  aiGenerated: z.boolean(),
  confirmed: z.boolean(),
  dateConflicts: z.array(DateConflictSchema),
  counts: z.array(CountRefSchema),
  facts: z.array(LinkRefSchema),
  people: z.array(LinkRefSchema),
  evidence: z.array(LinkRefSchema),
  transactions: z.array(LinkRefSchema),
});
export type TimelineEvent = z.infer<typeof TimelineEventSchema>;

/** What kind of record an event of the sample case comes from; the service's events carry none. */
export const eventCategories = ["EVENT", "TESTIMONY", "PLEADING", "DISCOVERY"] as const;
export type EventCategory = (typeof eventCategories)[number];

/** An event of the sample case, which also keeps its category and whether it is disputed. */
export const SampleTimelineEventSchema = TimelineEventSchema.extend({
  category: z.enum(eventCategories),
  disputed: z.boolean(),
  disputeNote: z.string().nullable(),
});
export type SampleTimelineEvent = z.infer<typeof SampleTimelineEventSchema>;

/** The sample backend's dispute edit, which the service does not take. */
export const SampleDisputeSchema = z.strictObject({ disputed: z.boolean(), disputeNote: z.string().nullable() });
export type SampleDispute = z.infer<typeof SampleDisputeSchema>;

export const TimelineListSchema = ItemListSchema(TimelineEventSchema);
export type TimelineList = z.infer<typeof TimelineListSchema>;

const transactionFields = {
  id: z.string(),
  code: z.string(),
  kind: z.enum(transactionKinds),
  occurredAt: orNull(dateTime()),
  dateNote: orNull(z.string()),
  amount: orNull(z.string()),
  currency: orNull(z.string()),
  convertedAmount: orNull(z.string()),
  convertedCurrency: orNull(z.string()),
  senderId: orNull(z.string()),
  senderText: orNull(z.string()),
  receiverId: orNull(z.string()),
  receiverText: orNull(z.string()),
  senderWallet: orNull(z.string()),
  receiverWallet: orNull(z.string()),
  txHash: orNull(z.string()),
  chain: orNull(z.string()),
  exchange: orNull(z.string()),
  bank: orNull(z.string()),
  accountRef: orNull(z.string()),
  purpose: orNull(z.string()),
  status: z.enum(transactionStatuses),
  notes: orNull(z.string()),
  evidence: z.array(LinkRefSchema),
  counts: z.array(CountRefSchema),
  facts: z.array(LinkRefSchema),
  people: z.array(LinkRefSchema),
  version: z.string(),
};

export const TransactionSchema = z.object(transactionFields);
export type Transaction = z.infer<typeof TransactionSchema>;

export const TransactionListSchema = ItemListSchema(TransactionSchema);
export type TransactionList = z.infer<typeof TransactionListSchema>;

/** A transaction of the sample case, which also records orders, invoices and deliveries. */
export const SampleTransactionSchema = TransactionSchema.extend({ kind: z.enum(sampleTransactionKinds) });
export type SampleTransaction = z.infer<typeof SampleTransactionSchema>;

const eventFields = {
  occurredAt: maybe(date()),
  precision: z.enum(datePrecisions).optional(),
  description: maybe(textMax(8000)),
  sourceNote: maybe(textMax(2000)),
  confirmed: z.boolean().optional(),
  evidenceCodes: evidenceCodes().optional(),
  peopleIds: z.array(textMax(40)).max(500).optional(),
};

export const EventCreateSchema = z.strictObject({ ...eventFields, title: trimmed(1, 500) });
export type EventCreate = z.infer<typeof EventCreateSchema>;

export const EventUpdateSchema = z.strictObject({ ...eventFields, title: trimmed(1, 500).optional() });
export type EventUpdate = z.infer<typeof EventUpdateSchema>;

const transactionBodyFields = {
  occurredAt: maybe(date()),
  dateNote: maybe(textMax(500)),
  amount: maybe(decimalText(8)),
  currency: maybe(textMax(20)),
  convertedAmount: maybe(decimalText(8)),
  convertedCurrency: maybe(textMax(20)),
  senderText: maybe(textMax(500)),
  receiverText: maybe(textMax(500)),
  senderWallet: maybe(textMax(200)),
  receiverWallet: maybe(textMax(200)),
  txHash: maybe(textMax(200)),
  chain: maybe(textMax(100)),
  exchange: maybe(textMax(200)),
  bank: maybe(textMax(200)),
  accountRef: maybe(textMax(200)),
  purpose: maybe(textMax(2000)),
  notes: maybe(textMax(8000)),
  evidenceCodes: evidenceCodes().optional(),
};

export const TransactionCreateSchema = z.strictObject({
  ...transactionBodyFields,
  kind: z.enum(transactionKinds),
  status: z.enum(transactionStatuses),
});
export type TransactionCreate = z.infer<typeof TransactionCreateSchema>;

export const TransactionUpdateSchema = z.strictObject({
  ...transactionBodyFields,
  kind: z.enum(transactionKinds).optional(),
  status: z.enum(transactionStatuses).optional(),
  ifVersion: ifVersion().optional(),
});
export type TransactionUpdate = z.infer<typeof TransactionUpdateSchema>;
