import { z } from "zod";
import { CountRefSchema, ItemListSchema, LinkRefSchema, bodyId, dateTime, integer, textMax, type ItemList } from "./common";
import { factStatuses, pleadingKinds, productionStatuses, responseKinds } from "./enums";

// Pleadings: each with its numbered paragraphs and the responses other
// pleadings gave them, and the two matrices that join them to the case.

const nullableText = () => z.string().nullable();

export const PleadingSchema = z.object({
  id: z.string(),
  title: z.string(),
  kind: z.enum(pleadingKinds),
  filedAt: dateTime().nullable(),
  court: nullableText(),
  docketNo: nullableText(),
  paragraphs: integer(),
  respondsTo: LinkRefSchema.nullable(),
  evidenceId: nullableText(),
});
export type Pleading = z.infer<typeof PleadingSchema>;

export const PleadingListSchema = ItemListSchema(PleadingSchema);
export type PleadingList = ItemList<Pleading>;

export const ParagraphResponseSchema = z.object({
  kind: z.enum(responseKinds),
  confirmed: z.boolean(),
  pleading: LinkRefSchema,
  number: nullableText(),
  text: nullableText(),
  note: nullableText(),
});
export type ParagraphResponse = z.infer<typeof ParagraphResponseSchema>;

export const PleadingParagraphSchema = z.object({
  id: z.string(),
  number: z.string(),
  ordinal: integer(),
  page: integer().nullable(),
  text: z.string(),
  defense: z.boolean(),
  counts: z.array(CountRefSchema),
  facts: z.array(LinkRefSchema),
  responses: z.array(ParagraphResponseSchema),
  answers: z.object({ pleading: LinkRefSchema, number: z.string() }).nullable(),
});
export type PleadingParagraph = z.infer<typeof PleadingParagraphSchema>;

export const PleadingDetailSchema = PleadingSchema.extend({
  notes: nullableText(),
  paragraphList: z.array(PleadingParagraphSchema),
});
export type PleadingDetail = z.infer<typeof PleadingDetailSchema>;

export const FactMatrixRowSchema = z.object({
  id: z.string(),
  code: z.string(),
  statement: z.string(),
  status: z.enum(factStatuses),
  paragraphs: z.array(z.object({ id: z.string(), number: z.string() })),
  counts: z.array(integer()),
  elements: z.array(z.object({ id: z.string(), title: z.string(), countNumber: integer() })),
  supporting: z.array(LinkRefSchema),
  contrary: z.array(LinkRefSchema),
  witnesses: z.array(LinkRefSchema),
  authenticated: z.boolean(),
  disclosure: z.array(z.enum(productionStatuses)),
  openGaps: integer(),
  timelineEvents: integer(),
});
export type FactMatrixRow = z.infer<typeof FactMatrixRowSchema>;

export const FactMatrixSchema = ItemListSchema(FactMatrixRowSchema).extend({ paragraphsWithoutFacts: integer() });
export type FactMatrix = ItemList<FactMatrixRow> & { paragraphsWithoutFacts: number };

export const ResponseMatrixRowSchema = z.object({
  answer: LinkRefSchema,
  complaint: LinkRefSchema,
  allegation: z.object({ id: z.string(), number: z.string(), text: z.string() }),
  response: z.object({ id: z.string(), number: z.string(), text: z.string() }).nullable(),
  kind: z.union([z.enum(responseKinds), z.literal("NOT_ANSWERED")]),
  confirmed: z.boolean(),
  note: nullableText(),
});
export type ResponseMatrixRow = z.infer<typeof ResponseMatrixRowSchema>;

export const ResponseMatrixSchema = ItemListSchema(ResponseMatrixRowSchema).extend({
  defenses: z.array(z.object({ answer: LinkRefSchema, id: z.string(), number: z.string(), text: z.string() })),
});
export type ResponseMatrix = z.infer<typeof ResponseMatrixSchema>;

// Bodies.

export const ResponseSetSchema = z.strictObject({
  answerId: textMax(40),
  kind: z.enum(responseKinds),
  note: textMax(4000).nullable().optional(),
});
export type ResponseSet = z.input<typeof ResponseSetSchema>;

export const ResponseClearSchema = z.object({ answerId: textMax(40) });
export type ResponseClear = z.input<typeof ResponseClearSchema>;

/** Linking a paragraph to a count. */
export const ParagraphCountLinkSchema = z.strictObject({ countNumber: integer().min(1) });
/** Linking a paragraph to a fact. */
export const ParagraphFactLinkSchema = z.strictObject({ factId: bodyId() });
