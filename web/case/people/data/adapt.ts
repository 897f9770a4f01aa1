import type { SourceRef } from "../../../api/common";
import { knowledgeBases, type KnowledgeBasis, type PartyRole } from "../../../api/enums";
import type { Party, PeopleListAnswer, PersonDetailAnswer, PersonRowAnswer } from "../../../api/people";
import { nameInitials } from "../../../api/names";
import type { NotesSection, SourcedStatement, WitnessDetail, WitnessDetailAnswer, WitnessRowAnswer } from "../../../api/witnesses";
import { formatDate } from "../../../shell/kit/format";
import type { ContradictionRecordView, PersonRowView, PersonView, QuestionView, SideView, WitnessRow, WitnessView } from "./model";
import type { FoldedPrivilege } from "./vocabulary";

// Service answers (and the sample backend's, which carry their own parts
// under `sample`) made into the display records of ./model.

/** The service's free-text basis: a known basis when its trimmed, upper-cased text names one. */
export function knowledgeBasis(text: string | null): { basis: KnowledgeBasis | null; basisText: string | null } {
  const value = (text ?? "").trim().toUpperCase();
  if ((knowledgeBases as readonly string[]).includes(value)) return { basis: value as KnowledgeBasis, basisText: null };
  return { basis: null, basisText: text };
}

export function foldPrivilege(privilege: string): FoldedPrivilege {
  if (privilege === "NON_PRIVILEGED") return "NON_PRIVILEGED";
  if (privilege === "ATTORNEY_CLIENT" || privilege === "COMMON_INTEREST") return "PRIVILEGED";
  if (privilege === "ATTORNEY_WORK_PRODUCT") return "WORK_PRODUCT";
  return "POTENTIALLY_PRIVILEGED";
}

/** A source as its label, then "p. " and the page, then "¶ " and the paragraph, joined by blanks. */
export function formatSource(source: Pick<SourceRef, "label" | "page" | "paragraph">): string {
  const parts = [source.label];
  if (source.page !== null && source.page !== undefined) parts.push(`p. ${source.page}`);
  if (source.paragraph) parts.push(`¶ ${source.paragraph}`);
  return parts.join(" ");
}

export function sideOf(side: SourcedStatement): SideView {
  const evidence = side.sources.find((s) => s.kind === "EVIDENCE");
  return {
    statement: side.statement,
    source: side.sources.length === 0 ? "—" : side.sources.map(formatSource).join("; "),
    evidenceId: evidence?.id ?? "",
    evidenceCode: evidence?.label ?? "",
  };
}

const bullet = /^\s*[-•*]\s*/;

/** Interview notes as points: one per line, a leading bullet and blanks removed, empty lines dropped. */
export function noteItems(notes: string | null): string[] {
  return (notes ?? "")
    .split(/\r\n|\r|\n/)
    .map((line) => line.replace(bullet, "").trim())
    .filter((line) => line !== "");
}

/** One notes section per interview: headed by its date ("Undated"), interviewer and location. */
export function interviewSections(interviews: NonNullable<WitnessDetail["interviews"]>): NotesSection[] {
  return interviews.map((i) => ({
    id: i.id,
    heading: [i.occurredAt ? formatDate(i.occurredAt) : "Undated", i.interviewer, i.location].filter((part) => part).join(" · "),
    items: noteItems(i.notes),
  }));
}

export function witnessRow(answer: WitnessRowAnswer): WitnessRow {
  return {
    id: answer.id,
    fullName: answer.fullName,
    initials: answer.initials || nameInitials(answer.fullName),
    role: answer.role,
    organization: answer.organization,
    stance: answer.stance,
    disclosureStatus: answer.disclosureStatus,
    facts: answer.facts,
    evidence: answer.evidence,
    contradictions: answer.contradictions,
    deposedOn: answer.sample?.deposedOn ?? null,
    testimony: answer.sample?.testimony ?? 0,
    live: !answer.sample,
  };
}

function questionsOf(answer: WitnessDetailAnswer): QuestionView[] {
  const sample = answer.sample;
  return (answer.questions ?? []).map((q, i) => ({
    id: q.id,
    ordinal: sample ? q.ordinal : i + 1,
    position: sample ? null : q.ordinal,
    category: q.category,
    question: q.question,
    rationale: q.rationale,
    leading: q.leading,
    aiDrafted: q.aiDrafted,
    answer: q.answer,
    formUnknown: sample?.formUnknown[q.id] ?? false,
  }));
}

const contradictionOf = (c: WitnessDetail["contradictions"][number]): ContradictionRecordView => ({
  id: c.id,
  code: c.code,
  a: sideOf(c.a),
  b: sideOf(c.b),
  whyConflict: c.whyConflict,
  status: c.status,
});

export function witnessDetail(answer: WitnessDetailAnswer): WitnessView {
  const sample = answer.sample;
  return {
    ...witnessRow({ ...answer, contradictions: answer.contradictions.length }),
    relationship: answer.relationship,
    address: answer.address,
    email: answer.email,
    phone: answer.phone,
    contactSource: answer.contactSource,
    designations: [...answer.designations],
    attorneyApproved: answer.attorneyApproved,
    knowledge: answer.knowledge.map((k) => ({ ...k, ...knowledgeBasis(k.basis), evidence: k.evidence.map((e) => ({ ...e })) })),
    counts: answer.counts.map((c) => ({ id: String(c.number), number: c.number, title: c.title })),
    factLinks: answer.factLinks.map((l) => ({ ...l })),
    documents: answer.documents.map((d) => ({ id: d.id, code: d.code, title: d.title, privilege: foldPrivilege(d.privilege), canAuthenticate: d.canAuthenticate })),
    contradictionRecords: answer.contradictions.map(contradictionOf),
    affidavits: answer.affidavits.map((a) => ({ id: a.id, title: a.title, status: a.status })),
    testimonyRecords: sample?.testimonyRecords ?? [],
    expected: sample
      ? sample.expected.map((x) => ({ id: x.id, subject: x.subject, summary: x.summary, source: x.source, status: x.status, basis: null, sourceType: null, knowledgeType: null }))
      : (answer.expectedTestimony ?? []).map((x) => ({
          id: x.id,
          subject: x.subject,
          summary: x.summary,
          source: [x.basis, x.sourceType].filter((part) => part).join(" · "),
          status: x.status,
          basis: x.basis,
          sourceType: x.sourceType,
          knowledgeType: x.knowledgeType,
        })),
    questions: questionsOf(answer),
    outline: sample?.outline ?? [],
    interviewNotes: sample?.interviewNotes ?? interviewSections(answer.interviews ?? []),
    expectedWithheld: answer.expectedTestimony === null,
    interviewsWithheld: answer.interviews === null,
    questionsWithheld: answer.questions === null,
    version: answer.version,
  };
}

/** The first party role that is not "NON_PARTY", else the first, else null. */
export function mainPartyRole(roles: readonly PartyRole[]): PartyRole | null {
  return roles.find((r) => r !== "NON_PARTY") ?? roles[0] ?? null;
}

export function personRow(answer: PersonRowAnswer, parties: readonly Party[], witnessIds: ReadonlySet<string>): PersonRowView {
  const partyRole = mainPartyRole(answer.partyRoles);
  const own = answer.sample;
  const entity = parties.some((p) => p.personId === answer.id && p.kind === "ENTITY");
  return {
    id: answer.id,
    fullName: answer.fullName,
    role: answer.role,
    organization: answer.organization,
    facts: answer.facts,
    evidence: answer.evidence,
    kind: own?.kind ?? (entity ? "ENTITY" : "INDIVIDUAL"),
    category: own ? own.category : partyRole !== null && partyRole !== "NON_PARTY" ? "PARTY" : null,
    partyRole,
    identity: own ? own.identity : answer.identity === "VERIFIED" ? "RESOLVED" : answer.identity,
    witnessId: own ? own.witnessId : witnessIds.has(answer.id) ? answer.id : null,
    partyOnly: false,
    possibleDuplicateOf: own?.possibleDuplicateOf ?? null,
  };
}

export const partyPrefix = "party:";

/** A party that has no person record, as a row of its own. */
export function partyOnlyPerson(party: Party): PersonView {
  return {
    id: `${partyPrefix}${party.id}`,
    fullName: party.name,
    role: null,
    organization: null,
    facts: 0,
    evidence: 0,
    kind: party.kind,
    category: "PARTY",
    partyRole: party.role,
    identity: null,
    witnessId: null,
    partyOnly: true,
    possibleDuplicateOf: null,
    aliases: [],
    email: null,
    phone: null,
    address: null,
    verificationSource: null,
    notes: null,
    mentionedIn: [],
    version: null,
  };
}

/** The people, then one party-only row for each party without a person record. */
export function peopleRows(list: PeopleListAnswer, witnessIds: ReadonlySet<string>): PersonRowView[] {
  return [...list.items.map((p) => personRow(p, list.parties, witnessIds)), ...list.parties.filter((p) => !p.personId).map(partyOnlyPerson)];
}

export function personDetail(answer: PersonDetailAnswer, parties: readonly Party[], witnessIds: ReadonlySet<string>): PersonView {
  return {
    ...personRow(answer, parties, witnessIds),
    aliases: [...answer.aliases],
    email: answer.email,
    phone: answer.phone,
    address: answer.address,
    verificationSource: answer.verificationSource,
    notes: answer.notes,
    mentionedIn: answer.mentionedIn.map((m) => ({ ...m })),
    version: answer.version,
  };
}
