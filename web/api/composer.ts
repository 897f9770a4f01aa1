import { z } from "zod";
import { ItemListSchema, date as calendarDateOf, dateTime as dateTimeOf, type ItemList } from "./common";
import {
  caseDataSchema,
  composerTreeSchema,
  courtFormatSchema,
  type CourtFormat,
  evidenceNowSchema,
  evidenceSnapshotSchema,
} from "./composer-content";

// The Composer documents contract: the records the service sends for the
// matter's documents and the bodies it accepts. Bodies that allow no other
// members are strict objects; records the service sends may carry more.

const dateTime = dateTimeOf();
const calendarDate = calendarDateOf();

const anyJson = z.json();
const trimmed = (min: number, max: number) => z.string().trim().min(min).max(max);
const sha256 = z.string().regex(/^[a-fA-F0-9]{64}$/, "contentSha256 must be 64 hex characters");
const baseVersionId = z.union([z.string().regex(/^\d{1,9}$/), z.int().min(0)]);

export const documentStatuses = [
  "DRAFT",
  "ATTORNEY_REVIEW",
  "PARTNER_REVIEW",
  "CLIENT_REVIEW",
  "APPROVED",
  "READY_FOR_FILING",
  "FILED",
] as const;
export const documentStatusSchema = z.enum(documentStatuses);
export type DocumentStatus = z.infer<typeof documentStatusSchema>;

export const documentLocationSchema = z.enum(["HALVANTO", "FIRM_DRIVE"]);
export type DocumentLocation = z.infer<typeof documentLocationSchema>;
export const exhibitStyleSchema = z.enum(["number", "letter"]);
export type ExhibitStyle = z.infer<typeof exhibitStyleSchema>;

// ------------------------------------------------------------------ records

export const documentLockSchema = z.object({
  userId: z.string(),
  name: z.string(),
  until: dateTime,
  mine: z.boolean(),
});
export type DocumentLock = z.infer<typeof documentLockSchema>;

export const composerDocumentMetaSchema = z.object({
  id: z.string(),
  title: z.string(),
  docType: z.string(),
  status: documentStatusSchema,
  formatKey: z.string(),
  updatedAt: dateTime,
  updatedBy: z.string().nullable(),
  lock: documentLockSchema.nullable(),
  revision: z.int(),
  words: z.int(),
  location: documentLocationSchema,
  path: z.string().nullable(),
});
export type ComposerDocumentMeta = z.infer<typeof composerDocumentMetaSchema>;

export const composerDocumentListSchema = ItemListSchema(composerDocumentMetaSchema);
export type ComposerDocumentList = ItemList<ComposerDocumentMeta>;

export const exhibitSchema = z.object({
  evidenceId: z.string(),
  label: z.string(),
  description: z.string().nullable(),
  snapshot: evidenceSnapshotSchema.nullable(),
});
export type Exhibit = z.infer<typeof exhibitSchema>;

export const composerDocumentSchema = z.object({
  meta: composerDocumentMetaSchema,
  content: composerTreeSchema,
  caseData: caseDataSchema,
  format: courtFormatSchema,
  trackChanges: z.boolean(),
  exhibitStyle: exhibitStyleSchema,
  exhibits: z.array(exhibitSchema),
  evidenceNow: z.record(z.string(), evidenceNowSchema),
  restricted: z.boolean(),
  filedAt: dateTime.nullable(),
  filedReference: z.string().nullable(),
});
export type ComposerDocument = z.infer<typeof composerDocumentSchema>;

export const versionListSchema = ItemListSchema(z.record(z.string(), z.unknown()));
export type VersionList = ItemList<Record<string, unknown>>;

export const formatListSchema = ItemListSchema(courtFormatSchema);
export type FormatList = ItemList<CourtFormat>;

export const documentExportQuerySchema = z.object({
  as: z.enum(["docx", "pdf"]).default("docx"),
  final: z.literal("1").optional(),
});
export type DocumentExportQuery = z.infer<typeof documentExportQuerySchema>;

const personSchema = z.object({ id: z.string(), name: z.string() });

export const reviewCommentSchema = z.object({
  id: z.string(),
  blockId: z.string().nullable(),
  quote: z.string().nullable(),
  body: z.string(),
  author: personSchema,
  aiReview: anyJson.nullable(),
  createdAt: dateTime,
  resolvedAt: dateTime.nullable(),
  resolvedBy: z.string().nullable(),
  assignee: personSchema.nullable(),
  visibleToClient: z.boolean(),
  replies: z.array(z.object({ id: z.string(), body: z.string(), author: personSchema, createdAt: dateTime })),
});
export type ReviewComment = z.infer<typeof reviewCommentSchema>;

export const documentReviewSchema = z.object({
  status: documentStatusSchema,
  statusLabel: z.string(),
  revision: z.int(),
  trackChanges: z.boolean(),
  filedAt: dateTime.nullable(),
  filedReference: z.string().nullable(),
  comments: z.array(reviewCommentSchema),
  approvals: z.array(
    z.object({
      id: z.string(),
      status: z.string(),
      approver: personSchema.nullable(),
      requestedBy: personSchema.nullable(),
      note: z.string().nullable(),
      decisionNote: z.string().nullable(),
      version: z.int().nullable(),
      revision: z.int(),
      createdAt: dateTime,
      decidedAt: dateTime.nullable(),
    }),
  ),
  people: z.array(z.object({ id: z.string(), name: z.string(), approves: z.boolean() })),
});
export type DocumentReview = z.infer<typeof documentReviewSchema>;

export const exhibitListSchema = z.object({ style: exhibitStyleSchema, items: z.array(exhibitSchema) });
export type ExhibitList = z.infer<typeof exhibitListSchema>;

export const compareQuerySchema = z.object({
  from: z.string().max(100).optional(),
  to: z.string().max(100).optional(),
  as: z.literal("docx").optional(),
});
export type CompareQuery = z.infer<typeof compareQuerySchema>;

export const versionCompareSchema = z.object({
  from: z.string(),
  to: z.string(),
  diff: z.array(anyJson),
  summary: anyJson,
});
export type VersionCompare = z.infer<typeof versionCompareSchema>;

export const savedVersionSchema = z.object({ versionId: z.string(), savedAt: dateTime, words: z.int() });
export type SavedVersion = z.infer<typeof savedVersionSchema>;

export const lockAnswerSchema = z.object({ lock: documentLockSchema });
export type LockAnswer = z.infer<typeof lockAnswerSchema>;

export const versionContentSchema = z.object({ versionId: z.string(), content: composerTreeSchema });
export type VersionContent = z.infer<typeof versionContentSchema>;

export const exhibitAddedSchema = z.object({ evidenceId: z.string(), label: z.string() });
export type ExhibitAdded = z.infer<typeof exhibitAddedSchema>;

// ------------------------------------------------------------------- bodies

export const documentCreateSchema = z.strictObject({
  templateKey: z.string().min(1).max(100),
  title: z.string().max(300).default(""),
  formatKey: z.string().min(1).max(100),
  location: documentLocationSchema.optional(),
});
export type DocumentCreate = z.input<typeof documentCreateSchema>;

export const documentSaveSchema = z.union([
  z.strictObject({
    baseVersionId,
    location: z.literal("FIRM_DRIVE"),
    contentSha256: sha256,
    words: z.int().min(0),
  }),
  z.strictObject({ baseVersionId, content: composerTreeSchema }),
]);
export type DocumentSave = z.infer<typeof documentSaveSchema>;

export const documentLockRequestSchema = z.union([
  z.strictObject({ location: z.literal("FIRM_DRIVE"), contentSha256: sha256 }),
  z.strictObject({}),
]);
export type DocumentLockRequest = z.infer<typeof documentLockRequestSchema>;

export const documentMetaUpdateSchema = z.strictObject({
  title: trimmed(1, 300).optional(),
  formatKey: z.string().min(1).max(100).optional(),
  status: documentStatusSchema.optional(),
  trackChanges: z.boolean().optional(),
  filedAt: calendarDate.optional(),
  reference: z.string().max(200).nullable().optional(),
});
export type DocumentMetaUpdate = z.input<typeof documentMetaUpdateSchema>;

export const versionLabelSchema = z.strictObject({ label: z.string().trim().max(120).nullable().optional() });
export type VersionLabel = z.input<typeof versionLabelSchema>;

export const exhibitAddSchema = z.strictObject({ evidenceId: z.string().max(40) });
export type ExhibitAdd = z.infer<typeof exhibitAddSchema>;

export const exhibitOrderSchema = z.strictObject({
  order: z.array(z.string().max(40)).max(1000).optional(),
  style: exhibitStyleSchema.optional(),
});
export type ExhibitOrder = z.infer<typeof exhibitOrderSchema>;

export const exhibitDescriptionSchema = z.strictObject({ description: z.string().max(500).nullable() });
export type ExhibitDescription = z.infer<typeof exhibitDescriptionSchema>;

export const commentCreateSchema = z.strictObject({
  body: trimmed(1, 5000),
  blockId: z.string().max(100).nullable().optional(),
  quote: z.string().max(2000).nullable().optional(),
  parentId: z.string().max(100).nullable().optional(),
});
export type CommentCreate = z.input<typeof commentCreateSchema>;

export const commentResolveSchema = z.strictObject({ resolved: z.boolean() });
export type CommentResolve = z.infer<typeof commentResolveSchema>;

export const draftCommands = [
  "draft",
  "rewrite",
  "persuasive",
  "concise",
  "supports",
  "contradicts",
  "unsupported",
  "footnote",
  "ask",
] as const;

export const draftAssistSchema = z.strictObject({
  command: z.enum(draftCommands),
  instruction: z.string().max(2000).nullable().optional(),
  section: z.string().max(300).nullable().optional(),
  paragraph: z.string().max(8000).default(""),
  selection: z.string().max(8000).default(""),
  blockId: z.string().max(100).nullable().optional(),
});
export type DraftAssist = z.input<typeof draftAssistSchema>;

export const reviewDecisionSchema = z.strictObject({
  decision: z.enum(["accept", "reject"]),
  override: trimmed(10, 1000).optional(),
});
export type ReviewDecision = z.input<typeof reviewDecisionSchema>;

export const researchQuerySchema = z.strictObject({ query: trimmed(3, 500) });
export type ResearchQuery = z.input<typeof researchQuerySchema>;

export const citationLookupSchema = z.strictObject({
  text: z.string().max(4000).default(""),
  query: z.string().max(200).nullable().optional(),
});
export type CitationLookup = z.input<typeof citationLookupSchema>;

// ------------------------------------------------- the panels' answers

export const evidenceRelationSchema = z.enum(["supports", "contradicts", "context", "words"]);
export type EvidenceRelation = z.infer<typeof evidenceRelationSchema>;

/** One piece of evidence found for a paragraph, with why it was found. */
export const evidenceHitSchema = z.object({
  id: z.string(),
  code: z.string(),
  title: z.string(),
  type: z.string(),
  custodian: z.string().nullable(),
  snapshot: evidenceSnapshotSchema.nullable(),
  snippet: z.string().nullable(),
  reason: z.object({
    kind: evidenceRelationSchema,
    factCode: z.string().nullable().optional(),
    fact: z.string().nullable().optional(),
  }),
});
export type EvidenceHit = z.infer<typeof evidenceHitSchema>;

export const evidenceFindsSchema = z.object({
  related: z.array(evidenceHitSchema),
  potential: z.array(evidenceHitSchema),
  terms: z.array(z.string()),
});
export type EvidenceFinds = z.infer<typeof evidenceFindsSchema>;

const ruleMessageSchema = z.object({ rule: z.string(), message: z.string() });

export const aiSegmentSchema = z.object({
  text: z.string(),
  citations: z.array(z.object({ kind: z.string(), id: z.string(), label: z.string(), page: z.number().nullable() })),
  inference: z.boolean(),
  newParagraph: z.boolean(),
  violations: z.array(ruleMessageSchema),
  trust: z.object({
    status: z.enum(["VERIFIED", "UNVERIFIED", "FAILED"]),
    failures: z.array(ruleMessageSchema),
    notes: z.array(z.string()),
    second: z.object({ support: z.string() }).optional(),
  }),
});
export type AiSegment = z.infer<typeof aiSegmentSchema>;

export const aiReplySchema = z.object({
  actionId: z.string(),
  command: z.enum(draftCommands),
  proposes: z.boolean(),
  segments: z.array(aiSegmentSchema),
  missing: z.string().nullable(),
  notes: z.string().nullable(),
  evidence: z.record(z.string(), evidenceSnapshotSchema),
});
export type AiReply = z.infer<typeof aiReplySchema>;

export const deepSearchReplySchema = z.object({
  results: z.array(
    z.object({
      evidenceId: z.string(),
      relation: z.enum(["supports", "contradicts", "related"]),
      reason: z.string(),
      snapshot: evidenceSnapshotSchema.nullable(),
    }),
  ),
  missing: z.string().nullable(),
});
export type DeepSearchReply = z.infer<typeof deepSearchReplySchema>;

export const diffPieceSchema = z.object({ kind: z.enum(["same", "ins", "del"]), text: z.string() });
export type DiffPiece = z.infer<typeof diffPieceSchema>;

export const diffEntrySchema = z.object({
  blockId: z.string(),
  change: z.enum(["same", "changed", "added", "removed"]),
  kind: z.string(),
  label: z.string().nullable(),
  pieces: z.array(diffPieceSchema),
});
export type DiffEntry = z.infer<typeof diffEntrySchema>;

export const comparisonSummarySchema = z.object({
  added: z.int(),
  removed: z.int(),
  changed: z.int(),
  citationsAdded: z.array(z.string()),
  citationsRemoved: z.array(z.string()),
  figuresAdded: z.array(z.string()),
  figuresRemoved: z.array(z.string()),
  numberedBefore: z.int(),
  numberedAfter: z.int(),
});
export type ComparisonSummary = z.infer<typeof comparisonSummarySchema>;

/** A comparison as the panels read it: `VersionCompare` with its diff and summary laid out. */
export const comparisonSchema = versionCompareSchema.extend({
  diff: z.array(diffEntrySchema),
  summary: comparisonSummarySchema,
});
export type Comparison = z.infer<typeof comparisonSchema>;
