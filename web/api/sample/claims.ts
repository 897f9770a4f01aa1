import type { ItemList } from "../common";
import type {
  Allegation,
  CountDetail,
  CountEvidence,
  CountFact,
  CountSummary,
  CountWitness,
  Element,
  ElementDetail,
  Fact,
  FactDetail,
  FactPage,
  Gap,
  PersonPick,
} from "../claims";
import type { Contradiction, ContradictionDetail, Issue, IssueDetail } from "../claims-issues";
import { elementStatuses, type ContradictionStatus, type DisclosureStatus, type LinkRelation, type WitnessStance, type WorkStatus } from "../enums";
import {
  sampleAllegationRecords,
  sampleClaimGapRecords,
  sampleCountRecords,
  sampleDocumentRecords,
  sampleElementRecords,
  sampleFactRecords,
  sampleWitnessPickRecords,
  type SampleAllegation,
  type SampleClaimGap,
  type SampleElement,
  type SampleFact,
} from "./claims-records";
import { sampleContradictionRecords, sampleIssueRecords } from "./claims-issues-records";
import { sampleCaseMatterId } from "./matter-list";

// The claims part of the sample backend: the records of the full sample case
// held in this page's memory, and the builders that answer the claims reads
// with the service's records. Other matters have no claims: their lists are
// empty and their single records null (not found).

export interface SampleElementState extends SampleElement {
  assessedBy: string | null;
  assessedAt: string | null;
  confirmedBy: string | null;
  confirmedAt: string | null;
}

function buildState() {
  const assessor = "Dana Whitlock";
  return {
    counts: sampleCountRecords(),
    elements: sampleElementRecords().map(
      (e): SampleElementState => ({
        ...e,
        assessedBy: e.attorneyAssessment ? assessor : null,
        assessedAt: e.attorneyAssessment ? "2024-09-03T10:20:00Z" : null,
        confirmedBy: e.confirmed ? assessor : null,
        confirmedAt: e.confirmed ? "2024-09-04T16:05:00Z" : null,
      }),
    ),
    facts: sampleFactRecords(),
    allegations: sampleAllegationRecords(),
    gaps: sampleClaimGapRecords(),
    issues: sampleIssueRecords(),
    contradictions: sampleContradictionRecords(),
    witnesses: sampleWitnessPickRecords(),
    documents: sampleDocumentRecords(),
    /** Fact id → its version; a fact never edited is at "1". */
    versions: new Map<string, number>(),
  };
}

export type SampleClaimsState = ReturnType<typeof buildState>;

let state: SampleClaimsState = buildState();

/** The in-memory claims records (built when the page loads; edits last until it reloads). */
export const sampleClaims = (): SampleClaimsState => state;

/** Builds the records afresh, as a new page would. */
export function resetSampleClaims(): void {
  state = buildState();
}

/** True for the matter that carries the full sample case. */
export const hasSampleClaims = (matterId: string): boolean => matterId === sampleCaseMatterId;

/** What a write on a record the sample lacks is refused with. */
export const sampleNotFound = () => ({ status: 404, code: "not_found", message: "Not found." });

const complaint = "Complaint";
const complaintFiledAt = "2024-06-14T00:00:00Z";
const factsCreatedAt = "2024-08-12T09:00:00Z";
const isOpenWork = (status: WorkStatus) => status === "OPEN" || status === "IN_PROGRESS";
const distinct = <T>(values: Iterable<T>): T[] => [...new Set(values)];
const dayTime = (day: string | null): string | null => (day ? `${day}T00:00:00Z` : null);

export const factId = (fact: SampleFact): string => `f${fact.n}`;
export const evidenceLinkId = (fact: SampleFact, code: string, relation: LinkRelation): string => `${factId(fact)}-${code}-${relation}`;
export const witnessLinkId = (fact: SampleFact, witnessId: string, relation: LinkRelation): string =>
  `${factId(fact)}-${witnessId}-${relation}`;

export const findFact = (id: string): SampleFact | undefined => state.facts.find((f) => factId(f) === id);
const witnessName = (id: string) => state.witnesses.find((w) => w.id === id)?.name ?? id;
const documentOf = (code: string) => state.documents.find((d) => d.code === code);

function factRow(fact: SampleFact): Fact {
  const id = factId(fact);
  return {
    id,
    code: `F${fact.n}`,
    statement: fact.s,
    status: fact.status,
    occurredAt: dayTime(fact.at),
    dateNote: fact.note ?? null,
    counts: [...fact.counts],
    elementIds: [...fact.el],
    paragraphs: fact.para.map(String),
    evidence: fact.ev.map(([code, relation]) => ({ id: code.toLowerCase(), code, relation, linkId: evidenceLinkId(fact, code, relation) })),
    witnesses: fact.w.map(([witness, basis, relation = "SUPPORTS"]) => ({
      id: witness,
      name: witnessName(witness),
      basis,
      relation,
      linkId: witnessLinkId(fact, witness, relation),
    })),
    amount: fact.amount ?? null,
    currency: fact.amount ? "USD" : null,
  };
}

export function sampleFactList(matterId: string): FactPage {
  const items = hasSampleClaims(matterId) ? [...state.facts].sort((a, b) => a.n - b.n).map(factRow) : [];
  return { items, nextCursor: null, total: items.length };
}

export function sampleFactDetail(matterId: string, id: string): FactDetail | null {
  const fact = hasSampleClaims(matterId) ? findFact(id) : undefined;
  if (!fact) return null;
  const row = factRow(fact);
  return {
    ...row,
    version: String(state.versions.get(row.id) ?? 1),
    attorneyNotes: fact.note ?? null,
    entities: distinct(row.witnesses.map((w) => w.name ?? w.id ?? "")),
    createdAt: factsCreatedAt,
    evidenceLinks: fact.ev.map(([code, relation, pinCite]) => ({
      id: code.toLowerCase(),
      linkId: evidenceLinkId(fact, code, relation),
      code,
      title: documentOf(code)?.title ?? code,
      relation,
      pinCite: pinCite ?? null,
      note: null,
      confirmed: relation !== "CONTEXT",
      aiConfidence: relation === "CONTEXT" ? 0.62 : null,
    })),
    allegations: state.allegations
      .filter((a) => fact.para.includes(a.p))
      .map((a) => ({ id: `p${a.p}`, pleading: complaint, paragraph: String(a.p), text: a.text })),
    elements: fact.el.flatMap((elementId) => {
      const element = state.elements.find((e) => e.id === elementId);
      if (!element) return [];
      const count = state.counts.find((c) => c.number === element.countNumber);
      return [{ id: element.id, countNumber: element.countNumber, countTitle: count?.title ?? "", ordinal: element.ordinal, title: element.title }];
    }),
    gaps: state.gaps.filter((g) => g.factId === row.id).map((g) => ({ id: g.id, title: g.title, severity: g.severity })),
    contradictions: state.contradictions.filter((c) => c.facts.some((f) => f.id === row.id)).map((c) => ({ id: c.id, code: c.code })),
  };
}

const gapRecord = (gap: Gap): Gap => ({ ...gap });

interface ElementLinks {
  allegations: SampleAllegation[];
  facts: SampleFact[];
  codes: string[];
  witnesses: string[];
  gaps: SampleClaimGap[];
}

function elementLinks(element: SampleElement): ElementLinks {
  const facts = state.facts.filter((f) => f.el.includes(element.id));
  return {
    allegations: state.allegations.filter((a) => a.el.includes(element.id)),
    facts,
    codes: distinct(facts.flatMap((f) => f.ev.map(([code]) => code))),
    witnesses: distinct(facts.flatMap((f) => f.w.map(([id]) => id))),
    gaps: state.gaps.filter((g) => g.elementId === element.id),
  };
}

/** An element as the elements list gives it: its fields and counts. */
function elementRow(element: SampleElement, links = elementLinks(element)): Element {
  return {
    id: element.id,
    countNumber: element.countNumber,
    countTitle: state.counts.find((c) => c.number === element.countNumber)?.title ?? "",
    ordinal: element.ordinal,
    title: element.title,
    statement: element.statement,
    source: element.source,
    status: element.status,
    allegationCount: links.allegations.length,
    factCount: links.facts.length,
    evidenceCount: links.codes.length,
    witnessCount: links.witnesses.length,
    gapCount: links.gaps.filter((g) => isOpenWork(g.status)).length,
    supportLevel: element.supportLevel,
  };
}

/** An element with its assessment and id lists. */
function elementDetail(element: SampleElementState): ElementDetail {
  const links = elementLinks(element);
  return {
    ...elementRow(element, links),
    attorneyAssessment: element.attorneyAssessment,
    assessedBy: element.assessedBy,
    assessedAt: element.assessedAt,
    aiSuggestedStatus: element.aiSuggestedStatus,
    confirmedBy: element.confirmedBy,
    confirmedAt: element.confirmedAt,
    aiAnalysis: element.aiAnalysis,
    authenticationNote: null,
    allegationIds: links.allegations.map((a) => `p${a.p}`),
    factIds: links.facts.map(factId),
    witnessIds: links.witnesses,
    evidenceIds: links.codes.map((c) => c.toLowerCase()),
    gapIds: links.gaps.map((g) => g.id),
  };
}

const byCountThenOrdinal = (a: SampleElement, b: SampleElement) => a.countNumber - b.countNumber || a.ordinal - b.ordinal;

export function sampleElementList(matterId: string): ItemList<Element> {
  const items = hasSampleClaims(matterId) ? [...state.elements].sort(byCountThenOrdinal).map((e) => elementRow(e)) : [];
  return { items, total: items.length };
}

export function sampleElementDetail(matterId: string, id: string): ElementDetail | null {
  const element = hasSampleClaims(matterId) ? state.elements.find((e) => e.id === id) : undefined;
  return element ? elementDetail(element) : null;
}

const stanceDesignations = (stance: WitnessStance): string[] =>
  stance === "ADVERSE" ? ["Adverse", "Fact witness"] : stance === "EXPERT" ? ["Expert"] : ["Fact witness"];
const stanceDisclosure = (stance: WitnessStance): DisclosureStatus =>
  stance === "CLIENT" ? "BOTH" : stance === "NEUTRAL" || stance === "FAVORABLE" ? "DISCOVERABLE_INFORMATION_ONLY" : "POTENTIAL_TRIAL_WITNESS";

function band(elements: readonly SampleElement[]): CountSummary["band"] {
  if (elements.length === 0) return "empty";
  if (elements.every((e) => e.status === "SUPPORTED")) return "green";
  if (elements.some((e) => e.status === "EVIDENCE_NEEDED" || e.status === "CONTRADICTED")) return "red";
  return "amber";
}

/** The sample count detail; the count list gives its summary fields only. */
function countDetail(number: number): CountDetail | null {
  const count = state.counts.find((c) => c.number === number);
  if (!count) return null;
  const elements = state.elements.filter((e) => e.countNumber === number).sort(byCountThenOrdinal);
  const own = new Set(elements.map((e) => e.id));
  const narrow = (ids: readonly string[]) => ids.filter((id) => own.has(id));
  const facts = state.facts.filter((f) => f.el.some((id) => own.has(id))).sort((a, b) => a.n - b.n);

  const allegations: Allegation[] = state.allegations
    .filter((a) => a.el.some((id) => own.has(id)))
    .map((a) => ({
      id: `p${a.p}`,
      pleading: complaint,
      filedAt: complaintFiledAt,
      paragraph: String(a.p),
      page: 1 + Math.floor((a.p + 3) / 5),
      text: a.text,
      factIds: state.facts.filter((f) => f.para.includes(a.p)).map(factId),
      elementIds: narrow(a.el),
    }));

  const countFacts: CountFact[] = facts.map((f) => {
    const row = factRow(f);
    return { id: row.id, code: row.code, statement: row.statement, status: row.status, elementIds: narrow(f.el), evidence: row.evidence, witnesses: row.witnesses };
  });

  const evidence = new Map<string, CountEvidence>();
  const witnesses = new Map<string, CountWitness & { stance: WitnessStance; basis: string }>();
  for (const f of facts) {
    const elementIds = narrow(f.el);
    for (const [code, relation] of f.ev) {
      const doc = documentOf(code);
      const entry = evidence.get(code) ?? {
        id: code.toLowerCase(),
        code,
        title: doc?.title ?? code,
        dateCreated: dayTime(doc?.date ?? null),
        attached: true,
        relation,
        elementIds: [],
        factIds: [],
      };
      if (relation === "CONTRADICTS") entry.relation = "CONTRADICTS";
      entry.elementIds = distinct([...entry.elementIds, ...elementIds]);
      entry.factIds = distinct([...entry.factIds, factId(f)]);
      evidence.set(code, entry);
    }
    for (const [id, basis] of f.w) {
      const pick = state.witnesses.find((w) => w.id === id);
      const stance = pick?.stance ?? "NEUTRAL";
      const entry = witnesses.get(id) ?? {
        id,
        name: pick?.name ?? id,
        role: pick?.role ?? null,
        designations: stanceDesignations(stance),
        disclosureStatus: stanceDisclosure(stance),
        stance,
        basis,
        factIds: [],
        elementIds: [],
      };
      entry.elementIds = distinct([...entry.elementIds, ...elementIds]);
      entry.factIds = distinct([...entry.factIds, factId(f)]);
      witnesses.set(id, entry);
    }
  }
  const gaps = state.gaps.filter((g) => g.countNumber === number).map(gapRecord);
  const statuses = Object.fromEntries(elementStatuses.map((s) => [s, elements.filter((e) => e.status === s).length])) as CountSummary["statuses"];
  const evidenceList = [...evidence.values()].sort((a, b) => a.code.localeCompare(b.code));
  const witnessList = [...witnesses.values()];

  return {
    id: `count-${number}`,
    number,
    title: count.title,
    claimText: count.claimText,
    assertedBy: [...count.assertedBy],
    assertedAgainst: [...count.assertedAgainst],
    paragraphs: [...count.paragraphs],
    alternativeTo: count.alternativeTo,
    elementCount: elements.length,
    elementsSupported: statuses.SUPPORTED,
    statuses,
    band: band(elements),
    allegationCount: allegations.length,
    factCount: facts.length,
    evidenceCount: evidenceList.length,
    witnessCount: witnessList.length,
    evidenceViaFacts: evidenceList.length,
    witnessesViaFacts: witnessList.length,
    openGaps: gaps.filter((g) => isOpenWork(g.status)).length,
    assessment: count.assessment,
    theory: count.theory,
    notes: count.notes,
    elements: elements.map(elementDetail),
    allegations,
    facts: countFacts,
    evidence: evidenceList,
    witnesses: witnessList,
    gaps,
  };
}

export function sampleCountDetail(matterId: string, number: number): CountDetail | null {
  return hasSampleClaims(matterId) ? countDetail(number) : null;
}

const countSummary = (d: CountDetail): CountSummary => ({
  id: d.id,
  number: d.number,
  title: d.title,
  claimText: d.claimText,
  assertedBy: d.assertedBy,
  assertedAgainst: d.assertedAgainst,
  paragraphs: d.paragraphs,
  alternativeTo: d.alternativeTo,
  elementCount: d.elementCount,
  elementsSupported: d.elementsSupported,
  statuses: d.statuses,
  band: d.band,
  allegationCount: d.allegationCount,
  factCount: d.factCount,
  evidenceCount: d.evidenceCount,
  witnessCount: d.witnessCount,
  evidenceViaFacts: d.evidenceViaFacts,
  witnessesViaFacts: d.witnessesViaFacts,
  openGaps: d.openGaps,
  assessment: d.assessment,
});

export function sampleCountList(matterId: string): ItemList<CountSummary> {
  if (!hasSampleClaims(matterId)) return { items: [], total: 0 };
  const items = [...state.counts].sort((a, b) => a.number - b.number).map((c) => countSummary(countDetail(c.number)!));
  return { items, total: items.length };
}

export function sampleGap(matterId: string, id: string): Gap | null {
  const gap = hasSampleClaims(matterId) ? state.gaps.find((g) => g.id === id) : undefined;
  return gap ? gapRecord(gap) : null;
}

const issueSummary = (i: IssueDetail): Issue => ({
  id: i.id,
  code: i.code,
  kind: i.kind,
  entityType: i.entityType,
  entityId: i.entityId,
  entityLabel: i.entityLabel,
  countNumber: i.countNumber,
  title: i.title,
  severity: i.severity,
  status: i.status,
  raisedBy: i.raisedBy,
  createdAt: i.createdAt,
});

/** The issues, those of one status when it is given. */
export function sampleIssueList(matterId: string, status?: WorkStatus): ItemList<Issue> {
  const items = hasSampleClaims(matterId) ? state.issues.filter((i) => !status || i.status === status).map((i) => issueSummary({ ...i })) : [];
  return { items, total: items.length };
}

export function sampleIssueDetail(matterId: string, id: string): IssueDetail | null {
  const issue = hasSampleClaims(matterId) ? state.issues.find((i) => i.id === id) : undefined;
  return issue ? { ...issue } : null;
}

function contradictionDetail(id: string): ContradictionDetail | null {
  const c = state.contradictions.find((x) => x.id === id);
  if (!c) return null;
  return {
    ...c,
    sourcesA: c.sourcesA.map((s) => ({ ...s })),
    sourcesB: c.sourcesB.map((s) => ({ ...s })),
    people: c.people.map((p) => ({ ...p })),
    facts: c.facts.map((f) => ({ id: f.id, code: `F${f.number}` })),
  };
}

export function sampleContradictionList(matterId: string, status?: ContradictionStatus): ItemList<Contradiction> {
  if (!hasSampleClaims(matterId)) return { items: [], total: 0 };
  const items = state.contradictions
    .filter((c) => !status || c.status === status)
    .map((c) => ({
      id: c.id,
      code: c.code,
      statementA: c.statementA,
      statementB: c.statementB,
      severity: c.severity,
      status: c.status,
      people: c.people.map((p) => ({ ...p })),
      createdAt: c.createdAt,
    }));
  return { items, total: items.length };
}

export function sampleContradictionDetail(matterId: string, id: string): ContradictionDetail | null {
  return hasSampleClaims(matterId) ? contradictionDetail(id) : null;
}

/** The witnesses of the sample case as the people list offers them to pickers. */
export function samplePeoplePicks(matterId: string): ItemList<PersonPick> {
  const items = hasSampleClaims(matterId) ? state.witnesses.map((w) => ({ id: w.id, fullName: w.name, role: w.role })) : [];
  return { items, total: items.length };
}
