import type {
  AffidavitStatus,
  ContradictionStatus,
  DisclosureStatus,
  FactStatus,
  KnowledgeBasis,
  LinkRelation,
  PartyKind,
  PartyRole,
  TestimonyStatus,
  WitnessDesignation,
  WitnessStance,
} from "../../../api/enums";
import type { DisplayIdentity, PersonCategory } from "../../../api/people";
import type { NotesSection, SampleTestimonyRecord } from "../../../api/witnesses";
import type { FoldedPrivilege } from "./vocabulary";

// The display records the people views show: one shape whether the live
// service or the sample backend answered. `live` tells service records apart.

export interface WitnessRow {
  id: string;
  fullName: string;
  initials: string;
  role: string | null;
  organization: string | null;
  stance: WitnessStance;
  disclosureStatus: DisclosureStatus;
  facts: number;
  evidence: number;
  contradictions: number;
  /** Sample records only. */
  deposedOn: string | null;
  /** Testimony records; 0 for service records. */
  testimony: number;
  live: boolean;
}

export interface KnowledgeView {
  id: string;
  subject: string;
  /** The basis when the service's text names one, else null and the text in `basisText`. */
  basis: KnowledgeBasis | null;
  basisText: string | null;
  evidence: { id: string; code: string }[];
  aiDrafted: boolean;
  confirmedByWitness: boolean;
  confirmedByAttorney: boolean;
}

export interface FactLinkView {
  id: string;
  code: string;
  statement: string;
  relation: LinkRelation;
  basis: KnowledgeBasis;
  factStatus: FactStatus;
}

export interface DocumentView {
  id: string;
  code: string;
  title: string;
  privilege: FoldedPrivilege;
  canAuthenticate: boolean;
}

export interface SideView {
  statement: string;
  /** The sources formatted and joined by "; ", or "—". */
  source: string;
  /** The first evidence source's id, else "". */
  evidenceId: string;
  /** That source's label (its code). */
  evidenceCode: string;
}

export interface ContradictionRecordView {
  id: string;
  code: string;
  a: SideView;
  b: SideView;
  whyConflict: string;
  status: ContradictionStatus;
}

export interface ExpectedView {
  id: string;
  subject: string;
  summary: string;
  source: string;
  status: TestimonyStatus;
  /** Service records only. */
  basis: string | null;
  sourceType: string | null;
  knowledgeType: KnowledgeBasis | null;
}

export interface QuestionView {
  id: string;
  /** The display order: the place in the service's list, or the stored order of a sample record. */
  ordinal: number;
  /** The service's own ordinal (service records only). */
  position: number | null;
  category: string;
  question: string;
  rationale: string | null;
  leading: boolean;
  aiDrafted: boolean;
  answer: string | null;
  formUnknown: boolean;
}

export interface WitnessView extends WitnessRow {
  relationship: string | null;
  address: string | null;
  email: string | null;
  phone: string | null;
  contactSource: string | null;
  designations: WitnessDesignation[];
  attorneyApproved: boolean;
  knowledge: KnowledgeView[];
  counts: { id: string; number: number; title: string }[];
  factLinks: FactLinkView[];
  documents: DocumentView[];
  contradictionRecords: ContradictionRecordView[];
  affidavits: { id: string; title: string; status: AffidavitStatus }[];
  testimonyRecords: SampleTestimonyRecord[];
  expected: ExpectedView[];
  questions: QuestionView[];
  outline: NotesSection[];
  interviewNotes: NotesSection[];
  expectedWithheld: boolean;
  interviewsWithheld: boolean;
  questionsWithheld: boolean;
  version: string;
}

export interface PersonRowView {
  /** The person id; "party:" and the party id for a party without a person record. */
  id: string;
  fullName: string;
  role: string | null;
  organization: string | null;
  facts: number;
  evidence: number;
  kind: PartyKind;
  category: PersonCategory | null;
  partyRole: PartyRole | null;
  identity: DisplayIdentity | null;
  witnessId: string | null;
  partyOnly: boolean;
  possibleDuplicateOf: { id: string; fullName: string } | null;
}

export interface PersonView extends PersonRowView {
  aliases: string[];
  email: string | null;
  phone: string | null;
  address: string | null;
  verificationSource: string | null;
  notes: string | null;
  mentionedIn: { id: string; code: string; title: string }[];
  version: string | null;
}

export interface ListOf<T> {
  items: T[];
  total: number;
}
