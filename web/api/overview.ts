import { z } from "zod";
import { EntityRefSchema, LinkRefSchema, PageSchema, cursor, date, dateTime, day, decimalText, integer, limitParam, textMax } from "./common";
import { deadlineIncludes, deadlineKinds, elementStatuses, healthBands, practiceAreas, readinessMetricKeys, severities } from "./enums";

// The overview dashboard of a matter (GET ".../dashboard") with its readiness,
// counts, gaps, money, deadlines, tasks, waiting work, review, drafting and
// activity; the deadlines and their queries; and what the overview reads of
// other families when the service has no dashboard.

export const HealthBandSchema = z.enum(healthBands);

export const ReadinessMetricSchema = z.object({
  key: z.enum(readinessMetricKeys),
  label: z.string(),
  ratio: z.number().nullable(),
  numerator: integer(),
  denominator: integer(),
});
export type ReadinessMetric = z.infer<typeof ReadinessMetricSchema>;

/** Counts per element status; the service may leave out a status it has none of. */
const statusCounts = () => z.partialRecord(z.enum(elementStatuses), integer());
/** Counts per severity; the service may leave out a severity it has none of. */
const severityCounts = () => z.partialRecord(z.enum(severities), integer());

export const CountHealthSchema = z.object({
  id: z.string(),
  number: integer(),
  title: z.string(),
  elementCount: integer(),
  elementsSupported: integer(),
  statuses: statusCounts(),
  band: HealthBandSchema,
  factCount: integer(),
  evidenceCount: integer(),
  witnessCount: integer(),
  missingEvidence: integer(),
  unconfirmedTestimony: integer(),
});
export type CountHealth = z.infer<typeof CountHealthSchema>;

export const DeadlineDueSchema = z.object({
  id: z.string(),
  title: z.string(),
  dueAt: day(),
  confirmed: z.boolean(),
  overdue: z.boolean(),
  about: EntityRefSchema.nullable(),
});
export type DeadlineDue = z.infer<typeof DeadlineDueSchema>;

export const TaskDueSchema = z.object({
  id: z.string(),
  title: z.string(),
  assignee: z.string().nullable(),
  dueAt: day().nullable(),
  deadline: z.string().nullable(),
  about: EntityRefSchema.nullable(),
});
export type TaskDue = z.infer<typeof TaskDueSchema>;

export const ReviewWaitingSchema = z.object({
  id: z.string(),
  agent: z.string(),
  kind: z.string(),
  title: z.string(),
  createdAt: dateTime(),
});
export type ReviewWaiting = z.infer<typeof ReviewWaitingSchema>;

export const DraftingItemSchema = z.object({
  id: z.string(),
  title: z.string(),
  status: z.string(),
  updatedAt: dateTime(),
});
export type DraftingItem = z.infer<typeof DraftingItemSchema>;

export const ActivityItemSchema = z.object({
  id: z.string(),
  at: dateTime(),
  actorLabel: z.string(),
  action: z.string(),
  entityLabel: z.string().nullable(),
  link: EntityRefSchema.nullable(),
});
export type ActivityItem = z.infer<typeof ActivityItemSchema>;

export const ReadinessSchema = z.object({
  ratio: z.number().nullable(),
  band: HealthBandSchema,
  elements: z.object({ supported: integer(), contradicted: integer(), total: integer() }),
  facts: z.object({ supported: integer(), total: integer() }),
  metrics: z.array(ReadinessMetricSchema),
});
export type Readiness = z.infer<typeof ReadinessSchema>;

export const TopGapSchema = z.object({
  id: z.string(),
  title: z.string(),
  severity: z.enum(severities),
  countNumber: integer().nullable(),
  aiGenerated: z.boolean(),
});
export type TopGap = z.infer<typeof TopGapSchema>;

export const GapSummarySchema = z.object({
  open: integer(),
  bySeverity: severityCounts(),
  top: z.array(TopGapSchema),
});
export type GapSummary = z.infer<typeof GapSummarySchema>;

export const MoneySchema = z.object({
  currency: z.string(),
  claimed: decimalText(2),
  documented: decimalText(2),
  items: integer(),
  documentedItems: integer(),
});
export type Money = z.infer<typeof MoneySchema>;

export const DashboardSchema = z.object({
  matterId: z.string(),
  practiceArea: z.enum(practiceAreas),
  today: day(),
  client: z.string().nullable(),
  lead: z.string().nullable(),
  juryDemand: z.boolean().nullable(),
  readiness: ReadinessSchema.nullable(),
  counts: z.array(CountHealthSchema).nullable(),
  gaps: GapSummarySchema.nullable(),
  money: MoneySchema.nullable(),
  deadlines: z.object({
    open: integer(),
    overdue: integer(),
    thisWeek: integer(),
    next: DeadlineDueSchema.nullable(),
    upcoming: z.array(DeadlineDueSchema),
  }),
  tasks: z.object({ open: integer(), done: integer(), next: z.array(TaskDueSchema) }),
  waiting: z.object({ total: integer(), flags: integer(), privilege: integer(), testimony: integer(), suggestions: integer() }),
  review: z.object({ pending: integer(), oldest: z.array(ReviewWaitingSchema) }),
  evidence: integer(),
  people: integer(),
  drafting: z.array(DraftingItemSchema).nullable(),
  activity: z.object({ days: z.array(integer()), total: integer(), recent: z.array(ActivityItemSchema) }),
});
export type Dashboard = z.infer<typeof DashboardSchema>;

export const DeadlineSchema = z.object({
  id: z.string(),
  matterId: z.string(),
  title: z.string(),
  dueAt: dateTime(),
  explanation: z.string().nullable(),
  kind: z.enum(deadlineKinds),
  confirmed: z.boolean(),
  confirmedBy: z.object({ id: z.string(), name: z.string() }).nullable(),
  confirmedAt: dateTime().nullable(),
  doneAt: dateTime().nullable(),
});
export type Deadline = z.infer<typeof DeadlineSchema>;

/** The words of an `include` list: blanks around commas ignored, empty items dropped. */
export const includeWords = (value: string): string[] =>
  value
    .split(",")
    .map((w) => w.trim())
    .filter((w) => w !== "");

/** What an absent `include` lists. */
export const defaultDeadlineInclude = "unconfirmed,discovery";

const knownInclude = new Set<string>(deadlineIncludes);

const includeParam = () =>
  textMax(100).superRefine((value, ctx) => {
    const unknown = includeWords(value).filter((w) => !knownInclude.has(w));
    if (unknown.length > 0) ctx.addIssue({ code: "custom", message: `include takes done, unconfirmed, discovery; not ${unknown.join(", ")}.` });
  });

export const DeadlineQuerySchema = z.strictObject({
  from: date().optional(),
  to: date().optional(),
  include: includeParam().optional(),
});
export type DeadlineQuery = z.input<typeof DeadlineQuerySchema>;

export const DeadlinePageQuerySchema = DeadlineQuerySchema.extend({
  cursor: cursor().optional(),
  limit: limitParam("deadlines").optional(),
});
export type DeadlinePageQuery = z.input<typeof DeadlinePageQuerySchema>;

export const DeadlineListSchema = z.object({ items: z.array(DeadlineSchema) });
export type DeadlineList = z.infer<typeof DeadlineListSchema>;

export const DeadlinePageSchema = z.object({ items: z.array(DeadlineSchema), nextCursor: z.string().nullable() });
export type DeadlinePage = z.infer<typeof DeadlinePageSchema>;

// What the partial dashboard reads of other families' answers: only these
// members are looked at, so the shapes are kept to them.

/** A damages item as the overview sums it. */
export const DamageMoneySchema = z.object({
  amountClaimed: decimalText(6).nullable(),
  currency: z.string(),
  evidence: z.array(LinkRefSchema),
  inputs: z.array(z.object({ ordinal: integer() })),
});
export type DamageMoney = z.infer<typeof DamageMoneySchema>;

export const DamageMoneyListSchema = z.object({ items: z.array(DamageMoneySchema), total: integer() });
export type DamageMoneyList = z.infer<typeof DamageMoneyListSchema>;

/** The suggestions page as the overview lists its oldest. */
export const SuggestionWaitingPageSchema = PageSchema(ReviewWaitingSchema);
export type SuggestionWaitingPage = z.infer<typeof SuggestionWaitingPageSchema>;
