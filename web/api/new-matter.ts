import { z } from "zod";
import { date, dateTime, integer, textMax, trimmed } from "./common";
import { ingestionModes, ingestionStatuses, pleadingSides, practiceAreas } from "./enums";

// Creating a matter, from the new-case form or from a read pleading: the
// caption read of a pleading, the body that creates the matter, and the
// reading of a pleading into a proposal applied in parts. The firms a user
// may open matters in are `FirmChoice` (firm.ts).

export const CaptionReadSchema = z.object({
  fields: z.object({
    name: z.string(),
    court: z.string(),
    caseNumber: z.string(),
    judge: z.string(),
    plaintiffs: z.string(),
    defendants: z.string(),
    juryDemand: z.boolean(),
  }),
  kind: z.string(),
  title: z.string().nullable(),
  scanned: z.boolean(),
  paragraphs: integer(),
  counts: integer(),
});
export type CaptionRead = z.infer<typeof CaptionReadSchema>;

/** Optional text: absent, null, or trimmed to at most `max` characters. */
const optionalTrimmed = (max: number) => trimmed(0, max).nullable().optional();

export const MatterFromPleadingSchema = z.strictObject({
  from: z.literal("pleading"),
  name: trimmed(1, 200),
  plaintiffs: trimmed(1, 600),
  defendants: trimmed(1, 600),
  side: z.enum(pleadingSides),
  court: trimmed(0, 300).default(""),
  caseNumber: trimmed(0, 120).default(""),
  judge: trimmed(0, 160).default(""),
  juryDemand: z.boolean().default(false),
});

export const MatterFromFormSchema = z.strictObject({
  from: z.literal("form"),
  practiceArea: z.enum(practiceAreas).optional(),
  name: trimmed(1, 200),
  caption: optionalTrimmed(1000),
  clientId: textMax(40).optional(),
  newClient: trimmed(1, 200).optional(),
  evidencePrefix: trimmed(0, 12),
  court: optionalTrimmed(300),
  courtId: textMax(80).nullable().optional(),
  caseNumber: optionalTrimmed(120),
  judge: optionalTrimmed(160),
  filedAt: date().nullable().optional(),
  description: textMax(4000).nullable().optional(),
});

export const MatterCreateSchema = z.discriminatedUnion("from", [MatterFromPleadingSchema, MatterFromFormSchema]);
export type MatterCreate = z.input<typeof MatterCreateSchema>;

export const IngestionModeQuerySchema = z.strictObject({ mode: z.enum(ingestionModes).default("apply") });
export type IngestionModeQuery = z.input<typeof IngestionModeQuerySchema>;

const positions = () => z.array(integer().min(0)).max(5000);

export const IngestionPicksSchema = z.strictObject({
  caseDetails: z.boolean(),
  pleading: z.boolean(),
  parties: z.array(textMax(600)).max(500),
  counts: z.array(integer()).max(500),
  people: z.array(textMax(600)).max(2000),
  facts: positions(),
  dates: positions(),
  referenced: z.boolean(),
});
export type IngestionPicks = z.input<typeof IngestionPicksSchema>;

export const IngestionApplySchema = z.strictObject({ picks: IngestionPicksSchema });
export type IngestionApply = z.input<typeof IngestionApplySchema>;

export const IngestionAppliedSchema = z.object({
  caseDetails: z.array(z.string()),
  paragraphs: integer(),
  parties: integer(),
  counts: integer(),
  elements: integer(),
  people: integer(),
  facts: integer(),
  dates: integer(),
  referenced: integer(),
});
export type IngestionApplied = z.infer<typeof IngestionAppliedSchema>;

export const IngestionSchema = z.object({
  ingestionId: z.string(),
  status: z.enum(ingestionStatuses),
  kind: z.string(),
  filename: z.string(),
  evidenceId: z.string().nullable(),
  createdAt: dateTime(),
  proposal: z.json().nullable(),
  notes: z.array(z.string()),
  applied: IngestionAppliedSchema.nullable(),
});
export type Ingestion = z.infer<typeof IngestionSchema>;
