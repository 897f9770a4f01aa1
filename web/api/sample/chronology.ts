import type { CaseGraph, GraphEdge, GraphNode } from "../chronology-graph";
import type { SampleDamage } from "../chronology-damages";
import type { SampleTimelineEvent, SampleTransaction } from "../chronology";
import type { ItemList, LinkRef } from "../common";
import type { DatePrecision, LinkRelation } from "../enums";
import { sampleClaims } from "./claims";
import { sampleClientName } from "./chronology-client";
import { sampleDamageRecords, type SampleDamageRecord } from "./chronology-damages-records";
import { sampleEventRecords, sampleTransactionRecords, type SampleEventRecord, type SampleTransactionRecord } from "./chronology-records";
import { sampleEvidence } from "./evidence-rows";
import { sampleCaseMatterId } from "./matter-list";

// The chronology part of the sample backend: the timeline, transactions and
// damages of the full sample case held in this page's memory, and the case
// graph drawn from the claims records as they stand. Other matters have an
// empty chronology.

/** The sample case's counts are numbered I to V. */
const romans = ["I", "II", "III", "IV", "V"] as const;

const months = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"] as const;

/** The date as the sample backend words it: "21 Mar 2024", "Mar 2024 (approx.)", "2024 (approx.)" or "Date unknown". */
export function sampleDisplayDate(day: string | null, precision: DatePrecision): string {
  if (!day || precision === "UNKNOWN") return "Date unknown";
  const [year, month, date] = day.slice(0, 10).split("-");
  if (precision === "YEAR") return `${year} (approx.)`;
  const name = months[Number(month) - 1] ?? month;
  return precision === "MONTH" ? `${name} ${year} (approx.)` : `${Number(date)} ${name} ${year}`;
}

export const dayTime = (day: string | null): string | null => (day ? `${day.slice(0, 10)}T00:00:00Z` : null);

const witnessName = (id: string) => sampleClaims().witnesses.find((w) => w.id === id)?.name ?? id;
export const evidenceRef = (code: string): LinkRef => ({ id: code.toLowerCase(), label: code });
export const witnessRef = (id: string): LinkRef => ({ id, label: witnessName(id) });
const factRef = (n: number): LinkRef => ({ id: `f${n}`, label: `Fact ${n}` });
const countRef = (n: number) => ({ id: String(n), number: n });
const transactionRef = (code: string): LinkRef => ({ id: code.toLowerCase(), label: code });

function buildEvent(r: SampleEventRecord, i: number): SampleTimelineEvent {
  const precision = r.precision ?? (r.at ? "DAY" : "UNKNOWN");
  const disputed = r.disputeNote !== undefined;
  return {
    id: `te-${String(i + 1).padStart(2, "0")}`,
    occurredAt: dayTime(r.at),
    endAt: null,
    precision,
    displayDate: sampleDisplayDate(r.at, precision),
    title: r.title,
    description: r.description,
    sourceNote: r.sourceNote ?? null,
    aiGenerated: r.aiGenerated ?? false,
    confirmed: r.confirmed ?? true,
    category: r.category ?? "EVENT",
    disputed,
    disputeNote: r.disputeNote ?? null,
    dateConflicts: (r.conflicts ?? []).map((c) => ({ displayDate: c.displayDate, sources: c.sources.map(([kind, id, label]) => ({ kind, id, label })) })),
    counts: (r.counts ?? []).map(countRef),
    facts: (r.facts ?? []).map(factRef),
    people: (r.people ?? []).map(witnessRef),
    evidence: (r.evidence ?? []).map(evidenceRef),
    transactions: (r.transactions ?? []).map(transactionRef),
  };
}

function buildTransaction(r: SampleTransactionRecord): SampleTransaction {
  return {
    id: r.code.toLowerCase(),
    code: r.code,
    kind: r.kind,
    occurredAt: dayTime(r.at),
    dateNote: r.dateNote ?? null,
    amount: r.amount,
    currency: r.currency ?? "USD",
    convertedAmount: null,
    convertedCurrency: null,
    senderId: null,
    senderText: r.sender,
    receiverId: null,
    receiverText: r.receiver,
    senderWallet: null,
    receiverWallet: null,
    txHash: null,
    chain: null,
    exchange: null,
    bank: r.bank,
    accountRef: r.accountRef ?? null,
    purpose: r.purpose,
    status: r.status,
    notes: r.notes ?? null,
    evidence: (r.evidence ?? []).map(evidenceRef),
    counts: (r.counts ?? []).map(countRef),
    facts: (r.facts ?? []).map(factRef),
    people: (r.people ?? []).map(witnessRef),
    version: "1",
  };
}


function buildDamage(r: SampleDamageRecord): SampleDamage {
  return {
    id: r.code.toLowerCase(),
    code: r.code,
    category: r.category,
    claimantId: null,
    claimantText: sampleClientName,
    theory: r.theory,
    calculation: r.calculation ?? null,
    formula: r.formula ?? null,
    amountClaimed: r.amountClaimed,
    amountMin: null,
    amountMax: null,
    currency: "USD",
    calculatedAt: null,
    assumptions: r.assumptions ?? null,
    expertNeeded: r.expertNeeded ?? false,
    attorneyApproved: r.attorneyApproved ?? false,
    disclosureReady: r.disclosureReady ?? false,
    notes: r.notes ?? null,
    counts: (r.counts ?? []).map(countRef),
    evidence: (r.evidence ?? []).map(evidenceRef),
    witnesses: (r.witnesses ?? []).map(witnessRef),
    inputs: r.inputs.map((input, i) => ({
      ordinal: i + 1,
      label: input.label,
      value: input.value,
      unit: input.unit,
      evidence: input.evidence ? evidenceRef(input.evidence) : null,
      note: input.note ?? null,
    })),
    computed: r.computed ?? null,
    version: "1",
  };
}

/** The timeline's events of the sample case (sample-mode writes change them in place). */
export const sampleTimeline: SampleTimelineEvent[] = [];
/** The transactions of the sample case. */
export const sampleTransactions: SampleTransaction[] = [];
/** The damages items of the sample case, with the fields of the sample records (`computed` among them). */
export const sampleDamages: SampleDamage[] = [];
export type { SampleDamage };

let nextEvent = 101;

/** Builds the records afresh, in place, as a new page would. */
export function resetSampleChronology(): void {
  sampleTimeline.splice(0, Infinity, ...sampleEventRecords().map(buildEvent));
  sampleTransactions.splice(0, Infinity, ...sampleTransactionRecords().map(buildTransaction));
  sampleDamages.splice(0, Infinity, ...sampleDamageRecords().map(buildDamage));
  nextEvent = 101;
}
resetSampleChronology();

/** The in-memory chronology records (built when the page loads; edits last until it reloads). */
export const sampleChronology = () => ({ events: sampleTimeline, transactions: sampleTransactions, damages: sampleDamages });

/** The id of the next event added: "te-" and a counter from 101. */
export const nextEventId = (): string => `te-${nextEvent++}`;

export const hasSampleChronology = (matterId: string): boolean => matterId === sampleCaseMatterId;

const listOf = <T>(matterId: string, items: readonly T[]): ItemList<T> =>
  hasSampleChronology(matterId) ? { items: [...items], total: items.length } : { items: [], total: 0 };

/** True when the sample case has evidence under the code. */
export const hasEvidenceCode = (code: string): boolean => sampleEvidence.some((row) => row.code === code);

export const sampleTimelineList = (matterId: string): ItemList<SampleTimelineEvent> => listOf(matterId, sampleTimeline);

export const sampleTransactionList = (matterId: string): ItemList<SampleTransaction> => listOf(matterId, sampleTransactions);

export const sampleTransaction = (matterId: string, id: string): SampleTransaction | null =>
  (hasSampleChronology(matterId) && sampleTransactions.find((t) => t.id === id)) || null;

export const sampleDamageList = (matterId: string): ItemList<SampleDamage> => listOf(matterId, sampleDamages);

export const sampleDamage = (matterId: string, id: string): SampleDamage | null =>
  (hasSampleChronology(matterId) && sampleDamages.find((d) => d.id === id)) || null;

/** The facts the sample graph draws, with everything they link to. */
const graphFacts = [1, 2, 3, 4, 6, 7, 12, 13, 20];

/** The case graph of the facts above, as the claims records stand: their witnesses, evidence and counts. */
export function sampleCaseGraph(matterId: string): CaseGraph {
  if (!hasSampleChronology(matterId)) return { nodes: [], edges: [] };
  const claims = sampleClaims();
  const facts = claims.facts.filter((f) => graphFacts.includes(f.n));
  const people = new Set(facts.flatMap((f) => f.w.map(([id]) => id)));
  const codes = new Set(facts.flatMap((f) => f.ev.map(([code]) => code)));
  const counts = new Set(facts.flatMap((f) => f.counts));
  const nodes: GraphNode[] = [
    ...claims.witnesses
      .filter((w) => people.has(w.id))
      .map((w): GraphNode => ({ id: `p:${w.id}`, kind: "PERSON", label: w.name, sublabel: w.role, ref: { kind: "witness", id: w.id } })),
    ...claims.documents
      .filter((d) => codes.has(d.code))
      .map((d): GraphNode => ({ id: `e:${d.code.toLowerCase()}`, kind: "EVIDENCE", label: d.code, sublabel: d.title, ref: { kind: "evidence", id: d.code.toLowerCase() } })),
    ...facts.map((f): GraphNode => ({ id: `f:f${f.n}`, kind: "FACT", label: `Fact ${f.n}`, sublabel: f.s, ref: { kind: "fact", id: `f${f.n}` } })),
    ...claims.counts
      .filter((c) => counts.has(c.number))
      .map((c): GraphNode => ({ id: `c:${c.number}`, kind: "COUNT", label: `Count ${romans[c.number - 1] ?? c.number}`, sublabel: c.title, ref: { kind: "count", id: String(c.number) } })),
  ];
  const edges: GraphEdge[] = facts.flatMap((f) => [
    ...f.w.map(([id, , relation = "SUPPORTS"]): GraphEdge => ({ from: `p:${id}`, to: `f:f${f.n}`, relation, label: null })),
    ...f.ev.map(([code, relation, pin]): GraphEdge => ({ from: `e:${code.toLowerCase()}`, to: `f:f${f.n}`, relation: relation as LinkRelation, label: pin ?? null })),
    ...f.counts.map((n): GraphEdge => ({ from: `f:f${f.n}`, to: `c:${n}`, relation: "SUPPORTS", label: null })),
  ]);
  return { nodes, edges };
}
