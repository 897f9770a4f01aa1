import { z } from "zod";
import { ItemListSchema, LinkRefSchema, bodyId, date, dateTime, integer, textMax, trimmed, type ItemList } from "./common";
import { GapSchema } from "./claims";
import {
  admissionAnswers,
  evidenceTypes,
  gapKinds,
  privilegeValues,
  requestDirections,
  requestKinds,
  requestStatuses,
  serviceMethods,
  workStatuses,
} from "./enums";

// Discovery: the gap register, the requests served and received with their
// numbered items, the initial disclosures, and the production sets with
// their Bates ranges and privilege log. Pleadings are in pleadings.ts.

const nullableText = () => z.string().nullable();
const nullableRef = () => LinkRefSchema.nullable();

export const GapListQuerySchema = z.strictObject({
  status: z.enum(workStatuses).optional(),
  kind: z.enum(gapKinds).optional(),
});
export type GapListQuery = z.infer<typeof GapListQuerySchema>;

export const DiscoveryGapSchema = GapSchema.extend({
  count: nullableRef(),
  element: nullableRef(),
  fact: nullableRef(),
  person: nullableRef(),
  assignee: nullableText(),
  resolvedAt: dateTime().nullable(),
});
export type DiscoveryGap = z.infer<typeof DiscoveryGapSchema>;

export const DiscoveryGapListSchema = ItemListSchema(DiscoveryGapSchema);
export type DiscoveryGapList = ItemList<DiscoveryGap>;

export const DiscoveryRequestSchema = z.object({
  id: z.string(),
  direction: z.enum(requestDirections),
  kind: z.enum(requestKinds),
  title: z.string(),
  otherParty: nullableText(),
  servedAt: dateTime().nullable(),
  servedBy: z.enum(serviceMethods).nullable(),
  dueAt: dateTime().nullable(),
  respondedAt: dateTime().nullable(),
  status: z.enum(requestStatuses),
  statusLabel: z.string(),
  itemCount: integer(),
  answeredCount: integer(),
  objectedCount: integer(),
  documentId: nullableText(),
});
export type DiscoveryRequest = z.infer<typeof DiscoveryRequestSchema>;

export const DiscoveryRequestListSchema = ItemListSchema(DiscoveryRequestSchema);
export type DiscoveryRequestList = ItemList<DiscoveryRequest>;

export const RequestItemSchema = z.object({
  id: z.string(),
  number: integer(),
  text: z.string(),
  objections: nullableText(),
  response: nullableText(),
  admission: z.enum(admissionAnswers).nullable(),
});
export type RequestItem = z.infer<typeof RequestItemSchema>;

export const DiscoveryRequestDetailSchema = DiscoveryRequestSchema.extend({
  notes: nullableText(),
  items: z.array(RequestItemSchema),
});
export type DiscoveryRequestDetail = z.infer<typeof DiscoveryRequestDetailSchema>;

export const DisclosureSchema = z.object({
  rule: z.string(),
  readiness: z.object({
    a: z.object({
      peopleTotal: integer(),
      peopleWithContact: integer(),
      peopleWithSubjects: integer(),
      peopleApproved: integer(),
      trialWitnesses: integer(),
      trialWitnessesWithTestimony: integer(),
    }),
    b: z.object({ evidenceTotal: integer(), evidenceProductionReady: integer() }),
    c: z.object({ damagesTotal: integer(), damagesDisclosureReady: integer() }),
    d: z.object({ indemnityTotal: integer(), indemnityResolved: integer() }),
    e: z.object({ referencedTotal: integer(), referencedResolved: integer() }),
  }),
  draft: z.object({
    people: z.array(z.object({ name: z.string(), contact: z.string(), subjects: z.string() })),
    peopleAwaiting: integer(),
    documents: z.array(z.object({ category: z.string(), count: integer(), bates: nullableText() })),
    damages: z.array(z.object({ category: z.string(), theory: z.string(), amount: z.string(), computation: z.string(), support: z.string() })),
    damagesAwaiting: integer(),
    insurance: z.array(z.object({ description: z.string(), party: nullableText(), status: z.string() })),
  }),
});
export type Disclosure = z.infer<typeof DisclosureSchema>;

export const ProductionSchema = z.object({
  id: z.string(),
  name: z.string(),
  recipient: nullableText(),
  producedAt: dateTime().nullable(),
  batesBegin: nullableText(),
  batesEnd: nullableText(),
  documents: integer(),
  pages: integer(),
  withheld: integer(),
});
export type Production = z.infer<typeof ProductionSchema>;

export const ProductionListSchema = ItemListSchema(ProductionSchema);
export type ProductionList = ItemList<Production>;

export const ProductionDetailSchema = ProductionSchema.extend({
  notes: nullableText(),
  items: z.array(
    z.object({
      id: z.string(),
      evidenceId: z.string(),
      code: z.string(),
      description: z.string(),
      privilege: z.enum(privilegeValues),
      custodian: nullableText(),
      dateCreated: dateTime().nullable(),
      type: z.enum(evidenceTypes),
      pages: integer().nullable(),
      batesBegin: nullableText(),
      batesEnd: nullableText(),
      withheld: z.boolean(),
    }),
  ),
  privilegeLog: z.array(
    z.object({
      id: z.string(),
      evidenceId: z.string(),
      code: z.string(),
      bates: nullableText(),
      dateCreated: dateTime().nullable(),
      privilege: z.enum(privilegeValues),
      description: nullableText(),
    }),
  ),
});
export type ProductionDetail = z.infer<typeof ProductionDetailSchema>;

// Bodies.

export const DiscoveryRequestCreateSchema = z.strictObject({
  direction: z.enum(requestDirections),
  kind: z.enum(requestKinds),
  title: trimmed(0, 300).nullable().optional(),
  otherParty: textMax(300).nullable().optional(),
  servedAt: date().nullable().optional(),
  servedBy: z.enum(serviceMethods).nullable().optional(),
  dueAt: date().nullable().optional(),
  requests: z
    .array(z.strictObject({ number: integer().min(1).max(100_000), text: trimmed(1, 20_000) }))
    .max(2000)
    .default([]),
});
export type DiscoveryRequestCreate = z.input<typeof DiscoveryRequestCreateSchema>;

export const DiscoveryRequestUpdateSchema = z.strictObject({
  title: trimmed(1, 300).optional(),
  otherParty: textMax(300).nullable().optional(),
  servedAt: date().nullable().optional(),
  servedBy: z.enum(serviceMethods).nullable().optional(),
  dueAt: date().nullable().optional(),
  respondedAt: date().nullable().optional(),
  notes: textMax(4000).nullable().optional(),
});
export type DiscoveryRequestUpdate = z.input<typeof DiscoveryRequestUpdateSchema>;

export const RequestItemsAddSchema = z.strictObject({
  items: z
    .array(z.strictObject({ text: trimmed(1, 20_000) }))
    .min(1)
    .max(500),
});
export type RequestItemsAdd = z.input<typeof RequestItemsAddSchema>;

/** The answer of adding items: the new items with their ids and numbers. */
export const RequestItemsAddedSchema = z.object({ items: z.array(z.object({ id: z.string(), number: integer(), text: z.string() })) });
export type RequestItemsAdded = z.infer<typeof RequestItemsAddedSchema>;

export const RequestItemUpdateSchema = z.strictObject({
  text: trimmed(1, 20_000).optional(),
  objections: textMax(20_000).nullable().optional(),
  response: textMax(20_000).nullable().optional(),
  admission: z.enum(admissionAnswers).nullable().optional(),
});
export type RequestItemUpdate = z.input<typeof RequestItemUpdateSchema>;

export const ProductionCreateSchema = z.strictObject({
  name: trimmed(1, 300),
  recipient: textMax(300).nullable().optional(),
  notes: textMax(4000).nullable().optional(),
});
export type ProductionCreate = z.input<typeof ProductionCreateSchema>;

export const ProductionAddSchema = z.strictObject({ evidenceIds: z.array(bodyId()).min(1).max(2000) });
export type ProductionAdd = z.input<typeof ProductionAddSchema>;

export const ProductionWithholdSchema = z.discriminatedUnion("withheld", [
  z.strictObject({ withheld: z.literal(true), logReason: trimmed(1, 4000) }),
  z.strictObject({ withheld: z.literal(false) }),
]);
export type ProductionWithhold = z.input<typeof ProductionWithholdSchema>;

export const BatesAssignSchema = z.strictObject({
  prefix: textMax(40).default(""),
  width: integer().min(1).max(12).default(6),
  start: integer().min(1).max(999_999_999_999),
});
export type BatesAssign = z.input<typeof BatesAssignSchema>;

export const ProductionProduceSchema = z.strictObject({ producedAt: date().nullable().optional() });
export type ProductionProduce = z.input<typeof ProductionProduceSchema>;
