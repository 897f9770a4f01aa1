import { z } from "zod";
import { CodeRefSchema, ItemListSchema, SourceRefSchema, bodyId, dateTime, ifVersion, integer, textMax, trimmed } from "./common";
import {
  affidavitStatuses,
  contradictionStatuses,
  disclosureStatuses,
  factStatuses,
  knowledgeBases,
  linkRelations,
  privilegeValues,
  questionCategories,
  testimonySourceTypes,
  testimonyStatuses,
  witnessDesignations,
  witnessStances,
} from "./enums";

// The witnesses of a matter: the list, one witness with contact, knowledge,
// links, expected testimony, interviews and planned questions, and the
// bodies that add, edit and designate witnesses, questions and summaries.

const nullableText = () => z.string().nullable();
const optionalText = (max: number) => textMax(max).nullable().optional();

export const WitnessSchema = z.object({
  id: z.string(),
  fullName: z.string(),
  initials: nullableText(),
  role: nullableText(),
  organization: nullableText(),
  designations: z.array(z.enum(witnessDesignations)),
  stance: z.enum(witnessStances),
  disclosureStatus: z.enum(disclosureStatuses),
  attorneyApproved: z.boolean(),
  facts: integer(),
  evidence: integer(),
  testimony: integer().nullable(),
  contradictions: integer(),
  affidavitStatus: z.enum(affidavitStatuses).nullable(),
});
export type Witness = z.infer<typeof WitnessSchema>;

export const WitnessListSchema = ItemListSchema(WitnessSchema);
export type WitnessList = z.infer<typeof WitnessListSchema>;

export const SourcedStatementSchema = z.object({ statement: z.string(), sources: z.array(SourceRefSchema) });
export type SourcedStatement = z.infer<typeof SourcedStatementSchema>;

export const ExpectedTestimonySchema = z.object({
  id: z.string(),
  subject: z.string(),
  summary: z.string(),
  basis: z.string(),
  sourceType: z.string(),
  knowledgeType: z.enum(knowledgeBases),
  status: z.enum(testimonyStatuses),
  evidence: z.array(z.object({ relation: z.enum(linkRelations) }).loose()),
});
export type ExpectedTestimony = z.infer<typeof ExpectedTestimonySchema>;

export const WitnessQuestionSchema = z.object({
  id: z.string(),
  category: z.string(),
  question: z.string(),
  rationale: nullableText(),
  status: z.string(),
  aiDrafted: z.boolean(),
  leading: z.boolean(),
  ordinal: integer(),
  answer: nullableText(),
  answeredAt: dateTime().nullable(),
  interviewId: nullableText(),
});
export type WitnessQuestion = z.infer<typeof WitnessQuestionSchema>;

export const WitnessDetailSchema = WitnessSchema.extend({
  relationship: nullableText(),
  address: nullableText(),
  email: nullableText(),
  phone: nullableText(),
  contactSource: nullableText(),
  contactVerified: z.boolean(),
  knowledge: z.array(
    z.object({
      id: z.string(),
      subject: z.string(),
      basis: nullableText(),
      evidence: z.array(CodeRefSchema),
      aiDrafted: z.boolean(),
      confirmedByWitness: z.boolean(),
      confirmedByAttorney: z.boolean(),
    }),
  ),
  counts: z.array(z.object({ id: z.string(), number: integer(), title: z.string() })),
  factLinks: z.array(
    z.object({
      id: z.string(),
      code: z.string(),
      statement: z.string(),
      relation: z.enum(linkRelations),
      basis: z.enum(knowledgeBases),
      factStatus: z.enum(factStatuses),
    }),
  ),
  documents: z.array(
    z.object({
      id: z.string(),
      code: z.string(),
      title: z.string(),
      privilege: z.enum(privilegeValues),
      linked: z.boolean(),
      canAuthenticate: z.boolean(),
    }),
  ),
  expectedTestimony: z.array(ExpectedTestimonySchema).nullable(),
  contradictions: z.array(
    z.object({
      id: z.string(),
      code: z.string(),
      a: SourcedStatementSchema,
      b: SourcedStatementSchema,
      whyConflict: z.string(),
      status: z.enum(contradictionStatuses),
    }),
  ),
  affidavits: z.array(z.object({ id: z.string(), title: z.string(), status: z.enum(affidavitStatuses), submittedAt: dateTime().nullable() })),
  interviews: z
    .array(
      z.object({
        id: z.string(),
        occurredAt: dateTime().nullable(),
        interviewer: nullableText(),
        location: nullableText(),
        notes: nullableText(),
        privileged: z.boolean(),
      }),
    )
    .nullable(),
  questions: z.array(WitnessQuestionSchema).nullable(),
  version: z.string(),
});
export type WitnessDetail = z.infer<typeof WitnessDetailSchema>;

export const WitnessCreateSchema = z.strictObject({
  id: bodyId().optional(),
  fullName: trimmed(1, 300),
  role: optionalText(300),
  organization: optionalText(300),
  stance: z.enum(witnessStances).default("NEUTRAL"),
});
export type WitnessCreate = z.input<typeof WitnessCreateSchema>;

export const WitnessUpdateSchema = z.strictObject({
  ifVersion: ifVersion().optional(),
  fullName: trimmed(1, 300).optional(),
  role: optionalText(300),
  organization: optionalText(300),
  relationship: optionalText(300),
  contactSource: optionalText(300),
  address: optionalText(600),
  email: optionalText(320),
  phone: optionalText(60),
});
export type WitnessUpdate = z.input<typeof WitnessUpdateSchema>;

export const WitnessDesignationUpdateSchema = z.strictObject({
  stance: z.enum(witnessStances).optional(),
  disclosureStatus: z.enum(disclosureStatuses),
  designations: z.array(z.enum(witnessDesignations)),
  attorneyApproved: z.boolean(),
});
export type WitnessDesignationUpdate = z.input<typeof WitnessDesignationUpdateSchema>;

export const QuestionCreateSchema = z.strictObject({
  id: bodyId().optional(),
  category: z.enum(questionCategories),
  question: trimmed(1, 4000),
  rationale: optionalText(4000),
  leading: z.boolean().default(false),
  ordinal: integer().min(0).max(100_000).optional(),
  countId: bodyId().nullable().optional(),
});
export type QuestionCreate = z.input<typeof QuestionCreateSchema>;

export const QuestionMoveSchema = z.strictObject({ ordinal: integer().min(0).max(100_000) });
export type QuestionMove = z.input<typeof QuestionMoveSchema>;

export const TestimonyCreateSchema = z.strictObject({
  id: bodyId().optional(),
  subject: trimmed(1, 300),
  summary: trimmed(1, 8000),
  source: optionalText(2000),
  sourceType: z.enum(testimonySourceTypes).optional(),
  knowledgeType: z.enum(knowledgeBases).optional(),
  status: z.enum(testimonyStatuses).optional(),
});
export type TestimonyCreate = z.input<typeof TestimonyCreateSchema>;

export const TestimonyStatusUpdateSchema = z.strictObject({ status: z.enum(testimonyStatuses) });
export type TestimonyStatusUpdate = z.input<typeof TestimonyStatusUpdateSchema>;

// What the sample backend adds to its witness answers: the parts of a sample
// witness that the service does not send (deposition, testimony records, the
// outline and the interview notes as sections, the settled form of its
// questions). A service answer never carries `sample`.

export const sampleTestimonyStatuses = ["CONSISTENT", "DISPUTED", "CONTRADICTED"] as const;
export type SampleTestimonyStatus = (typeof sampleTestimonyStatuses)[number];

export interface NotesSection {
  id: string;
  heading: string;
  items: string[];
}

export interface SampleTestimonyRecord {
  id: string;
  statement: string;
  source: string;
  factId: string | null;
  factCode: string | null;
  status: SampleTestimonyStatus;
  evidence: { id: string; code: string }[];
}

export interface SampleExpected {
  id: string;
  subject: string;
  summary: string;
  source: string;
  status: (typeof testimonyStatuses)[number];
  confirmedByWitnessAt: string | null;
  approvedBy?: string;
  approvedAt?: string;
  createdAt: string;
}

export interface SampleWitnessRowParts {
  deposedOn: string | null;
  testimony: number;
}

export interface SampleWitnessParts extends SampleWitnessRowParts {
  testimonyRecords: SampleTestimonyRecord[];
  expected: SampleExpected[];
  outline: NotesSection[];
  interviewNotes: NotesSection[];
  /** Question id → true while the question's form (leading or open) is not settled. */
  formUnknown: Record<string, boolean>;
}

export type WitnessRowAnswer = Witness & { sample?: SampleWitnessRowParts };
export type WitnessListAnswer = { items: WitnessRowAnswer[]; total: number };
export type WitnessDetailAnswer = WitnessDetail & { sample?: SampleWitnessParts };

/** The body of the sample backend's outline and interview-notes saves. */
export interface NotesSave {
  sections: NotesSection[];
}

