import { z } from "zod";
import { CountRefSchema, ItemListSchema, LinkRefSchema, dateTime, decimalText, ifVersion, integer, textMax, trimmed } from "./common";
import { damageCategories, sampleDamageCategories } from "./enums";

// A matter's damages items: what is claimed, on which theory and counts,
// with the inputs behind each figure, and the bodies that add, edit and
// approve an item and its inputs.

const orNull = <T extends z.ZodType>(of: T) => of.nullable();
const maybe = <T extends z.ZodType>(of: T) => of.nullable().optional();

export const DamageInputSchema = z.object({
  ordinal: integer(),
  label: z.string(),
  value: z.string(),
  unit: orNull(z.string()),
  evidence: orNull(LinkRefSchema),
  note: orNull(z.string()),
});
export type DamageInput = z.infer<typeof DamageInputSchema>;

export const DamageSchema = z.object({
  id: z.string(),
  code: z.string(),
  category: z.enum(damageCategories),
  claimantId: orNull(z.string()),
  claimantText: orNull(z.string()),
  theory: z.string(),
  calculation: orNull(z.string()),
  formula: orNull(z.string()),
  amountClaimed: orNull(z.string()),
  amountMin: orNull(z.string()),
  amountMax: orNull(z.string()),
  currency: z.string(),
  calculatedAt: orNull(dateTime()),
  assumptions: orNull(z.string()),
  expertNeeded: z.boolean(),
  attorneyApproved: z.boolean(),
  disclosureReady: z.boolean(),
  notes: orNull(z.string()),
  counts: z.array(CountRefSchema),
  evidence: z.array(LinkRefSchema),
  witnesses: z.array(LinkRefSchema),
  inputs: z.array(DamageInputSchema),
  version: z.string(),
});
export type Damage = z.infer<typeof DamageSchema>;

export const DamageListSchema = ItemListSchema(DamageSchema);
export type DamageList = z.infer<typeof DamageListSchema>;

/** A multiple of other items (treble damages): kept only by the sample case. */
export const ComputedLineSchema = z.object({ multiplier: z.number().positive(), of: z.array(z.string()) });
export type ComputedLine = z.infer<typeof ComputedLineSchema>;

/** A damages item of the sample case: its wider categories and its computed lines. */
export const SampleDamageSchema = DamageSchema.extend({ category: z.enum(sampleDamageCategories), computed: ComputedLineSchema.nullable() });
export type SampleDamage = z.infer<typeof SampleDamageSchema>;

export const DamageCreateSchema = z.strictObject({
  category: z.enum(damageCategories),
  theory: trimmed(1, 8000),
  claimantId: maybe(textMax(40)),
  claimantText: maybe(textMax(500)),
  countNumbers: z.array(integer()).max(200).default([]),
  expertNeeded: z.boolean().default(false),
  notes: maybe(textMax(8000)),
});
export type DamageCreate = z.input<typeof DamageCreateSchema>;

export const DamageUpdateSchema = z.strictObject({
  ifVersion: ifVersion().optional(),
  theory: trimmed(1, 8000).optional(),
  calculation: maybe(textMax(8000)),
  formula: maybe(textMax(2000)),
  assumptions: maybe(textMax(8000)),
  notes: maybe(textMax(8000)),
  amountClaimed: maybe(decimalText(2)),
  amountMin: maybe(decimalText(2)),
  amountMax: maybe(decimalText(2)),
  expertNeeded: z.boolean().optional(),
  countNumbers: z.array(integer()).max(200).optional(),
});
export type DamageUpdate = z.infer<typeof DamageUpdateSchema>;

export const DamageInputCreateSchema = z.strictObject({
  label: trimmed(1, 300),
  value: trimmed(1, 300),
  unit: maybe(textMax(60)),
  evidenceCode: maybe(trimmed(0, 60)),
  note: maybe(textMax(2000)),
  ordinal: integer().min(1).max(10_000).optional(),
});
export type DamageInputCreate = z.infer<typeof DamageInputCreateSchema>;

export const DamageInputUpdateSchema = z.strictObject({
  label: trimmed(1, 300).optional(),
  value: trimmed(1, 300).optional(),
  unit: maybe(textMax(60)),
  evidenceCode: maybe(trimmed(0, 60)),
  note: maybe(textMax(2000)),
});
export type DamageInputUpdate = z.infer<typeof DamageInputUpdateSchema>;

export const DamageApprovalSchema = z.strictObject({ attorneyApproved: z.boolean(), disclosureReady: z.boolean() });
export type DamageApproval = z.infer<typeof DamageApprovalSchema>;
