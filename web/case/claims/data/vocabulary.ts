import type {
  ContradictionStatus,
  ElementSource,
  ElementStatus,
  FactStatus,
  GapKind,
  IssueKind,
  KnowledgeBasis,
  LinkRelation,
  Severity,
  WitnessStance,
  WorkStatus,
} from "../../../api/enums";
import type { SelectOption } from "../../../shell/kit/fields";
import type { Tone, ToneLabel } from "../../../shell/kit/labels";

// The label and colour tables every claims view shares. Each table lists its
// values in the order the sheets' select lists offer them.

export const elementStatusLabels: Readonly<Record<ElementStatus, ToneLabel>> = {
  SUPPORTED: { label: "Supported", tone: "green" },
  PARTIALLY_SUPPORTED: { label: "Partially supported", tone: "amber" },
  EVIDENCE_NEEDED: { label: "Evidence needed", tone: "red" },
  CONTRADICTED: { label: "Contradicted", tone: "violet" },
  ATTORNEY_REVIEW: { label: "Attorney review", tone: "brand" },
};

export const factStatusLabels: Readonly<Record<FactStatus, ToneLabel>> = {
  ALLEGED: { label: "Alleged", tone: "slate" },
  CORROBORATED: { label: "Corroborated", tone: "green" },
  DISPUTED: { label: "Disputed", tone: "amber" },
  ADMITTED: { label: "Admitted", tone: "green" },
  UNRESOLVED: { label: "Unresolved", tone: "violet" },
};

export const severityLabels: Readonly<Record<Severity, ToneLabel>> = {
  LOW: { label: "Low", tone: "slate" },
  MEDIUM: { label: "Medium", tone: "amber" },
  HIGH: { label: "High", tone: "red" },
  CRITICAL: { label: "Critical", tone: "red" },
};

const severityOrder: readonly Severity[] = ["CRITICAL", "HIGH", "MEDIUM", "LOW"];
/** Sorts CRITICAL first, then HIGH, MEDIUM, LOW. */
export const severityRank = (severity: Severity): number => severityOrder.indexOf(severity);

/** Status of an issue or a gap. */
export const workStatusLabels: Readonly<Record<WorkStatus, ToneLabel>> = {
  OPEN: { label: "Open", tone: "amber" },
  IN_PROGRESS: { label: "In progress", tone: "brand" },
  RESOLVED: { label: "Resolved", tone: "green" },
  WONT_FIX: { label: "Won’t fix", tone: "slate" },
};

export const contradictionStatusLabels: Readonly<Record<ContradictionStatus, ToneLabel>> = {
  OPEN: { label: "Open", tone: "amber" },
  EXPLAINED: { label: "Explained", tone: "slate" },
  CONFIRMED: { label: "Confirmed", tone: "red" },
  DISMISSED: { label: "Dismissed", tone: "slate" },
};

export const relationLabels: Readonly<Record<LinkRelation, string>> = {
  SUPPORTS: "Supports",
  CORROBORATES: "Corroborates",
  CONTRADICTS: "Contradicts",
  CONTEXT: "Context",
};

/** The pill colour of a link's relation. */
export const relationTone = (relation: LinkRelation): Tone => (relation === "CONTRADICTS" ? "red" : relation === "CONTEXT" ? "slate" : "green");

export const basisLabels: Readonly<Record<KnowledgeBasis, string>> = {
  DIRECT: "Direct knowledge",
  DOCUMENT_SUPPORTED: "From documents",
  SECONDHAND: "Secondhand",
  INFERENCE: "Inference",
  UNKNOWN: "Unknown",
};

export const stanceLabels: Readonly<Record<WitnessStance, ToneLabel>> = {
  CLIENT: { label: "Client", tone: "brand" },
  FAVORABLE: { label: "Favorable", tone: "green" },
  NEUTRAL: { label: "Neutral", tone: "slate" },
  ADVERSE: { label: "Adverse", tone: "red" },
  EXPERT: { label: "Expert", tone: "violet" },
};

export const issueKindLabels: Readonly<Record<IssueKind, string>> = {
  POSSIBLE_PLEADING_ISSUE: "Pleading",
  PRIVILEGE: "Privilege",
  PERSONAL_DATA: "Personal data",
  MEDICAL: "Medical",
  AUTHENTICATION: "Authentication",
  IDENTITY: "Identity",
  DAMAGES: "Damages",
  PRODUCTION: "Production",
  OTHER: "Other",
};

export const gapKindLabels: Readonly<Record<GapKind, string>> = {
  MISSING_EVIDENCE: "Missing evidence",
  MISSING_WITNESS_CONFIRMATION: "Witness needed",
  MISSING_CONTACT_INFORMATION: "Contact missing",
  UNSUPPORTED_ALLEGATION: "Unsupported allegation",
  UNAUTHENTICATED_EVIDENCE: "Unauthenticated",
  MISSING_REFERENCED_DOCUMENT: "Missing document",
  UNDOCUMENTED_DAMAGES: "Undocumented damages",
  IDENTITY_UNRESOLVED: "Identity",
  MISSING_TRANSACTION_LINK: "Transaction link",
  CONTRADICTION: "Contradiction",
  OTHER: "Other",
};

export const elementSourceLabel = (source: ElementSource): string =>
  source === "PLEADING" ? "Pleading" : source === "ATTORNEY" ? "Attorney" : "AI suggested";

const labelOf = (entry: string | ToneLabel): string => (typeof entry === "string" ? entry : entry.label);

/** A table's values as select options, in the table's order. */
export function optionsOf<K extends string>(table: Readonly<Record<K, string | ToneLabel>>): SelectOption<K>[] {
  return (Object.entries(table) as [K, string | ToneLabel][]).map(([value, entry]) => ({ value, label: labelOf(entry) }));
}
