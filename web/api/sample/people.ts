import type { SourceRef } from "../common";
import type {
  AffidavitStatus,
  ContradictionStatus,
  DisclosureStatus,
  FactStatus,
  KnowledgeBasis,
  LinkRelation,
  PartyKind,
  PartyRole,
  Privilege,
  QuestionCategory,
  WitnessDesignation,
  WitnessStance,
} from "../enums";
import type { DisplayIdentity, PersonCategory } from "../people";
import { nameInitials } from "../names";
import type { NotesSection, SampleExpected, SampleTestimonyRecord, Witness, SampleWitnessRowParts } from "../witnesses";
import { factId, sampleClaims } from "./claims";
import { sampleEvidence } from "./evidence-rows";
import {
  affidavitRecords,
  furtherPeopleRecords,
  individualDefendant,
  noteSections,
  witnessRecords,
  type AffidavitRecord,
  type WitnessRecord,
} from "./people-records";

// The witnesses, people and affidavits of the full sample case, held in this
// page's memory: built once from the compact records, with the facts, counts,
// documents and contradictions taken from the claims and evidence records so
// that every section tells the same case. Sample-mode writes change them in
// place.

export interface SampleKnowledge {
  id: string;
  subject: string;
  basis: KnowledgeBasis;
  evidence: { id: string; code: string }[];
  aiDrafted: boolean;
  confirmedByWitness: boolean;
  confirmedByAttorney: boolean;
}

export interface SampleFactLink {
  id: string;
  code: string;
  statement: string;
  factStatus: FactStatus;
  relation: LinkRelation;
  basis: KnowledgeBasis;
}

export interface SampleWitnessDocument {
  id: string;
  code: string;
  title: string;
  privilege: Privilege;
  canAuthenticate: boolean;
}

export interface SampleSide {
  statement: string;
  sources: SourceRef[];
}

export interface SampleWitnessContradiction {
  id: string;
  code: string;
  a: SampleSide;
  b: SampleSide;
  whyConflict: string;
  status: ContradictionStatus;
}

export interface SampleQuestion {
  id: string;
  ordinal: number;
  category: QuestionCategory;
  question: string;
  rationale: string | null;
  leading: boolean;
  aiDrafted: false;
  answer: string | null;
  /** The form (leading or open) is not settled yet. */
  formUnknown?: boolean;
}

export interface SampleWitness {
  id: string;
  fullName: string;
  initials: string;
  role: string | null;
  organization: string | null;
  stance: WitnessStance;
  disclosureStatus: DisclosureStatus;
  deposedOn: string | null;
  relationship: string | null;
  address: string | null;
  email: string | null;
  phone: string | null;
  contactSource: string | null;
  designations: WitnessDesignation[];
  attorneyApproved: boolean;
  knowledge: SampleKnowledge[];
  counts: { id: string; number: number; title: string }[];
  factLinks: SampleFactLink[];
  documents: SampleWitnessDocument[];
  testimonyRecords: SampleTestimonyRecord[];
  contradictionRecords: SampleWitnessContradiction[];
  affidavits: { id: string; title: string; status: AffidavitStatus }[];
  expected: SampleExpected[];
  questions: SampleQuestion[];
  outline: NotesSection[];
  interviewNotes: NotesSection[];
  /** Goes up by one with every edit. */
  version: number;
}

export interface SamplePerson {
  id: string;
  fullName: string;
  kind: PartyKind;
  category: PersonCategory | null;
  role: string | null;
  organization: string | null;
  partyRole: PartyRole | null;
  identity: DisplayIdentity | null;
  witnessId: string | null;
  facts: number;
  evidence: number;
  aliases: string[];
  email: string | null;
  phone: string | null;
  address: string | null;
  verificationSource: string | null;
  notes: string | null;
  /** The id of the record this one may be the same person as. */
  possibleDuplicateOf: string | null;
  mentionedIn: { id: string; code: string; title: string }[];
  version: number;
}

export interface SampleAffidavit {
  id: string;
  title: string;
  witnessId: string | null;
  witnessName: string;
  status: AffidavitStatus;
  submittedAt: string | null;
  words: number;
  reviewedBy: string | null;
  updatedAt: string;
  body: string[];
  authorEmail: string;
  reviewedAt: string | null;
  reviewNote: string | null;
  signedName: string | null;
  signedPlace: string | null;
  signedAt: string | null;
  signedHash: string | null;
  signedClause: string | null;
}

/** Designations a new or plain sample witness gets from its stance. */
export function designationsOf(stance: WitnessStance): WitnessDesignation[] {
  if (stance === "EXPERT") return ["Expert"];
  if (stance === "ADVERSE") return ["Adverse", "Fact witness"];
  return ["Fact witness"];
}

const evidenceOf = (code: string) => sampleEvidence.find((e) => e.code === code);
const codeRef = (code: string) => ({ id: code.toLowerCase(), code });

/** Blank-separated words of the joined paragraphs. */
export const wordCount = (body: readonly string[]): number => body.join(" ").split(/\s+/).filter(Boolean).length;

const signingClause = "I declare under penalty of perjury under the laws of the State of Alabama that the foregoing is true and correct.";

function buildAffidavit(record: AffidavitRecord, names: ReadonlyMap<string, string>): SampleAffidavit {
  const signed = record.status === "SIGNED";
  const witnessName = names.get(record.witnessId) ?? record.witnessId;
  return {
    id: record.id,
    title: record.title,
    witnessId: record.witnessId,
    witnessName,
    status: record.status,
    submittedAt: record.submittedAt,
    words: wordCount(record.body),
    reviewedBy: record.reviewedBy,
    updatedAt: record.updatedAt,
    body: [...record.body],
    authorEmail: record.authorEmail,
    reviewedAt: record.reviewedAt,
    reviewNote: record.reviewNote,
    signedName: signed ? witnessName : null,
    signedPlace: signed ? (record.signedPlace ?? null) : null,
    signedAt: signed ? (record.signedAt ?? null) : null,
    signedHash: signed ? "9f2c4e7a1b3d5f60c8e2a4b6d8f0a1c3e5b7d9f1a3c5e7b9d1f3a5c7e9b1d3f5" : null,
    signedClause: signed ? signingClause : null,
  };
}

function factLinksOf(record: WitnessRecord): SampleFactLink[] {
  const { facts } = sampleClaims();
  const links: SampleFactLink[] = [];
  for (const fact of [...facts].sort((a, b) => a.n - b.n)) {
    for (const [witness, basis, relation = "SUPPORTS"] of fact.w) {
      if (witness === record.id) links.push({ id: factId(fact), code: `F${fact.n}`, statement: fact.s, factStatus: fact.status, relation, basis });
    }
  }
  for (const n of record.contextFacts ?? []) {
    const fact = facts.find((f) => f.n === n);
    if (fact && !links.some((l) => l.id === factId(fact))) {
      links.push({ id: factId(fact), code: `F${fact.n}`, statement: fact.s, factStatus: fact.status, relation: "CONTEXT", basis: "UNKNOWN" });
    }
  }
  return links;
}

function countsOf(links: readonly SampleFactLink[]) {
  const { facts, counts } = sampleClaims();
  const numbers = new Set(links.flatMap((l) => facts.find((f) => factId(f) === l.id)?.counts ?? []));
  return counts.filter((c) => numbers.has(c.number)).map((c) => ({ id: String(c.number), number: c.number, title: c.title }));
}

/** The contradictions of the claims records that name the witness, as a witness shows them. */
export function contradictionsOf(witnessId: string): SampleWitnessContradiction[] {
  const side = (statement: string, sources: readonly { kind: SourceRef["kind"]; id: string; label: string; page?: number; detail: string | null }[]): SampleSide => ({
    statement,
    sources: sources.map((s) => ({ kind: s.kind, id: s.id, label: s.label, page: s.page ?? null, detail: s.detail })),
  });
  return sampleClaims()
    .contradictions.filter((c) => c.people.some((p) => p.id === witnessId))
    .map((c) => ({ id: c.id, code: c.code, a: side(c.statementA, c.sourcesA), b: side(c.statementB, c.sourcesB), whyConflict: c.whyConflict, status: c.status }));
}

function buildWitness(record: WitnessRecord, affidavits: readonly SampleAffidavit[]): SampleWitness {
  const factLinks = factLinksOf(record);
  const documents = record.documents.map(([code, canAuthenticate]) => {
    const row = evidenceOf(code);
    return { id: code.toLowerCase(), code, title: row?.title ?? code, privilege: row?.privilege ?? "NON_PRIVILEGED", canAuthenticate };
  });
  const outline = noteSections(record.outline ?? [], 1);
  return {
    id: record.id,
    fullName: record.fullName,
    initials: record.initials ?? nameInitials(record.fullName),
    role: record.role,
    organization: record.organization,
    stance: record.stance,
    disclosureStatus: record.disclosureStatus,
    deposedOn: record.deposedOn,
    relationship: record.relationship ?? null,
    address: record.address ?? null,
    email: record.email ?? null,
    phone: record.phone ?? null,
    contactSource: record.contactSource ?? null,
    designations: record.designations ?? designationsOf(record.stance),
    attorneyApproved: record.attorneyApproved ?? false,
    knowledge: record.knowledge.map(([subject, basis, codes, level], i) => ({
      id: `k${i + 1}`,
      subject,
      basis,
      evidence: codes.map(codeRef),
      aiDrafted: level === 0,
      confirmedByWitness: level >= 1,
      confirmedByAttorney: level === 2,
    })),
    counts: countsOf(factLinks),
    factLinks,
    documents,
    testimonyRecords: (record.testimony ?? []).map(([statement, source, fact, status, codes], i) => ({
      id: `t${i + 1}`,
      statement,
      source,
      factId: fact === null ? null : `f${fact}`,
      factCode: fact === null ? null : `F${fact}`,
      status,
      evidence: codes.map(codeRef),
    })),
    contradictionRecords: contradictionsOf(record.id),
    affidavits: affidavits.filter((a) => a.witnessId === record.id).map((a) => ({ id: a.id, title: a.title, status: a.status })),
    expected: (record.expected ?? []).map(([subject, summary, source, status], i) => ({
      id: `x${i + 1}`,
      subject,
      summary,
      source,
      status,
      confirmedByWitnessAt: status === "AI_DRAFT_UNCONFIRMED" ? null : "2024-09-05T10:00:00Z",
      ...(status === "ATTORNEY_APPROVED" ? { approvedBy: "Dana Whitlock", approvedAt: "2024-09-06T15:30:00Z" } : {}),
      createdAt: "2024-08-20T09:00:00Z",
    })),
    questions: (record.questions ?? []).map(([category, question, rationale, leading, answer], i) => ({
      id: `q${i + 1}`,
      ordinal: i + 1,
      category,
      question,
      rationale,
      leading: leading ?? false,
      aiDrafted: false,
      answer,
      ...(leading === null ? { formUnknown: true } : {}),
    })),
    outline,
    interviewNotes: noteSections(record.interviewNotes ?? [], outline.length + 1),
    version: 1,
  };
}

/** The person record of a witness: "p-" and the witness id without "w-". */
export const personIdOf = (witnessId: string): string => `p-${witnessId.replace(/^w-/, "")}`;

export function personOfWitness(w: SampleWitness, verified: boolean): SamplePerson {
  const defendant = w.id === individualDefendant;
  return {
    id: personIdOf(w.id),
    fullName: w.fullName,
    kind: "INDIVIDUAL",
    category: defendant ? "PARTY" : "WITNESS",
    role: w.role,
    organization: w.organization,
    partyRole: defendant ? "DEFENDANT" : "NON_PARTY",
    identity: verified ? "RESOLVED" : "UNVERIFIED",
    witnessId: w.id,
    facts: w.factLinks.length,
    evidence: w.documents.length,
    aliases: [],
    email: w.email,
    phone: w.phone,
    address: w.address,
    verificationSource: verified ? w.contactSource : null,
    notes: null,
    possibleDuplicateOf: null,
    mentionedIn: w.documents.slice(0, 5).map((d) => ({ id: d.id, code: d.code, title: d.title })),
    version: 1,
  };
}

function buildRecords() {
  const records = witnessRecords();
  const names = new Map(records.map((r) => [r.id, r.fullName]));
  const affidavits = affidavitRecords().map((a) => buildAffidavit(a, names));
  const witnesses = records.map((r) => buildWitness(r, affidavits));
  const people: SamplePerson[] = [
    ...witnesses.map((w, i) => personOfWitness(w, !records[i]!.unverified)),
    ...furtherPeopleRecords().map(
      (p): SamplePerson => ({
        id: p.id,
        fullName: p.fullName,
        kind: p.kind,
        category: p.category,
        role: p.role,
        organization: p.organization,
        partyRole: p.partyRole,
        identity: p.identity,
        witnessId: null,
        facts: p.facts,
        evidence: p.evidence,
        aliases: p.aliases ?? [],
        email: null,
        phone: null,
        address: p.address ?? null,
        verificationSource: p.verificationSource ?? null,
        notes: p.notes ?? null,
        possibleDuplicateOf: p.possibleDuplicateOf ?? null,
        mentionedIn: (p.mentionedIn ?? []).map((code) => ({ ...codeRef(code), title: evidenceOf(code)?.title ?? code })),
        version: 1,
      }),
    ),
  ];
  return { witnesses, people, affidavits };
}

const records = buildRecords();

/** The witnesses of the sample case (23). */
export const sampleWitnesses: SampleWitness[] = records.witnesses;
/** One person per witness, then the further people of the register. */
export const samplePeople: SamplePerson[] = records.people;
/** The witnesses' statements: one signed, one submitted, one draft. */
export const sampleAffidavits: SampleAffidavit[] = records.affidavits;

/** Builds the records afresh, as a new page would. */
export function resetSamplePeople(): void {
  const fresh = buildRecords();
  sampleWitnesses.splice(0, sampleWitnesses.length, ...fresh.witnesses);
  samplePeople.splice(0, samplePeople.length, ...fresh.people);
  sampleAffidavits.splice(0, sampleAffidavits.length, ...fresh.affidavits);
}

/** A witness as the witness list answers it, with its derived counters and the sample's own deposition and testimony. */
export function sampleWitnessRow(w: SampleWitness): Witness & { sample: SampleWitnessRowParts } {
  return {
    id: w.id,
    fullName: w.fullName,
    initials: w.initials,
    role: w.role,
    organization: w.organization,
    designations: [...w.designations],
    stance: w.stance,
    disclosureStatus: w.disclosureStatus,
    attorneyApproved: w.attorneyApproved,
    facts: w.factLinks.length,
    evidence: w.documents.length,
    testimony: w.testimonyRecords.length,
    contradictions: w.contradictionRecords.length,
    affidavitStatus: w.affidavits[0]?.status ?? null,
    sample: { deposedOn: w.deposedOn, testimony: w.testimonyRecords.length },
  };
}
