import type { Gap } from "../../../api/claims";
import type {
  ContradictionStatus,
  ElementSource,
  ElementStatus,
  FactStatus,
  IssueKind,
  KnowledgeBasis,
  LinkRelation,
  Severity,
  WitnessStance,
  WorkStatus,
} from "../../../api/enums";

// The records the claims views show, built from the service's answers (and
// the sample backend's, which answers with the same records).

export interface CountSummaryView {
  id: string;
  number: number;
  title: string;
  claimText: string;
  assertedBy: string[];
  assertedAgainst: string[];
  /** The paragraphs as a range text ("¶¶ 31–37"), or empty. */
  paragraphs: string;
  alternativeTo: number | null;
  assessment: ElementStatus | null;
  elementCount: number;
  elementsSupported: number;
  allegationCount: number;
  factCount: number;
  evidenceCount: number;
  witnessCount: number;
  openGaps: number;
}

export interface ElementView {
  id: string;
  countNumber: number;
  countTitle: string;
  ordinal: number;
  title: string;
  statement: string;
  source: ElementSource;
  status: ElementStatus;
  /** 0 to 5, or null when unknown. */
  supportLevel: number | null;
  allegationCount: number;
  factCount: number;
  evidenceCount: number;
  witnessCount: number;
  gapCount: number;
}

export interface ElementDetailView extends ElementView {
  attorneyAssessment: string | null;
  assessedBy: string | null;
  assessedAt: string | null;
  confirmedBy: string | null;
  confirmedAt: string | null;
  aiAnalysis: string | null;
  aiSuggestedStatus: ElementStatus | null;
  allegationIds: string[];
  factIds: string[];
  witnessIds: string[];
  gapIds: string[];
}

export interface AllegationView {
  id: string;
  pleading: string;
  filedAt: string | null;
  paragraph: string;
  text: string;
  elementIds: string[];
  factIds: string[];
}

/** A link of a fact to an evidence item. */
export interface EvidenceRef {
  id: string;
  code: string;
  relation: LinkRelation;
  linkId: string;
}

export interface CountFactView {
  id: string;
  number: number;
  statement: string;
  status: FactStatus;
  elementIds: string[];
  evidence: EvidenceRef[];
  witnesses: { id: string; name: string; basis: KnowledgeBasis; linkId: string }[];
}

export interface CountEvidenceView {
  id: string;
  code: string;
  title: string;
  /** The day, or null. */
  date: string | null;
  relation: LinkRelation | null;
  elementIds: string[];
  factIds: string[];
}

export interface CountWitnessView {
  id: string;
  name: string;
  role: string | null;
  stance: WitnessStance | null;
  basis: KnowledgeBasis | null;
  elementIds: string[];
  factIds: string[];
}

export interface CountDetailView extends CountSummaryView {
  theory: string | null;
  notes: string | null;
  elements: ElementDetailView[];
  allegations: AllegationView[];
  facts: CountFactView[];
  evidence: CountEvidenceView[];
  witnesses: CountWitnessView[];
  /** As the service sends them. */
  gaps: Gap[];
}

/** A link of a fact to a witness. */
export interface FactWitnessRef {
  id: string;
  name: string;
  basis: KnowledgeBasis;
  relation: LinkRelation;
  linkId: string;
}

export interface FactSummaryView {
  id: string;
  number: number;
  statement: string;
  status: FactStatus;
  occurredAt: string | null;
  dateNote: string | null;
  counts: number[];
  elementIds: string[];
  paragraphs: string[];
  evidence: EvidenceRef[];
  witnesses: FactWitnessRef[];
  amount: string | null;
  currency: string | null;
}

export interface FactEvidenceLinkView {
  /** The link's id. */
  id: string;
  evidenceId: string;
  code: string;
  title: string;
  relation: LinkRelation;
  pinCite: string | null;
  note: string | null;
  confirmed: boolean;
  aiConfidence: number | null;
}

export interface FactDetailView extends FactSummaryView {
  version: string;
  attorneyNotes: string | null;
  entities: string[];
  createdAt: string;
  evidenceLinks: FactEvidenceLinkView[];
  allegations: { id: string; pleading: string; paragraph: string; text: string }[];
  elements: { id: string; countNumber: number; countTitle: string; ordinal: number; title: string }[];
  gaps: { id: string; title: string; severity: Severity }[];
  contradictions: { id: string; code: string }[];
}

/** What an issue is about, normalised from the service's entity type. */
export type IssueEntityType = "MATTER" | "FACT" | "EVIDENCE" | "PERSON" | "PLEADING" | "COUNT" | "DAMAGE" | "PRODUCTION" | "REQUEST";

export interface IssueView {
  id: string;
  code: string;
  kind: IssueKind;
  entityType: IssueEntityType;
  /** For a count, its number as text. */
  entityId: string | null;
  entityLabel: string | null;
  title: string;
  severity: Severity;
  status: WorkStatus;
  raisedBy: string;
  createdAt: string;
}

export interface IssueDetailView extends IssueView {
  note: string;
  resolution: string | null;
  resolvedBy: string | null;
  resolvedAt: string | null;
}

export interface ContradictionView {
  id: string;
  code: string;
  statementA: string;
  statementB: string;
  severity: Severity;
  status: ContradictionStatus;
  people: { id: string; name: string }[];
  createdAt: string;
}

export interface SourceView {
  kind: string;
  id: string;
  label: string;
  detail: string | null;
}

export interface ContradictionDetailView extends ContradictionView {
  sourcesA: SourceView[];
  sourcesB: SourceView[];
  whyConflict: string;
  innocentExplanation: string | null;
  attorneyNote: string | null;
  resolvedBy: string | null;
  resolvedAt: string | null;
  foundByAgent: boolean;
  facts: { id: string; number: number }[];
}

/** A document the link-evidence sheet offers. */
export interface EvidencePickRow {
  id: string;
  code: string;
  title: string;
  custodian: string | null;
  /** The document's date (ISO text), or null. */
  date: string | null;
}

/** A person the link-witness sheet offers. */
export interface PersonPickRow {
  id: string;
  fullName: string;
  role: string | null;
}
