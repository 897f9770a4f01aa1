import type {
  CountDetail,
  CountFact,
  CountSummary,
  CountWitness,
  Element,
  ElementDetail,
  EvidenceLink,
  Fact,
  FactDetail,
} from "../../../api/claims";
import type { Contradiction, ContradictionDetail, Issue, IssueDetail } from "../../../api/claims-issues";
import type { KnowledgeBasis, WitnessStance } from "../../../api/enums";
import type { ItemList } from "../../../api/common";
import { codeNumber, paragraphRange } from "./numbering";
import type {
  ContradictionDetailView,
  ContradictionView,
  CountDetailView,
  CountSummaryView,
  ElementDetailView,
  ElementView,
  EvidenceRef,
  FactDetailView,
  FactEvidenceLinkView,
  FactSummaryView,
  FactWitnessRef,
  IssueDetailView,
  IssueEntityType,
  IssueView,
} from "./model";

// Turns the service's claims records into the records the views show.

export const listOf = <T, V>(answer: ItemList<T>, adapt: (item: T) => V): ItemList<V> => ({
  items: answer.items.map(adapt),
  total: answer.total,
});

export const countSummary = (c: CountSummary): CountSummaryView => ({
  id: c.id,
  number: c.number,
  title: c.title,
  claimText: c.claimText,
  assertedBy: [...c.assertedBy],
  assertedAgainst: [...c.assertedAgainst],
  paragraphs: paragraphRange(c.paragraphs),
  alternativeTo: c.alternativeTo,
  assessment: c.assessment,
  elementCount: c.elementCount,
  elementsSupported: c.elementsSupported,
  allegationCount: c.allegationCount,
  factCount: c.factCount,
  evidenceCount: c.evidenceViaFacts,
  witnessCount: c.witnessesViaFacts,
  openGaps: c.openGaps,
});

export const element = (e: Element): ElementView => ({
  id: e.id,
  countNumber: e.countNumber,
  countTitle: e.countTitle,
  ordinal: e.ordinal,
  title: e.title,
  statement: e.statement,
  source: e.source,
  status: e.status,
  supportLevel: typeof e.supportLevel === "number" ? e.supportLevel : null,
  allegationCount: e.allegationCount,
  factCount: e.factCount,
  evidenceCount: e.evidenceCount,
  witnessCount: e.witnessCount,
  gapCount: e.gapCount,
});

export const elementDetail = (e: ElementDetail): ElementDetailView => ({
  ...element(e),
  attorneyAssessment: e.attorneyAssessment,
  assessedBy: e.assessedBy,
  assessedAt: e.assessedAt,
  confirmedBy: e.confirmedBy,
  confirmedAt: e.confirmedAt,
  aiAnalysis: e.aiAnalysis,
  aiSuggestedStatus: e.aiSuggestedStatus,
  allegationIds: [...e.allegationIds],
  factIds: [...e.factIds],
  witnessIds: [...e.witnessIds],
  gapIds: [...e.gapIds],
});

const evidenceRef = (e: Fact["evidence"][number]): EvidenceRef => {
  const code = e.code ?? "";
  return { id: e.id ?? code.toLowerCase(), code, relation: e.relation, linkId: e.linkId };
};

const witnessRef = (w: Fact["witnesses"][number]): FactWitnessRef => ({
  id: w.id ?? "",
  name: w.name ?? w.id ?? "",
  basis: w.basis,
  relation: w.relation,
  linkId: w.linkId,
});

const countFact = (f: CountFact) => ({
  id: f.id,
  number: codeNumber(f.code),
  statement: f.statement,
  status: f.status,
  elementIds: [...f.elementIds],
  evidence: f.evidence.map(evidenceRef),
  witnesses: f.witnesses.map((w) => {
    const ref = witnessRef(w);
    return { id: ref.id, name: ref.name, basis: ref.basis, linkId: ref.linkId };
  }),
});

/** The service sends no stance or basis with a count's witness; a record that carries them keeps them. */
type WitnessWithStance = CountWitness & { stance?: WitnessStance | null; basis?: KnowledgeBasis | null };

export const countDetail = (c: CountDetail): CountDetailView => ({
  ...countSummary(c),
  theory: c.theory,
  notes: c.notes,
  elements: c.elements.map(elementDetail),
  allegations: c.allegations.map((a) => ({
    id: a.id,
    pleading: a.pleading,
    filedAt: a.filedAt,
    paragraph: a.paragraph,
    text: a.text,
    elementIds: [...a.elementIds],
    factIds: [...a.factIds],
  })),
  facts: c.facts.map(countFact),
  evidence: c.evidence.map((e) => ({
    id: e.id,
    code: e.code,
    title: e.title,
    date: e.dateCreated ? e.dateCreated.slice(0, 10) : null,
    relation: e.relation,
    elementIds: [...e.elementIds],
    factIds: [...e.factIds],
  })),
  witnesses: c.witnesses.map((w: WitnessWithStance) => ({
    id: w.id,
    name: w.name,
    role: w.role,
    stance: w.stance ?? null,
    basis: w.basis ?? null,
    elementIds: [...w.elementIds],
    factIds: [...w.factIds],
  })),
  gaps: c.gaps.map((g) => ({ ...g })),
});

export const factSummary = (f: Fact): FactSummaryView => ({
  id: f.id,
  number: codeNumber(f.code),
  statement: f.statement,
  status: f.status,
  occurredAt: f.occurredAt,
  dateNote: f.dateNote,
  counts: [...f.counts],
  elementIds: [...f.elementIds],
  paragraphs: [...f.paragraphs],
  evidence: f.evidence.map(evidenceRef),
  witnesses: f.witnesses.map(witnessRef),
  amount: f.amount,
  currency: f.currency,
});

export const factDetail = (f: FactDetail): FactDetailView => ({
  ...factSummary(f),
  version: f.version,
  attorneyNotes: f.attorneyNotes,
  entities: [...f.entities],
  createdAt: f.createdAt,
  evidenceLinks: f.evidenceLinks.map((l) => ({
    id: l.linkId,
    evidenceId: l.id,
    code: l.code,
    title: l.title,
    relation: l.relation,
    pinCite: l.pinCite,
    note: l.note,
    confirmed: l.confirmed,
    aiConfidence: l.aiConfidence,
  })),
  allegations: f.allegations.map((a) => ({ ...a })),
  elements: f.elements.map((e) => ({ ...e })),
  gaps: f.gaps.map((g) => ({ ...g })),
  contradictions: f.contradictions.map((c) => ({ ...c })),
});

/** A new link as the fact shows it: the answer's link id, the title the request named. */
export const evidenceLink = (answer: EvidenceLink, title: string): FactEvidenceLinkView => ({
  id: answer.linkId,
  evidenceId: answer.evidenceId,
  code: answer.code,
  title,
  relation: answer.relation,
  pinCite: answer.pinCite,
  note: answer.note,
  confirmed: answer.confirmed,
  aiConfidence: null,
});

const entityTypes: Readonly<Record<string, IssueEntityType>> = {
  matter: "MATTER",
  fact: "FACT",
  evidence: "EVIDENCE",
  person: "PERSON",
  pleading: "PLEADING",
  pleadingparagraph: "PLEADING",
  count: "COUNT",
  damage: "DAMAGE",
  damageitem: "DAMAGE",
  production: "PRODUCTION",
  productionset: "PRODUCTION",
  request: "REQUEST",
  discoveryset: "REQUEST",
  discoveryitem: "REQUEST",
};

/** The service's entity type with "_" and blanks removed, lower-cased and looked up; anything else is the matter. */
export const normaliseEntityType = (raw: string): IssueEntityType => entityTypes[raw.replace(/[_\s]/g, "").toLowerCase()] ?? "MATTER";

/** A raw entity type made readable: "productionSet" and "PRODUCTION_SET" read "Production set". */
export function readableEntityType(raw: string): string {
  const words = raw
    .replace(/([a-z])([A-Z])/g, "$1 $2")
    .replaceAll("_", " ")
    .toLowerCase();
  return words.charAt(0).toUpperCase() + words.slice(1);
}

export function issue(i: Issue): IssueView {
  const entityType = normaliseEntityType(i.entityType);
  const fallbackLabel = i.entityType.trim().toLowerCase() === "matter" ? null : readableEntityType(i.entityType);
  return {
    id: i.id,
    code: i.code,
    kind: i.kind,
    entityType,
    entityId: entityType === "COUNT" ? (i.countNumber === null ? null : String(i.countNumber)) : i.entityId,
    entityLabel: i.entityLabel ?? fallbackLabel,
    title: i.title,
    severity: i.severity,
    status: i.status,
    raisedBy: i.raisedBy,
    createdAt: i.createdAt,
  };
}

export const issueDetail = (i: IssueDetail): IssueDetailView => ({
  ...issue(i),
  note: i.note,
  resolution: i.resolution,
  resolvedBy: i.resolvedBy,
  resolvedAt: i.resolvedAt,
});

export const contradiction = (c: Contradiction): ContradictionView => ({
  id: c.id,
  code: c.code,
  statementA: c.statementA,
  statementB: c.statementB,
  severity: c.severity,
  status: c.status,
  people: c.people.map((p) => ({ id: p.id, name: p.name })),
  createdAt: c.createdAt,
});

export const contradictionDetail = (c: ContradictionDetail): ContradictionDetailView => ({
  ...contradiction(c),
  sourcesA: c.sourcesA.map((s) => ({ kind: s.kind, id: s.id, label: s.label, detail: s.detail ?? null })),
  sourcesB: c.sourcesB.map((s) => ({ kind: s.kind, id: s.id, label: s.label, detail: s.detail ?? null })),
  whyConflict: c.whyConflict,
  innocentExplanation: c.innocentExplanation,
  attorneyNote: c.attorneyNote,
  resolvedBy: c.resolvedBy,
  resolvedAt: c.resolvedAt,
  foundByAgent: c.foundByAgent,
  facts: c.facts.map((f) => ({ id: f.id, number: codeNumber(f.code) })),
});

/** Joins lists in order; an id seen before is dropped, so the first list's position wins. */
export function mergeById<T extends { id: string }>(lists: readonly (readonly T[])[]): T[] {
  const seen = new Set<string>();
  const merged: T[] = [];
  for (const list of lists) {
    for (const item of list) {
      if (seen.has(item.id)) continue;
      seen.add(item.id);
      merged.push(item);
    }
  }
  return merged;
}
