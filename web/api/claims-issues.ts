import { z } from "zod";
import { ItemListSchema, NameRefSchema, type ItemList, SourceRefSchema, dateTime, integer, textMax, trimmed } from "./common";
import { contradictionStatuses, issueKinds, severities, workStatuses } from "./enums";

// Issues raised about a matter's items, and contradictions between
// statements of the record, with the bodies that raise and decide them.

export const IssueSchema = z.object({
  id: z.string(),
  code: z.string(),
  kind: z.enum(issueKinds),
  entityType: z.string(),
  entityId: z.string().nullable(),
  entityLabel: z.string().nullable(),
  countNumber: integer().nullable(),
  title: z.string(),
  severity: z.enum(severities),
  status: z.enum(workStatuses),
  raisedBy: z.string(),
  createdAt: dateTime(),
});
export type Issue = z.infer<typeof IssueSchema>;

export const IssueListQuerySchema = z.strictObject({ status: z.enum(workStatuses).optional() });

export const IssueListSchema = ItemListSchema(IssueSchema);
export type IssueList = ItemList<Issue>;

export const IssueDetailSchema = IssueSchema.extend({
  note: z.string(),
  resolution: z.string().nullable(),
  resolvedBy: z.string().nullable(),
  resolvedAt: dateTime().nullable(),
});
export type IssueDetail = z.infer<typeof IssueDetailSchema>;

export const ContradictionSchema = z.object({
  id: z.string(),
  code: z.string(),
  statementA: z.string(),
  statementB: z.string(),
  severity: z.enum(severities),
  status: z.enum(contradictionStatuses),
  people: z.array(NameRefSchema),
  createdAt: dateTime(),
});
export type Contradiction = z.infer<typeof ContradictionSchema>;

export const ContradictionListQuerySchema = z.strictObject({ status: z.enum(contradictionStatuses).optional() });

export const ContradictionListSchema = ItemListSchema(ContradictionSchema);
export type ContradictionList = ItemList<Contradiction>;

export const ContradictionDetailSchema = ContradictionSchema.extend({
  sourcesA: z.array(SourceRefSchema),
  sourcesB: z.array(SourceRefSchema),
  whyConflict: z.string(),
  innocentExplanation: z.string().nullable(),
  attorneyNote: z.string().nullable(),
  resolvedBy: z.string().nullable(),
  resolvedAt: dateTime().nullable(),
  foundByAgent: z.boolean(),
  facts: z.array(z.object({ id: z.string(), code: z.string() })),
});
export type ContradictionDetail = z.infer<typeof ContradictionDetailSchema>;

export const IssueCreateSchema = z.object({
  title: trimmed(1, 300),
  note: textMax(4000).optional(),
  kind: z.enum(issueKinds).default("OTHER"),
  severity: z.enum(severities).default("MEDIUM"),
});
export type IssueCreate = z.input<typeof IssueCreateSchema>;

export const IssueUpdateSchema = z.strictObject({
  status: z.enum(workStatuses),
  resolution: textMax(4000).nullable().optional(),
});
export type IssueUpdate = z.input<typeof IssueUpdateSchema>;

export const ContradictionUpdateSchema = z.strictObject({
  status: z.enum(contradictionStatuses),
  attorneyNote: textMax(4000).nullable().optional(),
});
export type ContradictionUpdate = z.input<typeof ContradictionUpdateSchema>;
