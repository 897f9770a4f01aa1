import { z } from "zod";
import { ItemListSchema, PageSchema, type ItemList, bodyId, cursor, date, dateTime, enumMap, finiteNumber, ifVersion, integer, limitParam, textMax, trimmed } from "./common";
import {
  disclosureStatuses,
  elementSources,
  elementStatuses,
  factStatuses,
  gapKinds,
  knowledgeBases,
  linkRelations,
  severities,
  workStatuses,
} from "./enums";

// A matter's claims: counts with their elements, allegations, facts, evidence
// and witnesses; facts with their links; the gaps that say what is missing;
// and the bodies that edit them. Issues and contradictions are in
// claims-issues.ts.

const nullableText = () => z.string().nullable();

export const CountBandSchema = z.enum(["green", "amber", "red", "empty"]);

export const CountSummarySchema = z.object({
  id: z.string(),
  number: integer(),
  title: z.string(),
  claimText: z.string(),
  assertedBy: z.array(z.string()),
  assertedAgainst: z.array(z.string()),
  paragraphs: z.array(z.string()),
  alternativeTo: integer().nullable(),
  elementCount: integer(),
  elementsSupported: integer(),
  statuses: enumMap(elementStatuses, integer()),
  band: CountBandSchema,
  allegationCount: integer(),
  factCount: integer(),
  evidenceCount: integer(),
  witnessCount: integer(),
  evidenceViaFacts: integer(),
  witnessesViaFacts: integer(),
  openGaps: integer(),
  assessment: z.enum(elementStatuses).nullable(),
});
export type CountSummary = z.infer<typeof CountSummarySchema>;

export const CountListSchema = ItemListSchema(CountSummarySchema);
export type CountList = ItemList<CountSummary>;

export const GapSchema = z.object({
  id: z.string(),
  kind: z.enum(gapKinds),
  title: z.string(),
  description: z.string(),
  suggestedAction: nullableText(),
  severity: z.enum(severities),
  status: z.enum(workStatuses),
  aiGenerated: z.boolean(),
  countNumber: integer().nullable(),
  elementId: nullableText(),
  factId: nullableText(),
  personId: nullableText(),
  createdAt: dateTime(),
});
export type Gap = z.infer<typeof GapSchema>;

export const ElementSchema = z.object({
  id: z.string(),
  countNumber: integer(),
  countTitle: z.string(),
  ordinal: integer(),
  title: z.string(),
  statement: z.string(),
  source: z.enum(elementSources),
  status: z.enum(elementStatuses),
  allegationCount: integer(),
  factCount: integer(),
  evidenceCount: integer(),
  witnessCount: integer(),
  gapCount: integer(),
  supportLevel: integer(),
});
export type Element = z.infer<typeof ElementSchema>;

export const ElementListSchema = ItemListSchema(ElementSchema);
export type ElementList = ItemList<Element>;

export const ElementDetailSchema = ElementSchema.extend({
  attorneyAssessment: nullableText(),
  assessedBy: nullableText(),
  assessedAt: dateTime().nullable(),
  aiSuggestedStatus: z.enum(elementStatuses).nullable(),
  confirmedBy: nullableText(),
  confirmedAt: dateTime().nullable(),
  aiAnalysis: nullableText(),
  authenticationNote: nullableText(),
  allegationIds: z.array(z.string()),
  factIds: z.array(z.string()),
  witnessIds: z.array(z.string()),
  evidenceIds: z.array(z.string()),
  gapIds: z.array(z.string()),
});
export type ElementDetail = z.infer<typeof ElementDetailSchema>;

export const AllegationSchema = z.object({
  id: z.string(),
  pleading: z.string(),
  filedAt: dateTime().nullable(),
  paragraph: z.string(),
  page: integer().nullable(),
  text: z.string(),
  factIds: z.array(z.string()),
  elementIds: z.array(z.string()),
});
export type Allegation = z.infer<typeof AllegationSchema>;

// A fact's evidence and witness entries name the link; the service sends the
// linked item's id and code (or name) beside it, which the lists show.
const FactEvidenceEntrySchema = z.object({
  relation: z.enum(linkRelations),
  linkId: z.string(),
  id: z.string().optional(),
  code: z.string().optional(),
});
const CountFactWitnessSchema = z.object({
  basis: z.enum(knowledgeBases),
  relation: z.enum(linkRelations),
  linkId: z.string(),
  id: z.string().optional(),
  name: z.string().optional(),
});

export const CountFactSchema = z.object({
  id: z.string(),
  code: z.string(),
  statement: z.string(),
  status: z.enum(factStatuses),
  elementIds: z.array(z.string()),
  evidence: z.array(FactEvidenceEntrySchema),
  witnesses: z.array(CountFactWitnessSchema),
});
export type CountFact = z.infer<typeof CountFactSchema>;

export const CountEvidenceSchema = z.object({
  id: z.string(),
  code: z.string(),
  title: z.string(),
  dateCreated: dateTime().nullable(),
  attached: z.boolean(),
  relation: z.enum(linkRelations).nullable(),
  elementIds: z.array(z.string()),
  factIds: z.array(z.string()),
});
export type CountEvidence = z.infer<typeof CountEvidenceSchema>;

export const CountWitnessSchema = z.object({
  id: z.string(),
  name: z.string(),
  role: nullableText(),
  designations: z.array(z.string()),
  disclosureStatus: z.enum(disclosureStatuses),
  factIds: z.array(z.string()),
  elementIds: z.array(z.string()),
});
export type CountWitness = z.infer<typeof CountWitnessSchema>;

export const CountDetailSchema = CountSummarySchema.extend({
  theory: nullableText(),
  notes: nullableText(),
  elements: z.array(ElementDetailSchema),
  allegations: z.array(AllegationSchema),
  facts: z.array(CountFactSchema),
  evidence: z.array(CountEvidenceSchema),
  witnesses: z.array(CountWitnessSchema),
  gaps: z.array(GapSchema),
});
export type CountDetail = z.infer<typeof CountDetailSchema>;

export const FactSchema = z.object({
  id: z.string(),
  code: z.string(),
  statement: z.string(),
  status: z.enum(factStatuses),
  occurredAt: dateTime().nullable(),
  dateNote: nullableText(),
  counts: z.array(integer()),
  elementIds: z.array(z.string()),
  paragraphs: z.array(z.string()),
  evidence: z.array(FactEvidenceEntrySchema),
  witnesses: z.array(CountFactWitnessSchema),
  amount: nullableText(),
  currency: nullableText(),
});
export type Fact = z.infer<typeof FactSchema>;

/** The query of the facts list, as text on the wire. */
export const FactListQuerySchema = z.strictObject({
  cursor: cursor().optional(),
  limit: limitParam("facts").optional(),
  status: z.enum(factStatuses).optional(),
  q: textMax(200).optional(),
  unsupported: z.literal("1").optional(),
});

export const FactPageSchema = PageSchema(FactSchema);
export type FactPage = z.infer<typeof FactPageSchema>;

export const FactDetailSchema = FactSchema.extend({
  version: z.string(),
  attorneyNotes: nullableText(),
  entities: z.array(z.string()),
  createdAt: dateTime(),
  evidenceLinks: z.array(
    z.object({
      id: z.string(),
      linkId: z.string(),
      code: z.string(),
      title: z.string(),
      relation: z.enum(linkRelations),
      pinCite: nullableText(),
      note: nullableText(),
      confirmed: z.boolean(),
      aiConfidence: finiteNumber().nullable(),
    }),
  ),
  allegations: z.array(z.object({ id: z.string(), pleading: z.string(), paragraph: z.string(), text: z.string() })),
  elements: z.array(
    z.object({ id: z.string(), countNumber: integer(), countTitle: z.string(), ordinal: integer(), title: z.string() }),
  ),
  gaps: z.array(z.object({ id: z.string(), title: z.string(), severity: z.enum(severities) })),
  contradictions: z.array(z.object({ id: z.string(), code: z.string() })),
});
export type FactDetail = z.infer<typeof FactDetailSchema>;

export const FactCreateSchema = z.strictObject({
  statement: trimmed(1, 4000),
  status: z.enum(factStatuses).default("ALLEGED"),
  occurredAt: date().nullable().optional(),
  attorneyNotes: textMax(8000).nullable().optional(),
  elementId: bodyId().nullable().optional(),
  countNumber: integer().nullable().optional(),
  paragraphId: bodyId().nullable().optional(),
});
export type FactCreate = z.input<typeof FactCreateSchema>;

export const FactUpdateSchema = z.strictObject({
  ifVersion: ifVersion().optional(),
  statement: trimmed(1, 4000).optional(),
  status: z.enum(factStatuses).optional(),
  occurredAt: date().nullable().optional(),
  dateNote: textMax(200).nullable().optional(),
  attorneyNotes: textMax(8000).nullable().optional(),
});
export type FactUpdate = z.input<typeof FactUpdateSchema>;

export const EvidenceLinkCreateSchema = z.object({
  evidenceId: bodyId(),
  relation: z.enum(linkRelations).default("SUPPORTS"),
  pinCite: textMax(80).nullable().optional(),
  note: textMax(2000).nullable().optional(),
});
export type EvidenceLinkCreate = z.input<typeof EvidenceLinkCreateSchema>;

export const EvidenceLinkSchema = z.object({
  linkId: z.string(),
  evidenceId: z.string(),
  code: z.string(),
  relation: z.enum(linkRelations),
  pinCite: nullableText(),
  note: nullableText(),
  confirmed: z.boolean(),
});
export type EvidenceLink = z.infer<typeof EvidenceLinkSchema>;

export const WitnessLinkCreateSchema = z.object({
  personId: bodyId(),
  relation: z.enum(linkRelations).default("SUPPORTS"),
  basis: z.enum(knowledgeBases).default("UNKNOWN"),
  note: textMax(2000).nullable().optional(),
});
export type WitnessLinkCreate = z.input<typeof WitnessLinkCreateSchema>;

export const WitnessLinkSchema = z.object({
  linkId: z.string(),
  personId: z.string(),
  name: z.string(),
  relation: z.enum(linkRelations),
  basis: z.enum(knowledgeBases),
  note: nullableText(),
  confirmed: z.boolean(),
});
export type WitnessLink = z.infer<typeof WitnessLinkSchema>;

export const CountUpdateSchema = z.strictObject({
  title: trimmed(1, 300).optional(),
  claimText: trimmed(1, 8000).optional(),
  theory: textMax(8000).nullable().optional(),
  notes: textMax(8000).nullable().optional(),
});
export type CountUpdate = z.input<typeof CountUpdateSchema>;

export const ElementUpdateSchema = z.strictObject({
  status: z.enum(elementStatuses).optional(),
  attorneyAssessment: textMax(8000).nullable().optional(),
});
export type ElementUpdate = z.input<typeof ElementUpdateSchema>;

export const GapCreateSchema = z.strictObject({
  kind: z.enum(gapKinds).default("OTHER"),
  title: trimmed(1, 300),
  description: trimmed(1, 8000),
  suggestedAction: textMax(4000).nullable().optional(),
  severity: z.enum(severities).default("MEDIUM"),
  countNumber: integer().nullable().optional(),
  elementId: bodyId().nullable().optional(),
  factId: bodyId().nullable().optional(),
  personId: bodyId().nullable().optional(),
});
export type GapCreate = z.input<typeof GapCreateSchema>;

export const GapUpdateSchema = z.strictObject({
  status: z.enum(workStatuses).optional(),
  kind: z.enum(gapKinds).optional(),
  title: trimmed(1, 300).optional(),
  description: trimmed(1, 8000).optional(),
  suggestedAction: textMax(4000).nullable().optional(),
  severity: z.enum(severities).optional(),
  countNumber: integer().nullable().optional(),
  elementId: bodyId().nullable().optional(),
  factId: bodyId().nullable().optional(),
  personId: bodyId().nullable().optional(),
});
export type GapUpdate = z.input<typeof GapUpdateSchema>;

// The people list as the fact pickers read it: only the members they use.
// (The people family's own contract holds the full record.)
export const PersonPickSchema = z.object({ id: z.string(), fullName: z.string(), role: z.string().nullable() });
export type PersonPick = z.infer<typeof PersonPickSchema>;
export const PeoplePickListSchema = ItemListSchema(PersonPickSchema);
export type PeoplePickList = ItemList<PersonPick>;

