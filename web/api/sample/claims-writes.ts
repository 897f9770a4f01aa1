import type { CountDetail, CountUpdate, ElementDetail, ElementUpdate, EvidenceLink, FactCreate, FactDetail, FactUpdate, Gap, GapUpdate, WitnessLink } from "../claims";
import type { ContradictionDetail, ContradictionUpdate, IssueCreate, IssueDetail, IssueUpdate } from "../claims-issues";
import type { KnowledgeBasis, LinkRelation } from "../enums";
import {
  evidenceLinkId,
  findFact,
  hasSampleClaims,
  sampleClaims,
  sampleContradictionDetail,
  sampleCountDetail,
  sampleElementDetail,
  sampleFactDetail,
  sampleGap,
  sampleIssueDetail,
  sampleNotFound,
  witnessLinkId,
} from "./claims";
import { sampleMe } from "./user";

// The claims writes of sample mode: each changes the in-memory records at
// once and answers as the service would; a record the sample lacks is
// refused as not found.

const now = () => new Date().toISOString();
const dayOf = (value: string | null | undefined): string | null => (value ? value.slice(0, 10) : null);

function required<T>(value: T | null | undefined): T {
  if (value === null || value === undefined) throw sampleNotFound();
  return value;
}

const fact = (matterId: string, id: string) => required(hasSampleClaims(matterId) ? findFact(id) : undefined);

export function sampleCreateFact(matterId: string, body: FactCreate): FactDetail {
  if (!hasSampleClaims(matterId)) throw sampleNotFound();
  const { facts, elements } = sampleClaims();
  const n = facts.reduce((top, f) => Math.max(top, f.n), 0) + 1;
  const element = body.elementId ? elements.find((e) => e.id === body.elementId) : undefined;
  facts.push({
    n,
    s: body.statement.trim(),
    status: body.status ?? "ALLEGED",
    at: dayOf(body.occurredAt),
    counts: element ? [element.countNumber] : [],
    el: element ? [element.id] : [],
    para: [],
    ev: [],
    w: [],
    ...(body.attorneyNotes ? { note: body.attorneyNotes } : {}),
  });
  return required(sampleFactDetail(matterId, `f${n}`));
}

export function sampleUpdateFact(matterId: string, id: string, body: FactUpdate): FactDetail {
  const record = fact(matterId, id);
  const { versions } = sampleClaims();
  const version = versions.get(id) ?? 1;
  if (body.ifVersion !== undefined && body.ifVersion !== String(version)) {
    throw { status: 409, code: "conflict", message: "This fact was changed by someone else." };
  }
  if (body.statement !== undefined) record.s = body.statement.trim();
  if (body.status !== undefined) record.status = body.status;
  if (body.occurredAt !== undefined) record.at = dayOf(body.occurredAt);
  if (body.attorneyNotes !== undefined || body.dateNote !== undefined) {
    const note = body.attorneyNotes !== undefined ? body.attorneyNotes : body.dateNote;
    if (note) record.note = note;
    else delete record.note;
  }
  versions.set(id, version + 1);
  return required(sampleFactDetail(matterId, id));
}

/** Removes the fact, the gaps that name it, and the fact from every contradiction. */
export function sampleDeleteFact(matterId: string, id: string): null {
  const record = fact(matterId, id);
  const state = sampleClaims();
  state.facts.splice(state.facts.indexOf(record), 1);
  state.gaps = state.gaps.filter((g) => g.factId !== id);
  for (const c of state.contradictions) c.facts = c.facts.filter((f) => f.id !== id);
  return null;
}

export interface SampleEvidenceLinkInput {
  code: string;
  title: string;
  /** The document's day, or null. */
  date: string | null;
  relation: LinkRelation;
  pinCite: string | null;
}

/** Links a document, adding it to the document index first; a link of the same code and relation is replaced. */
export function sampleLinkEvidence(matterId: string, id: string, link: SampleEvidenceLinkInput): EvidenceLink {
  const record = fact(matterId, id);
  const { documents } = sampleClaims();
  if (!documents.some((d) => d.code === link.code)) documents.push({ code: link.code, title: link.title, date: dayOf(link.date) });
  record.ev = record.ev.filter(([code, relation]) => !(code === link.code && relation === link.relation));
  record.ev.push(link.pinCite ? [link.code, link.relation, link.pinCite] : [link.code, link.relation]);
  return {
    linkId: evidenceLinkId(record, link.code, link.relation),
    evidenceId: link.code.toLowerCase(),
    code: link.code,
    relation: link.relation,
    pinCite: link.pinCite,
    note: null,
    confirmed: true,
  };
}

export function sampleUnlinkEvidence(matterId: string, id: string, linkId: string): null {
  const record = fact(matterId, id);
  const kept = record.ev.filter(([code, relation]) => evidenceLinkId(record, code, relation) !== linkId);
  if (kept.length === record.ev.length) throw sampleNotFound();
  record.ev = kept;
  return null;
}

export interface SampleWitnessLinkInput {
  personId: string;
  name: string;
  relation: LinkRelation;
  basis: KnowledgeBasis;
}

/** Links a person; a link of the same person and relation is replaced. */
export function sampleLinkWitness(matterId: string, id: string, link: SampleWitnessLinkInput): WitnessLink {
  const record = fact(matterId, id);
  record.w = record.w.filter(([person, , relation = "SUPPORTS"]) => !(person === link.personId && relation === link.relation));
  record.w.push([link.personId, link.basis, link.relation]);
  return {
    linkId: witnessLinkId(record, link.personId, link.relation),
    personId: link.personId,
    name: link.name,
    relation: link.relation,
    basis: link.basis,
    note: null,
    confirmed: true,
  };
}

export function sampleUnlinkWitness(matterId: string, id: string, linkId: string): null {
  const record = fact(matterId, id);
  const kept = record.w.filter(([person, , relation = "SUPPORTS"]) => witnessLinkId(record, person, relation) !== linkId);
  if (kept.length === record.w.length) throw sampleNotFound();
  record.w = kept;
  return null;
}

export function sampleUpdateCount(matterId: string, number: number, body: CountUpdate): CountDetail {
  const count = required(hasSampleClaims(matterId) ? sampleClaims().counts.find((c) => c.number === number) : undefined);
  if (body.title !== undefined) count.title = body.title.trim();
  if (body.claimText !== undefined) count.claimText = body.claimText.trim();
  if (body.theory !== undefined) count.theory = body.theory;
  if (body.notes !== undefined) count.notes = body.notes;
  return required(sampleCountDetail(matterId, number));
}

export function sampleUpdateElement(matterId: string, id: string, body: ElementUpdate): ElementDetail {
  const element = required(hasSampleClaims(matterId) ? sampleClaims().elements.find((e) => e.id === id) : undefined);
  if (body.status !== undefined) element.status = body.status;
  if (body.attorneyAssessment !== undefined) {
    element.attorneyAssessment = body.attorneyAssessment;
    element.assessedBy = body.attorneyAssessment ? sampleMe.name : null;
    element.assessedAt = body.attorneyAssessment ? now() : null;
  }
  return required(sampleElementDetail(matterId, id));
}

export function sampleUpdateGap(matterId: string, id: string, body: GapUpdate): Gap {
  const gap = required(hasSampleClaims(matterId) ? sampleClaims().gaps.find((g) => g.id === id) : undefined);
  Object.assign(gap, Object.fromEntries(Object.entries(body).filter(([, v]) => v !== undefined)));
  return required(sampleGap(matterId, id));
}

/** The next issue code: "ISS-" and one more than the highest number in use, at least two digits. */
export function nextIssueCode(codes: readonly string[]): string {
  const top = codes.reduce((max, code) => Math.max(max, Number(/(\d+)/.exec(code)?.[1] ?? 0)), 0);
  return `ISS-${String(top + 1).padStart(2, "0")}`;
}

/** Raises an issue about the matter itself; an empty note takes the title. */
export function sampleRaiseIssue(matterId: string, body: IssueCreate): IssueDetail {
  if (!hasSampleClaims(matterId)) throw sampleNotFound();
  const { issues } = sampleClaims();
  const code = nextIssueCode(issues.map((i) => i.code));
  const title = body.title.trim();
  const note = body.note?.trim() ? body.note.trim() : title;
  const issue = {
    id: code.toLowerCase().replace(/-0*/, "-"),
    code,
    kind: body.kind ?? "OTHER",
    entityType: "matter",
    entityId: null,
    entityLabel: null,
    countNumber: null,
    title,
    severity: body.severity ?? "MEDIUM",
    status: "OPEN" as const,
    raisedBy: sampleMe.name,
    createdAt: now(),
    note,
    resolution: null,
    resolvedBy: null,
    resolvedAt: null,
  };
  issues.push(issue);
  return { ...issue };
}

export function sampleDeleteIssue(matterId: string, id: string): null {
  const state = sampleClaims();
  required(hasSampleClaims(matterId) ? state.issues.find((i) => i.id === id) : undefined);
  state.issues = state.issues.filter((i) => i.id !== id);
  return null;
}

/** Sets status and resolution; resolved by the sample user now, unless the issue goes back to open or in progress. */
export function sampleUpdateIssue(matterId: string, id: string, body: IssueUpdate): IssueDetail {
  const issue = required(hasSampleClaims(matterId) ? sampleClaims().issues.find((i) => i.id === id) : undefined);
  const open = body.status === "OPEN" || body.status === "IN_PROGRESS";
  issue.status = body.status;
  issue.resolution = body.resolution ?? null;
  issue.resolvedBy = open ? null : sampleMe.name;
  issue.resolvedAt = open ? null : now();
  return required(sampleIssueDetail(matterId, id));
}

/** Sets status and note; decided by the sample user now, unless it is reopened. */
export function sampleDecideContradiction(matterId: string, id: string, body: ContradictionUpdate): ContradictionDetail {
  const c = required(hasSampleClaims(matterId) ? sampleClaims().contradictions.find((x) => x.id === id) : undefined);
  const open = body.status === "OPEN";
  c.status = body.status;
  c.attorneyNote = body.attorneyNote ?? null;
  c.resolvedBy = open ? null : sampleMe.name;
  c.resolvedAt = open ? null : now();
  return required(sampleContradictionDetail(matterId, id));
}

