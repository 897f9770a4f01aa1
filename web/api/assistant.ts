import { z } from "zod";
import { bodyId, cursor, dateTime, integer, limitParam, PageSchema, SourceRefSchema, textMax, trimmed } from "./common";
import { agentJobStatuses, sourceKinds, suggestionStatuses } from "./enums";

// The service's AI work in a matter: the question to the assistant (its
// answer streams back as events), agents and their jobs, the review queue
// of the suggestions agents file, and the body by which an agent hands one in.

/** What the assistant is asked about, as the request names it. */
export const focusKinds = ["witness", "count", "evidence", "fact", "damage", "composer"] as const;
export type FocusKind = (typeof focusKinds)[number];

/** The firm-drive files a question may carry, and the characters of each. */
export const localContextLimits = { items: 10, characters: 200_000 } as const;

export const FocusRefSchema = z.strictObject({ kind: z.enum(focusKinds), id: textMax(40) });
export type FocusRef = z.infer<typeof FocusRefSchema>;

export const LocalContextItemSchema = z.strictObject({
  evidenceId: textMax(40),
  sha256: z.string().regex(/^[a-fA-F0-9]{64}$/),
  text: textMax(localContextLimits.characters),
});
export type LocalContextItem = z.infer<typeof LocalContextItemSchema>;

export const AssistantRequestSchema = z.strictObject({
  question: trimmed(3, 2000),
  conversationId: textMax(40).nullable().optional(),
  focus: FocusRefSchema.nullable().optional(),
  localContext: z.array(LocalContextItemSchema).max(localContextLimits.items).optional(),
});
export type AssistantRequest = z.infer<typeof AssistantRequestSchema>;

// ── The streamed answer, as the panel reads it ──

/** The data of "status" and "draft" events: where the assistant is, and the answer so far. */
export const AssistantProgressSchema = z.discriminatedUnion("type", [
  z.object({ type: z.literal("status"), stage: z.string(), sources: integer().optional() }),
  z.object({ type: z.literal("draft"), texts: z.array(z.string()) }),
]);
export type AssistantProgress = z.infer<typeof AssistantProgressSchema>;

export const AnswerCitationSchema = z.object({ kind: z.string(), id: z.string(), label: z.string(), detail: z.string().nullable().optional() });
export type AnswerCitation = z.infer<typeof AnswerCitationSchema>;

export const TrustSchema = z.object({
  status: z.string(),
  failures: z.array(z.object({ message: z.string() })).optional(),
  notes: z.array(z.string()).optional(),
  derived: z.array(z.string()).optional(),
});
export type Trust = z.infer<typeof TrustSchema>;

export const segmentRoles = ["answer", "supporting", "contradicting"] as const;
export type SegmentRole = (typeof segmentRoles)[number];

export const AnswerSegmentSchema = z.object({
  role: z.enum(segmentRoles).optional(),
  text: z.string(),
  citations: z.array(AnswerCitationSchema),
  inference: z.boolean().optional(),
  violations: z.unknown().optional(),
  trust: TrustSchema.nullable().optional(),
});
export type AnswerSegment = z.infer<typeof AnswerSegmentSchema>;

export const AnswerActionSchema = z.object({
  type: z.string(),
  agent: z.string().optional(),
  task: z.string().optional(),
  reason: z.string().optional(),
  instruction: z.string().optional(),
});
export type AnswerAction = z.infer<typeof AnswerActionSchema>;

export const AnswerSourceSchema = z.object({ handle: z.string(), label: z.string(), kind: z.string(), id: z.string() });
export type AnswerSource = z.infer<typeof AnswerSourceSchema>;

/** The data of the "answer" event. */
export const AssistantAnswerSchema = z.object({
  segments: z.array(AnswerSegmentSchema),
  missing: z.string().nullable(),
  followUps: z.array(z.string()),
  actions: z.array(AnswerActionSchema).optional(),
  sources: z.array(AnswerSourceSchema).optional(),
  conversationId: z.string().optional(),
});
export type AssistantAnswer = z.infer<typeof AssistantAnswerSchema>;

// ── Agents ──

export const AgentRunRequestSchema = z.strictObject({
  agent: textMax(40),
  task: trimmed(4, 4000),
  countId: bodyId().optional(),
  personId: bodyId().optional(),
  evidenceId: bodyId().optional(),
  factId: bodyId().optional(),
});
export type AgentRunRequest = z.infer<typeof AgentRunRequestSchema>;

export const AgentJobSchema = z.object({
  id: z.string(),
  agent: z.string(),
  status: z.enum(agentJobStatuses),
  found: integer().nullable(),
  nothingFound: z.string().nullable(),
  error: z.string().nullable(),
  queuedAt: dateTime(),
  finishedAt: dateTime().nullable(),
});
export type AgentJob = z.infer<typeof AgentJobSchema>;

// ── The review queue ──

export const SuggestionQuerySchema = z.strictObject({
  status: z.enum(suggestionStatuses).default("PENDING"),
  agent: textMax(40).optional(),
  kind: textMax(60).optional(),
  cursor: cursor().optional(),
  limit: limitParam("review").default(100),
});
export type SuggestionQuery = z.infer<typeof SuggestionQuerySchema>;

/** A suggestion's hold, in the contract's form. */
export const HoldSchema = z.object({ at: dateTime(), note: z.string().nullable() });

export const SuggestionSchema = z.object({
  id: z.string(),
  agent: z.string(),
  kind: z.string(),
  title: z.string(),
  rationale: z.string().nullable(),
  payload: z.json(),
  citations: z.array(SourceRefSchema),
  status: z.enum(suggestionStatuses),
  evidenceId: z.string().nullable().optional(),
  tone: z.enum(["green", "amber", "red"]).optional(),
  reasons: z.array(z.string()).optional(),
  // The hold comes either as `held` or as the two fields `heldAt` and `heldNote`; both are read.
  held: HoldSchema.nullable().optional(),
  heldAt: dateTime().nullable().optional(),
  heldNote: z.string().nullable().optional(),
  reviewedBy: z.string().nullable().optional(),
  reviewedAt: dateTime().nullable().optional(),
  reviewNote: z.string().nullable().optional(),
  createdAt: dateTime(),
});
export type Suggestion = z.infer<typeof SuggestionSchema>;

export const SuggestionPageSchema = PageSchema(SuggestionSchema);
export type SuggestionPage = z.infer<typeof SuggestionPageSchema>;

export const ReviewNoteSchema = z.strictObject({ note: trimmed(0, 2000).nullable().optional() });
export type ReviewNote = z.infer<typeof ReviewNoteSchema>;

export const ReviewOutcomeSchema = z.object({ suggestion: SuggestionSchema, outcome: z.string().nullable() });
export type ReviewOutcome = z.infer<typeof ReviewOutcomeSchema>;

/** The body of a reopen: nothing. */
export const ReopenBodySchema = z.strictObject({});

// ── What an agent hands in ──

export const CitationSchema = z.strictObject({
  kind: z.enum(["EVIDENCE", "PERSON"]),
  id: z.string().min(1).pipe(textMax(100)),
  label: z.string().min(1).pipe(textMax(200)),
  page: integer().min(1).nullable().optional(),
  detail: textMax(2000).nullable().optional(),
});
export type Citation = z.infer<typeof CitationSchema>;

const nonEmpty = (max: number) => z.string().min(1).pipe(textMax(max));
const sourceHandle = z.string().regex(/^[EW]:[A-Za-z0-9_-]{1,100}$/);

const submitBase = {
  externalRef: nonEmpty(200),
  title: nonEmpty(300),
  rationale: textMax(4000).optional(),
  citations: z.array(CitationSchema).min(1).max(20),
};

export const AgentSuggestionSubmitSchema = z.discriminatedUnion("kind", [
  z.strictObject({
    kind: z.literal("CONTRADICTION"),
    ...submitBase,
    payload: z.strictObject({
      statementA: nonEmpty(4000),
      sourcesA: z.array(sourceHandle).max(10),
      statementB: nonEmpty(4000),
      sourcesB: z.array(sourceHandle).max(10),
      whyConflict: nonEmpty(4000),
      innocentExplanation: textMax(4000).optional(),
      severity: z.enum(["LOW", "MEDIUM", "HIGH"]).optional(),
      detail: textMax(4000).optional(),
    }),
  }),
  z.strictObject({
    kind: z.literal("FACT_CANDIDATE"),
    ...submitBase,
    payload: z.strictObject({ detail: textMax(4000).optional(), confidence: z.number().min(0).max(1).optional() }),
  }),
]);
export type AgentSuggestionSubmit = z.infer<typeof AgentSuggestionSubmitSchema>;

export const AgentSuggestionAcceptedSchema = z.object({ id: z.string(), status: z.string(), duplicate: z.boolean() });
export type AgentSuggestionAccepted = z.infer<typeof AgentSuggestionAcceptedSchema>;

/** The citation kinds an answer may name; a source of another kind counts as evidence. */
export const knownCitationKinds: readonly string[] = sourceKinds;
