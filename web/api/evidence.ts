import { z } from "zod";
import { CodeRefSchema, PageSchema, cursor, date, dateTime, ifVersion, integer, limitParam, textMax, trimmed, type Page } from "./common";
import {
  annotationLayers,
  confidentialities,
  evidenceLocations,
  evidenceSorts,
  evidenceTypes,
  privilegeValues,
  productionStatuses,
  significances,
} from "./enums";

// A matter's evidence: the list with its query, the item in full with its
// family, links and annotations, the bodies that edit an item, flag it or
// annotate it, and the text of an item page by page.

export const EvidenceListQuerySchema = z.object({
  cursor: cursor().optional(),
  limit: limitParam("evidence").optional().default(100),
  sort: z.enum(evidenceSorts).default("code"),
  order: z.enum(["asc", "desc"]).default("asc"),
  custodian: textMax(200).optional(),
  type: z.enum(evidenceTypes).optional(),
  status: z.enum(productionStatuses).optional(),
  privilege: z.enum(privilegeValues).optional(),
  q: textMax(200).optional(),
});
export type EvidenceListQuery = z.infer<typeof EvidenceListQuerySchema>;

export const EvidenceRowSchema = z.object({
  id: z.string(),
  code: z.string(),
  title: z.string(),
  custodian: z.string().nullable(),
  evidenceType: z.enum(evidenceTypes),
  privilege: z.enum(privilegeValues),
  confidentiality: z.enum(confidentialities),
  productionStatus: z.enum(productionStatuses),
  significance: z.enum(significances).nullable(),
  mimeType: z.string(),
  byteSize: integer(),
  pageCount: integer().nullable(),
  dateCreated: dateTime().nullable(),
  uploadedAt: dateTime(),
  batesBegin: z.string().nullable(),
  batesEnd: z.string().nullable(),
  linkCounts: z.object({ facts: integer(), counts: integer() }),
  location: z.enum(evidenceLocations),
  path: z.string().nullable(),
});
export type EvidenceRow = z.infer<typeof EvidenceRowSchema>;

export const EvidencePageSchema = PageSchema(EvidenceRowSchema);
export type EvidencePage = Page<EvidenceRow>;

export const AnnotationSchema = z.object({
  id: z.string(),
  layer: z.enum(annotationLayers),
  page: integer().nullable(),
  text: z.string(),
  createdAt: dateTime(),
  createdBy: z.string().nullable(),
});
export type Annotation = z.infer<typeof AnnotationSchema>;

const TitledRefSchema = CodeRefSchema.extend({ title: z.string() });

export const EvidenceDetailSchema = EvidenceRowSchema.extend({
  description: z.string().nullable(),
  originalFilename: z.string(),
  sha256: z.string(),
  source: z.string().nullable(),
  dateReceived: dateTime().nullable(),
  dateNote: z.string().nullable(),
  notes: z.string().nullable(),
  significanceNote: z.string().nullable(),
  flagged: z.object({ by: z.string().nullable(), at: dateTime() }).nullable(),
  uploadedBy: z.string().nullable(),
  integrityOk: z.boolean().nullable(),
  ingestState: z.string(),
  textAvailable: z.boolean(),
  downloadable: z.boolean(),
  previewable: z.boolean(),
  family: z.object({ parent: TitledRefSchema.nullable(), members: z.array(TitledRefSchema) }),
  links: z.object({
    counts: z.array(z.object({ id: z.string(), number: integer(), title: z.string() })),
    facts: z.array(z.object({ id: z.string(), code: z.string(), relation: z.string(), confirmed: z.boolean() })),
    people: z.array(z.object({ id: z.string(), fullName: z.string() })),
  }),
  version: z.string(),
  authenticationNote: z.string().nullable(),
  annotations: z.array(AnnotationSchema),
});
export type EvidenceDetail = z.infer<typeof EvidenceDetailSchema>;

export const EvidenceUpdateSchema = z.strictObject({
  ifVersion: ifVersion().optional(),
  title: trimmed(1, 300).optional(),
  description: textMax(4000).nullable().optional(),
  custodian: textMax(200).nullable().optional(),
  source: textMax(300).nullable().optional(),
  evidenceType: z.enum(evidenceTypes).optional(),
  dateCreated: date().nullable().optional(),
  dateReceived: date().nullable().optional(),
  dateNote: textMax(200).nullable().optional(),
  authenticationNote: textMax(2000).nullable().optional(),
  privilege: z.enum(privilegeValues).optional(),
  confidentiality: z.enum(confidentialities).optional(),
  productionStatus: z.enum(productionStatuses).optional(),
  batesBegin: textMax(60).nullable().optional(),
  batesEnd: textMax(60).nullable().optional(),
});
export type EvidenceUpdate = z.infer<typeof EvidenceUpdateSchema>;

/** The body that sets an item's significance (POST "/evidence/{id}/flag"). */
export const SignificanceUpdateSchema = z.object({
  significance: z.enum(significances),
  note: textMax(2000).nullable().optional(),
});
export type SignificanceUpdate = z.infer<typeof SignificanceUpdateSchema>;

/** What an edit, a flag or an unflag answers: at least the record's new version. */
export const EvidenceVersionSchema = z.object({ version: z.string() });
export type EvidenceVersion = z.infer<typeof EvidenceVersionSchema>;

export const AnnotationCreateSchema = z.object({
  text: trimmed(1, 10_000),
  page: integer().min(1).nullable().optional(),
  paragraph: textMax(40).nullable().optional(),
});
export type AnnotationCreate = z.infer<typeof AnnotationCreateSchema>;

export const EvidenceTextSchema = z.object({
  id: z.string(),
  code: z.string(),
  textAvailable: z.boolean(),
  pageCount: integer().nullable(),
  pages: z.array(z.object({ page: integer(), bates: z.string().nullable(), text: z.string() })),
});
export type EvidenceText = z.infer<typeof EvidenceTextSchema>;
