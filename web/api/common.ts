import { z } from "zod";
import { serviceErrorCodes, sourceKinds } from "./enums";

// The wire conventions every contract module builds on. Production code
// imports only the types derived here; the schemas check sample answers and
// the bodies the client builds in tests.

/** Characters as a person counts them (code points), not UTF-16 units. */
export const charCount = (text: string): number => [...text].length;

export const text = () => z.string();

/** Text of at most `max` characters (counted as code points). */
export const textMax = (max: number) =>
  z.string().refine((v) => charCount(v) <= max, { message: `At most ${max} characters.` });

/** Text of `min` to `max` characters after white space at both ends is removed. */
export const trimmed = (min: number, max?: number) => {
  const base = z.string().trim();
  const least = min > 0 ? base.refine((v) => charCount(v) >= min, { message: `At least ${min} character${min === 1 ? "" : "s"}.` }) : base;
  return max === undefined ? least : least.refine((v) => charCount(v) <= max, { message: `At most ${max} characters.` });
};

/** A JSON number without a fraction within the exactly representable range. */
export const integer = () => z.number().int().min(-Number.MAX_SAFE_INTEGER).max(Number.MAX_SAFE_INTEGER);
export const finiteNumber = () => z.number().refine(Number.isFinite, { message: "A finite number." });

function isCalendarDate(year: number, month: number, day: number): boolean {
  if (month < 1 || month > 12 || day < 1) return false;
  const days = new Date(Date.UTC(year, month, 0)).getUTCDate();
  return day <= days;
}

const dateParts = (value: string) => {
  const [y, m, d] = value.slice(0, 10).split("-").map(Number);
  return isCalendarDate(y ?? 0, m ?? 0, d ?? 0);
};

const dateTimePattern = /^\d{4}-\d{2}-\d{2}T([01]\d|2[0-3]):[0-5]\d:[0-5]\d(\.\d+)?(Z|[+-]([01]\d|2[0-3]):[0-5]\d)$/;

/** ISO 8601 date and time with "Z" or a numeric offset. */
export const dateTime = () =>
  z.string().refine((v) => dateTimePattern.test(v) && dateParts(v), { message: "A date and time in ISO 8601 form." });

/** "YYYY-MM-DD", a valid calendar date. */
export const date = () =>
  z.string().refine((v) => /^\d{4}-\d{2}-\d{2}$/.test(v) && dateParts(v), { message: "A date is YYYY-MM-DD." });

/** The day form of time and billing and the overview. */
export const day = () => z.string().regex(/^\d{4}-\d{2}-\d{2}$/, { message: "a day is YYYY-MM-DD" });

/** An exact amount kept as text: never turned into a floating-point number. */
export const decimalText = (places: number) =>
  z.string().regex(new RegExp(`^-?\\d{1,18}(\\.\\d{1,${places}})?$`), {
    message: `An exact number with up to ${places} decimal places.`,
  });

/** An object with exactly one member per value of the enumeration. */
export const enumMap = <const V extends readonly [string, ...string[]], T extends z.ZodType>(values: V, of: T) =>
  z.strictObject(Object.fromEntries(values.map((v) => [v, of])) as Record<V[number], T>);

/** An object whose members may have any names. */
export const textMap = <T extends z.ZodType>(of: T) => z.record(z.string(), of);

/** Identifiers by which bodies refer to items. */
export const bodyId = () => textMax(40);
/** The record version an edit is based on. */
export const ifVersion = () => textMax(40);
/** The paging cursor of a further request. */
export const cursor = () => textMax(200);

/** Evidence codes in bodies: at most 500, each trimmed to 1 to 60 characters. */
export const evidenceCodes = () => z.array(trimmed(1, 60)).max(500);

/** Page sizes of the paged lists. */
export const pageLimits = {
  evidence: { min: 1, max: 200, default: 100 },
  facts: { min: 1, max: 500, default: 200 },
  audit: { min: 1, max: 200, default: 100 },
  review: { min: 1, max: 200, default: 100 },
  deadlines: { min: 1, max: 500, default: 200 },
} as const;

/** A `limit` query parameter of a paged list, given as text on the wire. */
export const limitParam = (list: keyof typeof pageLimits) =>
  z
    .string()
    .regex(/^\d+$/)
    .transform(Number)
    .pipe(z.number().int().min(pageLimits[list].min).max(pageLimits[list].max));

export const PageSchema = <T extends z.ZodType>(item: T) =>
  z.object({ items: z.array(item), nextCursor: z.string().nullable(), total: integer() });
export type Page<T> = { items: T[]; nextCursor: string | null; total: number };

export const ItemListSchema = <T extends z.ZodType>(item: T) => z.object({ items: z.array(item), total: integer() });
export type ItemList<T> = { items: T[]; total: number };

export const ServiceErrorSchema = z.object({
  error: z.object({ code: z.enum(serviceErrorCodes), message: z.string() }),
});
export type ServiceError = z.infer<typeof ServiceErrorSchema>;

export const OkAnswerSchema = z.object({ ok: z.literal(true) });
export type OkAnswer = z.infer<typeof OkAnswerSchema>;

export const CodeRefSchema = z.object({ id: z.string(), code: z.string() });
export type CodeRef = z.infer<typeof CodeRefSchema>;

export const NameRefSchema = z.object({ id: z.string(), name: z.string() });
export type NameRef = z.infer<typeof NameRefSchema>;

export const SourceRefSchema = z.object({
  kind: z.enum(sourceKinds),
  id: z.string(),
  label: z.string(),
  page: integer().nullable().optional(),
  paragraph: z.string().nullable().optional(),
  detail: z.string().nullable().optional(),
});
export type SourceRef = z.infer<typeof SourceRefSchema>;

export const LinkRefSchema = z.object({ id: z.string(), label: z.string() });
export type LinkRef = z.infer<typeof LinkRefSchema>;

export const CountRefSchema = z.object({ id: z.string(), number: integer() });
export type CountRef = z.infer<typeof CountRefSchema>;

export const EntityRefSchema = z.object({ kind: z.string(), id: z.string(), label: z.string() });
export type EntityRef = z.infer<typeof EntityRefSchema>;
