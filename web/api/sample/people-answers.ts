import type { ItemList } from "../common";
import type { AffidavitDetail, Party, PeopleListAnswer, PersonDetailAnswer, PersonRowAnswer, SamplePersonParts } from "../people";
import type { PersonIdentity } from "../enums";
import type { ExpectedTestimony, WitnessDetailAnswer, WitnessListAnswer, WitnessQuestion } from "../witnesses";
import type { Affidavit } from "../people";
import { hasSampleClaims } from "./claims";
import { contradictionsOf, sampleAffidavits, samplePeople, sampleWitnessRow, sampleWitnesses, type SamplePerson, type SampleWitness } from "./people";

// The sample backend's answers to the witness, people and affidavit reads:
// the service's records made from the sample records, each carrying the
// sample's own parts under `sample`. Only the full sample case has any.

/** A witness with the contradictions of the claims records as they stand now. */
function current(w: SampleWitness): SampleWitness {
  w.contradictionRecords = contradictionsOf(w.id);
  return w;
}

export function sampleWitnessList(matterId: string): WitnessListAnswer {
  const items = hasSampleClaims(matterId) ? sampleWitnesses.map((w) => sampleWitnessRow(current(w))) : [];
  return { items, total: items.length };
}

/** A sample question as the service sends it. */
export const questionAnswer = (q: SampleWitness["questions"][number]): WitnessQuestion => ({
  id: q.id,
  category: q.category,
  question: q.question,
  rationale: q.rationale,
  status: q.answer ? "ANSWERED" : "OPEN",
  aiDrafted: q.aiDrafted,
  leading: q.leading,
  ordinal: q.ordinal,
  answer: q.answer,
  answeredAt: null,
  interviewId: null,
});

/** A sample summary as the service sends it: its source as the basis. */
export const expectedAnswer = (x: SampleWitness["expected"][number]): ExpectedTestimony => ({
  id: x.id,
  subject: x.subject,
  summary: x.summary,
  basis: x.source,
  sourceType: "",
  knowledgeType: "UNKNOWN",
  status: x.status,
  evidence: [],
});

export function sampleWitnessAnswer(w: SampleWitness): WitnessDetailAnswer {
  const row = sampleWitnessRow(current(w));
  return {
    ...row,
    relationship: w.relationship,
    address: w.address,
    email: w.email,
    phone: w.phone,
    contactSource: w.contactSource,
    contactVerified: w.contactSource !== null,
    knowledge: w.knowledge.map((k) => ({ ...k, evidence: k.evidence.map((e) => ({ ...e })) })),
    counts: w.counts.map((c) => ({ ...c })),
    factLinks: w.factLinks.map((l) => ({ ...l })),
    documents: w.documents.map((d) => ({ ...d, linked: true })),
    expectedTestimony: w.expected.map(expectedAnswer),
    contradictions: w.contradictionRecords,
    affidavits: w.affidavits.map((a) => ({ ...a, submittedAt: sampleAffidavits.find((s) => s.id === a.id)?.submittedAt ?? null })),
    interviews: [],
    questions: w.questions.map(questionAnswer),
    version: String(w.version),
    sample: {
      ...row.sample,
      testimonyRecords: w.testimonyRecords,
      expected: w.expected,
      outline: w.outline,
      interviewNotes: w.interviewNotes,
      formUnknown: Object.fromEntries(w.questions.filter((q) => q.formUnknown).map((q) => [q.id, true])),
    },
  };
}

export function sampleWitnessDetail(matterId: string, id: string): WitnessDetailAnswer | null {
  const w = hasSampleClaims(matterId) ? sampleWitnesses.find((x) => x.id === id) : undefined;
  return w ? sampleWitnessAnswer(w) : null;
}

const serviceIdentity = (p: SamplePerson): PersonIdentity =>
  p.identity === "RESOLVED" ? "VERIFIED" : p.identity === "INITIALS_ONLY" ? "INITIALS_ONLY" : "UNVERIFIED";

function personParts(p: SamplePerson): SamplePersonParts {
  const twin = p.possibleDuplicateOf ? samplePeople.find((x) => x.id === p.possibleDuplicateOf) : undefined;
  return {
    kind: p.kind,
    category: p.category,
    identity: p.identity,
    witnessId: p.witnessId,
    possibleDuplicateOf: twin ? { id: twin.id, fullName: twin.fullName } : null,
  };
}

function personRow(p: SamplePerson): PersonRowAnswer {
  return {
    id: p.id,
    fullName: p.fullName,
    initials: null,
    role: p.role,
    organization: p.organization,
    partyRoles: p.partyRole ? [p.partyRole] : [],
    identity: serviceIdentity(p),
    facts: p.facts,
    evidence: p.evidence,
    sample: personParts(p),
  };
}

const sampleParties = (): Party[] =>
  samplePeople
    .filter((p) => p.category === "PARTY" && p.partyRole)
    .map((p) => ({ id: `party-${p.id.replace(/^p-/, "")}`, name: p.fullName, kind: p.kind, role: p.partyRole!, personId: p.id }));

export function samplePeopleList(matterId: string): PeopleListAnswer {
  if (!hasSampleClaims(matterId)) return { items: [], total: 0, parties: [] };
  return { items: samplePeople.map(personRow), total: samplePeople.length, parties: sampleParties() };
}

export function samplePersonAnswer(p: SamplePerson): PersonDetailAnswer {
  return {
    ...personRow(p),
    aliases: [...p.aliases],
    email: p.email,
    phone: p.phone,
    address: p.address,
    verificationSource: p.verificationSource,
    pseudonymRequired: false,
    notes: p.notes,
    mentionedIn: p.mentionedIn.map((m) => ({ ...m })),
    version: String(p.version),
  };
}

export function samplePersonDetail(matterId: string, id: string): PersonDetailAnswer | null {
  const p = hasSampleClaims(matterId) ? samplePeople.find((x) => x.id === id) : undefined;
  return p ? samplePersonAnswer(p) : null;
}

const affidavitRow = ({ id, title, witnessId, witnessName, status, submittedAt, words, reviewedBy, updatedAt }: Affidavit): Affidavit => ({
  id,
  title,
  witnessId,
  witnessName,
  status,
  submittedAt,
  words,
  reviewedBy,
  updatedAt,
});

export function sampleAffidavitList(matterId: string): ItemList<Affidavit> {
  const items = hasSampleClaims(matterId) ? sampleAffidavits.map(affidavitRow) : [];
  return { items, total: items.length };
}

export function sampleAffidavitDetail(matterId: string, id: string): AffidavitDetail | null {
  const a = hasSampleClaims(matterId) ? sampleAffidavits.find((x) => x.id === id) : undefined;
  return a ? { ...a, body: [...a.body] } : null;
}
