import type { TestimonyStatus } from "../enums";
import type { AffidavitDetail, AffidavitReview, PersonCreate, PersonDetailAnswer, PersonMerge, PersonVerify, SamplePersonFields, SamplePersonUpdate } from "../people";
import { nameInitials } from "../names";
import type {
  ExpectedTestimony,
  NotesSave,
  QuestionCreate,
  QuestionMove,
  TestimonyCreate,
  TestimonyStatusUpdate,
  WitnessCreate,
  WitnessDesignationUpdate,
  WitnessDetailAnswer,
  WitnessQuestion,
  WitnessUpdate,
} from "../witnesses";
import { hasSampleClaims, sampleNotFound } from "./claims";
import { designationsOf, personOfWitness, sampleAffidavits, samplePeople, sampleWitnesses, type SamplePerson, type SampleWitness } from "./people";
import { expectedAnswer, questionAnswer, sampleAffidavitDetail, samplePersonAnswer, sampleWitnessAnswer } from "./people-answers";

// The sample backend's witness, people and affidavit writes: each changes the
// in-memory records of the full sample case at once and answers as the
// service would. A refusal is thrown as the service's error value.

const reviewer = "Dana Whitlock";
const conflict = (message: string) => ({ status: 409, code: "conflict", message });
const staleVersion = () => conflict("This record was changed by someone else.");
const now = () => new Date().toISOString();

function witnessOf(matterId: string, id: string): SampleWitness {
  const w = hasSampleClaims(matterId) ? sampleWitnesses.find((x) => x.id === id) : undefined;
  if (!w) throw sampleNotFound();
  return w;
}

function personOf(matterId: string, id: string): SamplePerson {
  const p = hasSampleClaims(matterId) ? samplePeople.find((x) => x.id === id) : undefined;
  if (!p) throw sampleNotFound();
  return p;
}

/** Refuses an edit based on an older version than the record's. */
function checkVersion(record: { version: number }, ifVersion: string | undefined): void {
  if (ifVersion !== undefined && ifVersion !== String(record.version)) throw staleVersion();
}

/** Copies the members the body carries (null included) onto the record. */
function assign<T extends object>(record: T, body: object, keys: readonly (keyof T & string)[]): void {
  for (const key of keys) {
    if (key in body) (record as Record<string, unknown>)[key] = (body as Record<string, unknown>)[key];
  }
}

/** The witness's person record follows its name, role, organization, contact details and counters. */
function syncPerson(w: SampleWitness): void {
  const p = samplePeople.find((x) => x.witnessId === w.id);
  if (!p) return;
  Object.assign(p, {
    fullName: w.fullName,
    role: w.role,
    organization: w.organization,
    email: w.email,
    phone: w.phone,
    address: w.address,
    facts: w.factLinks.length,
    evidence: w.documents.length,
  });
}

export function sampleCreateWitness(matterId: string, body: WitnessCreate): WitnessDetailAnswer {
  if (!hasSampleClaims(matterId)) throw sampleNotFound();
  const id = body.id ?? `w-${Date.now().toString(36)}`;
  if (sampleWitnesses.some((w) => w.id === id)) throw conflict("A witness with this id exists.");
  const fullName = body.fullName.trim();
  const stance = body.stance ?? "NEUTRAL";
  const w: SampleWitness = {
    id,
    fullName,
    initials: nameInitials(fullName),
    role: body.role ?? null,
    organization: body.organization ?? null,
    stance,
    disclosureStatus: "NOT_EVALUATED",
    deposedOn: null,
    relationship: null,
    address: null,
    email: null,
    phone: null,
    contactSource: null,
    designations: designationsOf(stance),
    attorneyApproved: false,
    knowledge: [],
    counts: [],
    factLinks: [],
    documents: [],
    testimonyRecords: [],
    contradictionRecords: [],
    affidavits: [],
    expected: [],
    questions: [],
    outline: [],
    interviewNotes: [],
    version: 1,
  };
  sampleWitnesses.push(w);
  samplePeople.push(personOfWitness(w, false));
  return sampleWitnessAnswer(w);
}

/** Removes the witness and its person record. */
export function sampleDeleteWitness(matterId: string, id: string): null {
  const w = witnessOf(matterId, id);
  sampleWitnesses.splice(sampleWitnesses.indexOf(w), 1);
  const p = samplePeople.findIndex((x) => x.witnessId === id);
  if (p >= 0) samplePeople.splice(p, 1);
  return null;
}

export function sampleUpdateWitness(matterId: string, id: string, body: WitnessUpdate): WitnessDetailAnswer {
  const w = witnessOf(matterId, id);
  checkVersion(w, body.ifVersion);
  assign(w, body, ["fullName", "role", "organization", "relationship", "contactSource", "address", "email", "phone"]);
  if (body.fullName !== undefined) {
    w.fullName = body.fullName.trim();
    w.initials = nameInitials(w.fullName);
  }
  w.version += 1;
  syncPerson(w);
  return sampleWitnessAnswer(w);
}

export function sampleDesignateWitness(matterId: string, id: string, body: WitnessDesignationUpdate): WitnessDetailAnswer {
  const w = witnessOf(matterId, id);
  if (body.stance) w.stance = body.stance;
  w.disclosureStatus = body.disclosureStatus;
  w.designations = [...body.designations];
  w.attorneyApproved = body.attorneyApproved;
  w.version += 1;
  return sampleWitnessAnswer(w);
}

export function sampleAddQuestion(matterId: string, witnessId: string, body: QuestionCreate): WitnessQuestion {
  const w = witnessOf(matterId, witnessId);
  const question = {
    id: body.id ?? `q-${Date.now().toString(36)}`,
    ordinal: body.ordinal ?? Math.max(0, ...w.questions.map((q) => q.ordinal)) + 1,
    category: body.category,
    question: body.question.trim(),
    rationale: body.rationale ?? null,
    leading: body.leading ?? false,
    aiDrafted: false as const,
    answer: null,
  };
  w.questions.push(question);
  return questionAnswer(question);
}

function questionOf(w: SampleWitness, id: string) {
  const q = w.questions.find((x) => x.id === id);
  if (!q) throw sampleNotFound();
  return q;
}

export function sampleMoveQuestion(matterId: string, witnessId: string, questionId: string, body: QuestionMove): WitnessQuestion {
  const q = questionOf(witnessOf(matterId, witnessId), questionId);
  q.ordinal = body.ordinal;
  return questionAnswer(q);
}

export function sampleDeleteQuestion(matterId: string, witnessId: string, questionId: string): null {
  const w = witnessOf(matterId, witnessId);
  w.questions.splice(w.questions.indexOf(questionOf(w, questionId)), 1);
  return null;
}

/** Stamps the witness confirmation (kept, or now; cleared when unconfirmed) and the approval (only when approved). */
function stampStatus(x: SampleWitness["expected"][number], status: TestimonyStatus): void {
  x.status = status;
  x.confirmedByWitnessAt = status === "AI_DRAFT_UNCONFIRMED" ? null : (x.confirmedByWitnessAt ?? now());
  if (status === "ATTORNEY_APPROVED") {
    x.approvedBy = reviewer;
    x.approvedAt = now();
  } else {
    delete x.approvedBy;
    delete x.approvedAt;
  }
}

export function sampleAddExpected(matterId: string, witnessId: string, body: TestimonyCreate): ExpectedTestimony {
  const w = witnessOf(matterId, witnessId);
  const x: SampleWitness["expected"][number] = {
    id: body.id ?? `x-${Date.now().toString(36)}`,
    subject: body.subject.trim(),
    summary: body.summary.trim(),
    source: body.source ?? "",
    status: "AI_DRAFT_UNCONFIRMED",
    confirmedByWitnessAt: null,
    createdAt: now(),
  };
  stampStatus(x, body.status ?? "AI_DRAFT_UNCONFIRMED");
  w.expected.push(x);
  return expectedAnswer(x);
}

function expectedOf(w: SampleWitness, id: string) {
  const x = w.expected.find((e) => e.id === id);
  if (!x) throw sampleNotFound();
  return x;
}

export function sampleSetExpectedStatus(matterId: string, witnessId: string, id: string, body: TestimonyStatusUpdate): ExpectedTestimony {
  const x = expectedOf(witnessOf(matterId, witnessId), id);
  stampStatus(x, body.status);
  return expectedAnswer(x);
}

export function sampleDeleteExpected(matterId: string, witnessId: string, id: string): null {
  const w = witnessOf(matterId, witnessId);
  w.expected.splice(w.expected.indexOf(expectedOf(w, id)), 1);
  return null;
}

export function sampleSaveNotes(matterId: string, witnessId: string, which: "outline" | "interviewNotes", body: NotesSave): NotesSave {
  const w = witnessOf(matterId, witnessId);
  w[which] = body.sections.map((s) => ({ id: s.id, heading: s.heading, items: [...s.items] }));
  return { sections: w[which] };
}

/** The sample's person create and update also take the register's own fields. */
export type SamplePersonCreate = PersonCreate & SamplePersonFields;

export function sampleCreatePerson(matterId: string, body: SamplePersonCreate): PersonDetailAnswer {
  if (!hasSampleClaims(matterId)) throw sampleNotFound();
  const p: SamplePerson = {
    id: body.id ?? `p-${Date.now().toString(36)}`,
    fullName: body.fullName.trim(),
    kind: body.kind ?? "INDIVIDUAL",
    category: body.category ?? "WITNESS",
    role: body.role ?? null,
    organization: body.organization ?? null,
    partyRole: "NON_PARTY",
    identity: "UNVERIFIED",
    witnessId: null,
    facts: 0,
    evidence: 0,
    aliases: [],
    email: body.email ?? null,
    phone: body.phone ?? null,
    address: null,
    verificationSource: null,
    notes: null,
    possibleDuplicateOf: null,
    mentionedIn: [],
    version: 1,
  };
  samplePeople.push(p);
  return samplePersonAnswer(p);
}

export function sampleDeletePerson(matterId: string, id: string): null {
  samplePeople.splice(samplePeople.indexOf(personOf(matterId, id)), 1);
  return null;
}

export function sampleUpdatePerson(matterId: string, id: string, body: SamplePersonUpdate): PersonDetailAnswer {
  const p = personOf(matterId, id);
  checkVersion(p, body.ifVersion);
  assign(p, body, ["fullName", "role", "organization", "notes", "verificationSource", "address", "email", "phone", "kind", "category", "identity", "possibleDuplicateOf"]);
  if (body.aliases) p.aliases = [...body.aliases];
  if (body.identityVerified !== undefined) p.identity = body.identityVerified ? "RESOLVED" : p.identity === "RESOLVED" ? "UNVERIFIED" : p.identity;
  p.version += 1;
  return samplePersonAnswer(p);
}

export function sampleResolvePerson(matterId: string, id: string, body: PersonVerify): PersonDetailAnswer {
  const p = personOf(matterId, id);
  p.fullName = body.fullName.trim();
  p.verificationSource = body.verificationSource.trim();
  p.identity = "RESOLVED";
  p.possibleDuplicateOf = null;
  p.version += 1;
  return samplePersonAnswer(p);
}

/**
 * Merges the person into the one kept: the kept record gains the merged one's
 * mentions it lacks, its name and aliases (without the kept name, no repeats),
 * its facts, and as evidence the larger of the merged evidence and the new
 * mentions; every link to the merged record goes, and so does the record.
 */
export function sampleMergePerson(matterId: string, id: string, body: PersonMerge): PersonDetailAnswer {
  const gone = personOf(matterId, id);
  const kept = personOf(matterId, body.intoId);
  if (gone === kept) throw conflict("A person cannot be merged into itself.");
  const added = gone.mentionedIn.filter((m) => !kept.mentionedIn.some((k) => k.id === m.id));
  kept.mentionedIn.push(...added.map((m) => ({ ...m })));
  kept.aliases = [...new Set([...kept.aliases, gone.fullName, ...gone.aliases])].filter((a) => a !== kept.fullName);
  kept.facts += gone.facts;
  kept.evidence += Math.max(gone.evidence, added.length);
  for (const p of samplePeople) if (p.possibleDuplicateOf === gone.id) p.possibleDuplicateOf = null;
  samplePeople.splice(samplePeople.indexOf(gone), 1);
  kept.version += 1;
  return samplePersonAnswer(kept);
}

const reviewed = { REVIEWING: "UNDER_REVIEW", RETURN: "RETURNED_FOR_REVISION", ACCEPT: "ACCEPTED" } as const;

export function sampleReviewAffidavit(matterId: string, id: string, body: AffidavitReview): AffidavitDetail {
  const a = hasSampleClaims(matterId) ? sampleAffidavits.find((x) => x.id === id) : undefined;
  if (!a) throw sampleNotFound();
  if (a.status === "SIGNED") throw conflict("The witness has signed this statement. It is final.");
  if (a.status === "DRAFT") throw conflict("This statement has not been submitted yet.");
  a.status = reviewed[body.decision];
  a.reviewNote = body.reviewNote ?? null;
  a.reviewedBy = reviewer;
  a.reviewedAt = now();
  a.updatedAt = a.reviewedAt;
  for (const w of sampleWitnesses) for (const s of w.affidavits) if (s.id === a.id) s.status = a.status;
  return sampleAffidavitDetail(matterId, id)!;
}

