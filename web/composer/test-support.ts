// Small node builders for the Composer's unit tests. Every tree built with
// `doc` is checked against the content schema, so each fixture is also a
// sample of the layout the client writes.
import { composerTreeSchema } from "../api/composer-content";
import type {
  AuthoritySnapshot,
  BlockNode,
  CaseData,
  ComposerTree,
  EvidenceSnapshot,
  InlineNode,
  Mark,
} from "./model/tree";
import type { TemplateFacts } from "./templates/facts";

export function doc(...content: BlockNode[]): ComposerTree {
  return composerTreeSchema.parse({ type: "doc", content });
}

type Inline = InlineNode | string;
// Empty strings stand for no text: the editor never keeps an empty text node.
const inline = (nodes: Inline[]): InlineNode[] =>
  nodes.flatMap((node) => (typeof node !== "string" ? [node] : node === "" ? [] : [{ type: "text", text: node }]));

let counter = 0;
/** A predictable id for fixtures. */
export function id(prefix = "b"): string {
  counter += 1;
  return `${prefix}${counter}`;
}

export function para(...nodes: Inline[]): BlockNode {
  return { type: "paragraph", attrs: { blockId: id() }, content: inline(nodes) };
}

export function numbered(...nodes: Inline[]): BlockNode {
  return { type: "paragraph", attrs: { blockId: id(), numbered: true }, content: inline(nodes) };
}

export function heading(level: 1 | 2 | 3, text: string): BlockNode {
  return { type: "heading", attrs: { blockId: id(), level }, content: text ? [{ type: "text", text }] : [] };
}

export function text(value: string, ...marks: Mark[]): InlineNode {
  return { type: "text", text: value, marks };
}

export function ins(authorId: string): Mark {
  return { type: "insertion", attrs: { authorId, author: authorId, at: "2026-01-01T00:00:00Z", origin: "HUMAN" } };
}

export function del(authorId: string): Mark {
  return { type: "deletion", attrs: { authorId, author: authorId, at: "2026-01-01T00:00:00Z", origin: "HUMAN" } };
}

export const evidence: EvidenceSnapshot = {
  code: "EV-0012",
  title: "Supply agreement",
  batesBegin: "ABC000120",
  batesEnd: "ABC000140",
  privilege: "NON_PRIVILEGED",
  confidentiality: "CONFIDENTIAL",
  date: "2024-03-01",
};

export function evidenceCite(
  attrs: { id?: string | null; evidenceId?: string; page?: number | null; pinCite?: string | null } = {},
  snapshot: EvidenceSnapshot | null = evidence,
  marks: Mark[] = [],
): InlineNode {
  return {
    type: "evidenceCite",
    attrs: { id: id("c"), evidenceId: "ev-12", page: null, pinCite: null, quote: null, snapshot, origin: "HUMAN", ...attrs },
    marks,
  };
}

export function footnote(attrs: { id?: string | null; text?: string; evidenceId?: string | null } = {}): InlineNode {
  return { type: "footnote", attrs: { id: id("f"), text: "", evidenceId: null, ...attrs } };
}

export const caseSnapshot: AuthoritySnapshot = {
  title: "Smith v. Jones",
  shortTitle: "Smith",
  citations: [{ volume: "123", reporter: "F.3d", page: "456", type: 1 }],
  courtId: "ca10",
  courtCitation: "10th Cir.",
  decidedAt: "2001-06-15",
  dateApproximate: false,
  docketNumber: "99-1234",
  precedential: "Published",
  code: null,
};

/** A statute as the library snapshots it: no reporters, a code citation and its short form. */
export const statuteSnapshot: AuthoritySnapshot = {
  title: "Civil action for deprivation of rights",
  shortTitle: null,
  citations: [],
  courtId: null,
  courtCitation: null,
  decidedAt: null,
  docketNumber: null,
  code: { cite: "42 U.S.C. § 1983", short: "§ 1983" },
};

export function authorityCite(
  attrs: {
    id?: string | null;
    authorityId?: string | null;
    pin?: string | null;
    quote?: string | null;
    form?: "auto" | "full" | "short" | "id";
  } = {},
  snapshot: AuthoritySnapshot | null = caseSnapshot,
  marks: Mark[] = [],
): InlineNode {
  return {
    type: "authorityCite",
    attrs: { id: id("a"), authorityId: "auth-1", pin: null, quote: null, form: "auto", snapshot, origin: "HUMAN", ...attrs },
    marks,
  };
}

export const caseData: CaseData = {
  court: "District Court, City and County of Denver, Colorado",
  division: null,
  caseNumber: "2026CV30123",
  judge: "Hon. A. Rivera",
  magistrate: null,
  juryDemand: true,
  plaintiffs: ["Harbor Freight Lines, LLC"],
  defendants: ["Westline Logistics, Inc.", "Dana Moore"],
  representing: "Plaintiff Harbor Freight Lines, LLC",
  firm: { name: "Calder & Rhee LLP", address: "1200 Market Street\nSuite 400\nDenver, CO 80202", phone: "303-555-0100" },
  attorneys: [
    { id: "att-1", name: "Jordan Calder", email: "jcalder@calder.example", barNumber: "41234", phone: null },
    { id: "att-2", name: "Mina Rhee", email: "mrhee@calder.example", barNumber: "45678", phone: "303-555-0142" },
  ],
  defaultSignerId: "att-2",
};

// Facts of a fictitious matter for building templates.
export const richFacts: TemplateFacts = {
  matterName: "Harbor Freight Lines v. Westline Logistics",
  parties: [
    { name: "Harbor Freight Lines, LLC", role: "PLAINTIFF", kind: "ORGANIZATION" },
    { name: "Westline Logistics, Inc.", role: "DEFENDANT", kind: "ORGANIZATION" },
    { name: "Dana Moore", role: "DEFENDANT", kind: "INDIVIDUAL" },
    { name: "Pacific Insurance Co.", role: "INTERVENOR", kind: "ORGANIZATION" },
  ],
  counts: [
    {
      number: 1,
      title: "Breach of contract",
      claimText: "Westline failed to deliver as the supply agreement required.",
      against: ["Westline Logistics, Inc."],
      elements: [
        { title: "Contract", statement: "A valid contract existed between the parties." },
        { title: "Breach", statement: "Defendant failed to perform." },
      ],
    },
    {
      number: 2,
      title: "Fraud",
      claimText: "Moore misrepresented the fleet's capacity.",
      against: ["Westline Logistics, Inc.", "Dana Moore"],
      elements: [{ title: "Misrepresentation", statement: "x".repeat(300) }],
    },
    { number: 3, title: "Unjust enrichment", claimText: "", against: [], elements: [] },
  ],
  complaint: [{ number: 1 }, { number: 2 }, { number: "3a" }],
  juryDemand: true,
  representingSide: "Plaintiff",
  disclosures: {
    rule: "Fed. R. Civ. P. 26(a)(1)",
    people: [
      { name: "Dana Moore", contact: "c/o counsel for Defendants", subjects: "The fleet and the delivery schedule" },
      { name: "Lee Park", contact: "", subjects: "" },
    ],
    peopleAwaiting: 1,
    documents: [
      { category: "Supply agreement and amendments", count: 1, bates: "HFL000001–HFL000014" },
      { category: "Delivery records", count: 212, bates: null },
    ],
    damages: [
      {
        category: "Lost profits",
        amount: "$412,000.00",
        theory: "Profits lost on the missed deliveries.",
        computation: "Contract margin times missed loads",
        support: "HFL000200–HFL000260",
      },
      { category: "Cover costs", amount: "$58,500.00", theory: "Cost of substitute carriers.", computation: null, support: null },
    ],
    damagesAwaiting: 2,
    insurance: [
      { description: "Commercial general liability policy no. CGL-5521", party: "Westline Logistics, Inc.", status: "LOCATED" },
      { description: "Umbrella policy", party: null, status: "DOES_NOT_EXIST" },
    ],
  },
};

export const bareFacts: TemplateFacts = {
  matterName: "New matter",
  parties: [],
  counts: [],
  complaint: [],
  juryDemand: false,
  representingSide: null,
};
