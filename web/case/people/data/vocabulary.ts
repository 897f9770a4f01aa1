import type { AffidavitStatus, DisclosureStatus, KnowledgeBasis, PartyKind, PartyRole, QuestionCategory, TestimonyStatus } from "../../../api/enums";
import type { DisplayIdentity, PersonCategory } from "../../../api/people";
import type { SampleTestimonyStatus } from "../../../api/witnesses";
import type { ToneLabel } from "../../../shell/kit/labels";

// The label and colour tables of the witness, people and affidavit views;
// the stance, fact-status, relation and contradiction tables are the claims
// area's (web/case/claims/data/vocabulary.ts). Each table lists its values in
// the order the sheets offer them.

export const disclosureLabels: Readonly<Record<DisclosureStatus, ToneLabel>> = {
  NOT_EVALUATED: { label: "Not evaluated", tone: "slate" },
  DISCOVERABLE_INFORMATION_ONLY: { label: "Discoverable information only", tone: "brand" },
  POTENTIAL_TRIAL_WITNESS: { label: "Potential trial witness", tone: "violet" },
  BOTH: { label: "Both", tone: "violet" },
  EXCLUDED: { label: "Excluded", tone: "slate" },
};

export const knowledgeBasisLabels: Readonly<Record<KnowledgeBasis, ToneLabel>> = {
  DIRECT: { label: "Direct knowledge", tone: "green" },
  DOCUMENT_SUPPORTED: { label: "Document-supported", tone: "brand" },
  SECONDHAND: { label: "Secondhand", tone: "amber" },
  INFERENCE: { label: "Inference", tone: "violet" },
  UNKNOWN: { label: "Unknown", tone: "slate" },
};

/** A document's privilege as a witness shows it, folded to four values. */
export const foldedPrivileges = ["NON_PRIVILEGED", "POTENTIALLY_PRIVILEGED", "PRIVILEGED", "WORK_PRODUCT"] as const;
export type FoldedPrivilege = (typeof foldedPrivileges)[number];

export const foldedPrivilegeLabels: Readonly<Record<FoldedPrivilege, ToneLabel>> = {
  NON_PRIVILEGED: { label: "Not privileged", tone: "green" },
  POTENTIALLY_PRIVILEGED: { label: "Potentially privileged", tone: "amber" },
  PRIVILEGED: { label: "Privileged", tone: "red" },
  WORK_PRODUCT: { label: "Work product", tone: "red" },
};

export const sampleTestimonyLabels: Readonly<Record<SampleTestimonyStatus, ToneLabel>> = {
  CONSISTENT: { label: "Consistent", tone: "green" },
  DISPUTED: { label: "Disputed", tone: "amber" },
  CONTRADICTED: { label: "Contradicted", tone: "red" },
};

export const testimonyStatusLabels: Readonly<Record<TestimonyStatus, ToneLabel>> = {
  AI_DRAFT_UNCONFIRMED: { label: "Unconfirmed", tone: "slate" },
  WITNESS_CONFIRMED: { label: "Witness confirmed", tone: "brand" },
  ATTORNEY_APPROVED: { label: "Attorney approved", tone: "green" },
};

export const affidavitStatusLabels: Readonly<Record<AffidavitStatus, ToneLabel>> = {
  DRAFT: { label: "Draft", tone: "slate" },
  SUBMITTED: { label: "Awaiting attorney review", tone: "amber" },
  UNDER_REVIEW: { label: "Under review", tone: "amber" },
  RETURNED_FOR_REVISION: { label: "Returned", tone: "violet" },
  ACCEPTED: { label: "Accepted · awaiting signature", tone: "brand" },
  SIGNED: { label: "Signed", tone: "green" },
};

export const questionCategoryLabels: Readonly<Record<QuestionCategory, string>> = {
  BACKGROUND: "Background",
  FOUNDATION: "Foundation",
  CHRONOLOGY: "Chronology",
  PERSONAL_KNOWLEDGE: "Personal knowledge",
  TRANSACTIONS: "Transactions",
  COMMUNICATIONS: "Communications",
  AUTHENTICATION: "Authentication",
  REPRESENTATIONS: "Representations",
  RELIANCE: "Reliance",
  DAMAGES: "Damages",
  CONTRADICTIONS: "Contradictions",
  FOLLOW_UP: "Follow-up",
  CROSS_EXAMINATION: "Cross-examination",
};

/** A question's category as shown; an unknown category shows as its value. */
export const categoryLabel = (category: string): string => questionCategoryLabels[category as QuestionCategory] ?? category;

export const identityLabels: Readonly<Record<DisplayIdentity, ToneLabel>> = {
  RESOLVED: { label: "Resolved", tone: "green" },
  POSSIBLE_DUPLICATE: { label: "Possible duplicate", tone: "amber" },
  INITIALS_ONLY: { label: "Initials only", tone: "red" },
  UNVERIFIED: { label: "Unverified", tone: "slate" },
};

export const categoryLabels: Readonly<Record<PersonCategory, string>> = {
  PARTY: "Party",
  WITNESS: "Witness",
  COUNSEL: "Counsel",
  COMPANY: "Company",
  COURT: "Court",
  OTHER: "Unresolved",
};

/** The type choice of the person sheets: "OTHER" reads "Other" there. */
export const categoryChoices: Readonly<Record<PersonCategory, string>> = { ...categoryLabels, OTHER: "Other" };

export const partyRoleLabels: Readonly<Record<PartyRole, string>> = {
  PLAINTIFF: "Plaintiff",
  DEFENDANT: "Defendant",
  COUNTERCLAIMANT: "Counterclaimant",
  COUNTERDEFENDANT: "Counterdefendant",
  THIRD_PARTY_PLAINTIFF: "Third-party plaintiff",
  THIRD_PARTY_DEFENDANT: "Third-party defendant",
  NOMINAL: "Nominal party",
  NON_PARTY: "Non-party",
};

export const kindLabels: Readonly<Record<PartyKind, string>> = { INDIVIDUAL: "Individual", ENTITY: "Entity" };
