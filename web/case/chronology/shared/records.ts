import type { DateConflict, EventCategory, TimelineEvent, Transaction } from "../../../api/chronology";
import type { ComputedLine, Damage, DamageInput } from "../../../api/chronology-damages";
import type { CaseGraph, GraphNodeKind, GraphRefKind } from "../../../api/chronology-graph";
import type { CountRef, LinkRef } from "../../../api/common";
import { toRoman } from "../../../api/count-numerals";
import type { AnyDamageCategory, AnyTransactionKind, DatePrecision, LinkRelation, TransactionStatus } from "../../../api/enums";
import { serviceAmount } from "../../../api/money";

// The chronology's display records, made from the service's answers (and
// from the sample case's, which carry a few fields more).

export interface EventView {
  id: string;
  title: string;
  description: string | null;
  sourceNote: string | null;
  aiGenerated: boolean;
  confirmed: boolean;
  /** YYYY-MM-DD or null. */
  occurredAt: string | null;
  endAt: string | null;
  precision: DatePrecision;
  displayDate: string;
  /** Null for service records. */
  category: EventCategory | null;
  disputed: boolean | null;
  disputeNote: string | null;
  dateConflicts: DateConflict[];
  counts: CountRef[];
  facts: LinkRef[];
  people: LinkRef[];
  evidence: LinkRef[];
  transactions: LinkRef[];
}

export interface TransactionView {
  id: string;
  code: string;
  kind: AnyTransactionKind;
  occurredAt: string | null;
  dateNote: string | null;
  amount: string | null;
  currency: string | null;
  senderId: string | null;
  senderText: string | null;
  receiverId: string | null;
  receiverText: string | null;
  bank: string | null;
  accountRef: string | null;
  /** Shown as the description. */
  purpose: string | null;
  status: TransactionStatus;
  notes: string | null;
  evidence: LinkRef[];
  counts: CountRef[];
  facts: LinkRef[];
  people: LinkRef[];
  version: string;
}

export interface DamageView {
  id: string;
  code: string;
  category: AnyDamageCategory;
  claimantText: string | null;
  theory: string;
  calculation: string | null;
  formula: string | null;
  amountClaimed: string | null;
  amountMin: string | null;
  amountMax: string | null;
  currency: string;
  assumptions: string | null;
  notes: string | null;
  expertNeeded: boolean;
  attorneyApproved: boolean;
  disclosureReady: boolean;
  counts: CountRef[];
  evidence: LinkRef[];
  witnesses: LinkRef[];
  /** In ordinal order. */
  inputs: DamageInput[];
  computed: ComputedLine | null;
  version: string;
}

export interface GraphNodeView {
  id: string;
  kind: GraphNodeKind;
  label: string;
  sublabel: string | null;
  ref: { kind: GraphRefKind; id: string };
}

export interface GraphEdgeView {
  from: string;
  to: string;
  kind: LinkRelation;
  label: string | null;
}

export interface GraphView {
  nodes: GraphNodeView[];
  edges: GraphEdgeView[];
}

export interface ListOf<T> {
  items: T[];
  total: number;
}

const day = (value: string | null | undefined): string | null => (value ? value.slice(0, 10) : null);

/** A label holding a digit reads "Fact " and the number of all its digits; one without keeps its text. */
export function factLabel(label: string): string {
  const digits = label.replace(/\D/g, "");
  return digits ? `Fact ${Number(digits)}` : label;
}

const relabel = (refs: readonly LinkRef[]): LinkRef[] => refs.map((r) => ({ id: r.id, label: factLabel(r.label) }));

type SampleExtras = { category?: EventCategory; disputed?: boolean; disputeNote?: string | null };

export function eventView(e: TimelineEvent & SampleExtras): EventView {
  return {
    id: e.id,
    title: e.title,
    description: e.description,
    sourceNote: e.sourceNote,
    aiGenerated: e.aiGenerated,
    confirmed: e.confirmed,
    occurredAt: day(e.occurredAt),
    endAt: day(e.endAt),
    precision: e.precision,
    displayDate: e.displayDate,
    category: e.category ?? null,
    disputed: e.disputed ?? null,
    disputeNote: e.disputed === undefined ? null : (e.disputeNote ?? null),
    dateConflicts: e.dateConflicts.map((c) => ({
      displayDate: c.displayDate,
      sources: c.sources.map((s) => (s.kind === "fact" ? { ...s, label: factLabel(s.label) } : s)),
    })),
    counts: e.counts,
    facts: relabel(e.facts),
    people: e.people,
    evidence: e.evidence,
    transactions: e.transactions,
  };
}

export function transactionView(t: Omit<Transaction, "kind"> & { kind: AnyTransactionKind }): TransactionView {
  return {
    id: t.id,
    code: t.code,
    kind: t.kind,
    occurredAt: day(t.occurredAt),
    dateNote: t.dateNote,
    amount: serviceAmount(t.amount),
    currency: t.currency,
    senderId: t.senderId,
    senderText: t.senderText,
    receiverId: t.receiverId,
    receiverText: t.receiverText,
    bank: t.bank,
    accountRef: t.accountRef,
    purpose: t.purpose,
    status: t.status,
    notes: t.notes,
    evidence: t.evidence,
    counts: t.counts,
    facts: relabel(t.facts),
    people: t.people,
    version: t.version,
  };
}

export function damageView(d: Omit<Damage, "category"> & { category: AnyDamageCategory; computed?: ComputedLine | null }): DamageView {
  return {
    id: d.id,
    code: d.code,
    category: d.category,
    claimantText: d.claimantText,
    theory: d.theory,
    calculation: d.calculation,
    formula: d.formula,
    amountClaimed: serviceAmount(d.amountClaimed),
    amountMin: serviceAmount(d.amountMin),
    amountMax: serviceAmount(d.amountMax),
    currency: d.currency,
    assumptions: d.assumptions,
    notes: d.notes,
    expertNeeded: d.expertNeeded,
    attorneyApproved: d.attorneyApproved,
    disclosureReady: d.disclosureReady,
    counts: d.counts,
    evidence: d.evidence,
    witnesses: d.witnesses,
    inputs: [...d.inputs].sort((a, b) => a.ordinal - b.ordinal),
    computed: d.computed ?? null,
    version: d.version,
  };
}

/** "Count " and the Roman numeral for counts 1 to 10, else the digits. */
export const countLabel = (n: number): string => `Count ${n >= 1 && n <= 10 ? toRoman(n) : n}`;

export function graphView(graph: CaseGraph): GraphView {
  return {
    nodes: graph.nodes.map((n) => ({
      id: n.id,
      kind: n.kind,
      label: n.kind === "COUNT" && /^\d+$/.test(n.ref.id) ? countLabel(Number(n.ref.id)) : n.kind === "FACT" ? factLabel(n.label) : n.label,
      sublabel: n.sublabel,
      ref: n.ref,
    })),
    edges: graph.edges.map((e) => ({ from: e.from, to: e.to, kind: e.relation, label: e.label })),
  };
}

export const listOf = <A, T>(answer: { items: A[]; total: number }, make: (item: A) => T): ListOf<T> => ({
  items: answer.items.map(make),
  total: answer.total,
});
