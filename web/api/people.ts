import { z } from "zod";
import { ItemListSchema, bodyId, dateTime, ifVersion, integer, textMax, trimmed } from "./common";
import { affidavitDecisions, affidavitStatuses, partyKinds, partyRoles, personIdentities, type DisplayIdentity, type PersonCategory } from "./enums";

// The people and parties of a matter with their identity, and the witnesses'
// affidavits with their review and signature; the bodies that add, edit,
// verify and merge people and that decide on an affidavit.

const nullableText = () => z.string().nullable();
const optionalText = (max: number) => textMax(max).nullable().optional();

export const PersonSchema = z.object({
  id: z.string(),
  fullName: z.string(),
  initials: nullableText(),
  role: nullableText(),
  organization: nullableText(),
  partyRoles: z.array(z.enum(partyRoles)),
  identity: z.enum(personIdentities),
  facts: integer(),
  evidence: integer(),
});
export type Person = z.infer<typeof PersonSchema>;

export const PartySchema = z.object({
  id: z.string(),
  name: z.string(),
  kind: z.enum(partyKinds),
  role: z.enum(partyRoles),
  personId: nullableText(),
});
export type Party = z.infer<typeof PartySchema>;

export const PeopleListSchema = ItemListSchema(PersonSchema).extend({ parties: z.array(PartySchema) });
export type PeopleList = z.infer<typeof PeopleListSchema>;

export const PersonDetailSchema = PersonSchema.extend({
  aliases: z.array(z.string()),
  email: nullableText(),
  phone: nullableText(),
  address: nullableText(),
  verificationSource: nullableText(),
  pseudonymRequired: z.boolean(),
  notes: nullableText(),
  mentionedIn: z.array(z.object({ id: z.string(), code: z.string(), title: z.string() })),
  version: z.string(),
});
export type PersonDetail = z.infer<typeof PersonDetailSchema>;

export const AffidavitSchema = z.object({
  id: z.string(),
  title: z.string(),
  witnessId: nullableText(),
  witnessName: z.string(),
  status: z.enum(affidavitStatuses),
  submittedAt: dateTime().nullable(),
  words: integer(),
  reviewedBy: nullableText(),
  updatedAt: dateTime(),
});
export type Affidavit = z.infer<typeof AffidavitSchema>;

export const AffidavitListSchema = ItemListSchema(AffidavitSchema);
export type AffidavitList = z.infer<typeof AffidavitListSchema>;

export const AffidavitDetailSchema = AffidavitSchema.extend({
  body: z.array(z.string()),
  authorEmail: z.string(),
  reviewedAt: dateTime().nullable(),
  reviewNote: nullableText(),
  signedName: nullableText(),
  signedPlace: nullableText(),
  signedAt: dateTime().nullable(),
  signedHash: nullableText(),
  signedClause: nullableText(),
});
export type AffidavitDetail = z.infer<typeof AffidavitDetailSchema>;

export const PersonCreateSchema = z.strictObject({
  id: bodyId().optional(),
  fullName: trimmed(1, 300),
  role: optionalText(300),
  organization: optionalText(300),
  email: optionalText(320),
  phone: optionalText(60),
});
export type PersonCreate = z.input<typeof PersonCreateSchema>;

export const PersonUpdateSchema = z.strictObject({
  ifVersion: ifVersion().optional(),
  fullName: trimmed(1, 300).optional(),
  role: optionalText(300),
  organization: optionalText(300),
  aliases: z.array(trimmed(1, 200)).max(20).optional(),
  notes: optionalText(8000),
  identityVerified: z.boolean().optional(),
  verificationSource: optionalText(2000),
  address: optionalText(600),
  email: optionalText(320),
  phone: optionalText(60),
});
export type PersonUpdate = z.input<typeof PersonUpdateSchema>;

export const PersonVerifySchema = z.strictObject({
  fullName: trimmed(1, 300),
  verificationSource: trimmed(1, 2000),
  pseudonymRequired: z.boolean().default(false),
});
export type PersonVerify = z.input<typeof PersonVerifySchema>;

export const PersonMergeSchema = z.strictObject({ intoId: bodyId() });
export type PersonMerge = z.input<typeof PersonMergeSchema>;

export const AffidavitReviewSchema = z.strictObject({
  decision: z.enum(affidavitDecisions),
  reviewNote: optionalText(4000),
});
export type AffidavitReview = z.input<typeof AffidavitReviewSchema>;

// What the sample backend adds to its people answers: the register's own
// typing and identity control, which the service does not send. A service
// answer never carries `sample`.

export type { DisplayIdentity, PersonCategory };

export interface SamplePersonParts {
  kind: (typeof partyKinds)[number];
  category: PersonCategory | null;
  identity: DisplayIdentity | null;
  witnessId: string | null;
  possibleDuplicateOf: { id: string; fullName: string } | null;
}

export type PersonRowAnswer = Person & { sample?: SamplePersonParts };
export type PeopleListAnswer = Omit<PeopleList, "items"> & { items: PersonRowAnswer[] };
export type PersonDetailAnswer = PersonDetail & { sample?: SamplePersonParts };

/** The sample backend's person create and update take the register's own fields too. */
export type SamplePersonFields = Partial<Pick<SamplePersonParts, "kind" | "category">>;

/** A person edit of the sample backend, which also sets the identity and the duplicate link back on undo. */
export type SamplePersonUpdate = PersonUpdate & SamplePersonFields & { identity?: DisplayIdentity | null; possibleDuplicateOf?: string | null };
