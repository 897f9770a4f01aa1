import type { BlockNode } from "../model/tree";

// shared shape: see enums.ts (PracticeArea)
export type PracticeArea =
  | "LITIGATION"
  | "CRIMINAL_DEFENSE"
  | "FAMILY"
  | "CORPORATE_TRANSACTIONS"
  | "CORPORATE"
  | "COMMERCIAL_CONTRACTS"
  | "EMPLOYMENT"
  | "REAL_ESTATE"
  | "INTELLECTUAL_PROPERTY";

export interface TemplateParty {
  name: string;
  /** "PLAINTIFF", "DEFENDANT" or another role. */
  role: string;
  /** "INDIVIDUAL" or "ORGANIZATION". */
  kind: string;
}

export interface TemplateCount {
  number: number;
  title: string;
  claimText: string;
  against: string[];
  elements: { title: string; statement: string }[];
}

export interface TemplateDisclosures {
  rule: string;
  people: { name: string; contact: string; subjects: string }[];
  peopleAwaiting: number;
  documents: { category: string; count: number; bates: string | null }[];
  damages: { category: string; amount: string; theory: string; computation: string | null; support: string | null }[];
  damagesAwaiting: number;
  insurance: { description: string; party: string | null; status: string }[];
}

/** The matter's facts a template's builder turns into the first blocks of a document. */
export interface TemplateFacts {
  matterName: string;
  parties: TemplateParty[];
  counts: TemplateCount[];
  /** The filed complaint's numbered paragraphs. */
  complaint: { number: number | string }[];
  juryDemand: boolean;
  /** "Plaintiff", another side's word, or null. */
  representingSide: string | null;
  disclosures?: TemplateDisclosures;
}

export type TemplateGroup = "Pleadings" | "Motions and briefs" | "Evidence" | "Discovery" | "Agreements" | "Other";

export interface ComposerTemplate {
  key: string;
  label: string;
  group: TemplateGroup;
  /** The practice areas it belongs to; absent means every practice area. */
  practices?: readonly PracticeArea[];
  description: string;
  /** The document starts with a caption. */
  captioned: boolean;
  defaultTitle: (facts: TemplateFacts) => string;
  build: (facts: TemplateFacts) => BlockNode[];
}
