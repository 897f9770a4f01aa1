import type { ComputedLine, DamageApproval, DamageCreate, DamageInputCreate, DamageInputUpdate, DamageUpdate, SampleDamage } from "../chronology-damages";
import type { EventCategory, EventCreate, EventUpdate, SampleDispute, SampleTimelineEvent, SampleTransaction, TransactionCreate, TransactionUpdate } from "../chronology";
import type { AnyDamageCategory, AnyTransactionKind, DatePrecision } from "../enums";
import { dayTime, evidenceRef, hasEvidenceCode, hasSampleChronology, nextEventId, sampleChronology, sampleDisplayDate, witnessRef } from "./chronology";
import { sampleNotFound } from "./claims";

// The chronology writes of sample mode: each changes the in-memory records
// at once and answers as the service would, refusing what the service
// would refuse with its 422 (missing input, unknown evidence) or 409 (a
// stale version) errors.

const refused = (message: string, code = "bad_request") => ({ status: 422, code, message });
const conflict = (what: string) => ({ status: 409, code: "conflict", message: `This ${what} was changed by someone else.` });

function required<T>(value: T | null | undefined): T {
  if (value === null || value === undefined) throw sampleNotFound();
  return value;
}

function checkCodes(codes: readonly string[] | undefined): void {
  for (const code of codes ?? []) {
    if (!hasEvidenceCode(code.trim().toUpperCase())) throw refused(`There is no ${code} in this matter.`, "unknown_evidence");
  }
}

const blank = (text: string | null | undefined) => !text || text.trim() === "";
const bump = (version: string) => String(Number(version) + 1 || 2);

function findEvent(matterId: string, id: string): SampleTimelineEvent {
  return required(hasSampleChronology(matterId) ? sampleChronology().events.find((e) => e.id === id) : undefined);
}

/** The date, its precision and its wording after an edit: no date means "UNKNOWN", and "UNKNOWN" clears the date. */
function settleDate(event: SampleTimelineEvent, occurredAt: string | null | undefined, precision: DatePrecision | undefined): void {
  if (occurredAt !== undefined) event.occurredAt = dayTime(occurredAt);
  if (precision !== undefined) event.precision = precision;
  if (!event.occurredAt) event.precision = "UNKNOWN";
  if (event.precision === "UNKNOWN") event.occurredAt = null;
  event.displayDate = sampleDisplayDate(event.occurredAt, event.precision);
}

function applyEvent(event: SampleTimelineEvent, body: EventUpdate, category: EventCategory | undefined): void {
  if (body.title !== undefined) event.title = body.title.trim();
  if (body.description !== undefined) event.description = body.description;
  if (body.sourceNote !== undefined) event.sourceNote = body.sourceNote;
  if (body.confirmed !== undefined) event.confirmed = body.confirmed;
  if (body.evidenceCodes !== undefined) event.evidence = body.evidenceCodes.map((c) => evidenceRef(c.trim().toUpperCase()));
  if (body.peopleIds !== undefined) event.people = body.peopleIds.map(witnessRef);
  if (category !== undefined) event.category = category;
  settleDate(event, body.occurredAt, body.precision);
}

export function sampleAddEvent(matterId: string, body: EventCreate, category?: EventCategory): SampleTimelineEvent {
  if (!hasSampleChronology(matterId)) throw sampleNotFound();
  if (blank(body.title)) throw refused("An entry needs a title.");
  checkCodes(body.evidenceCodes);
  const event: SampleTimelineEvent = {
    id: nextEventId(),
    occurredAt: null,
    endAt: null,
    precision: "DAY",
    displayDate: "",
    title: "",
    description: null,
    sourceNote: null,
    aiGenerated: false,
    confirmed: true,
    category: "EVENT",
    disputed: false,
    disputeNote: null,
    dateConflicts: [],
    counts: [],
    facts: [],
    people: [],
    evidence: [],
    transactions: [],
  };
  applyEvent(event, body, category);
  sampleChronology().events.push(event);
  return event;
}

export function sampleEditEvent(matterId: string, id: string, body: EventUpdate, category?: EventCategory): SampleTimelineEvent {
  const event = findEvent(matterId, id);
  if (body.title !== undefined && blank(body.title)) throw refused("An entry needs a title.");
  checkCodes(body.evidenceCodes);
  applyEvent(event, body, category);
  return event;
}

export function sampleDisputeEvent(matterId: string, id: string, body: SampleDispute): SampleTimelineEvent {
  const event = findEvent(matterId, id);
  event.disputed = body.disputed;
  event.disputeNote = body.disputed ? body.disputeNote : null;
  return event;
}

export function sampleDeleteEvent(matterId: string, id: string): null {
  const { events } = sampleChronology();
  events.splice(events.indexOf(findEvent(matterId, id)), 1);
  return null;
}

/** A transaction body of sample mode, which also takes the sample case's kinds. */
export type SampleTransactionBody = Omit<TransactionCreate, "kind"> & { kind: AnyTransactionKind };

function findTransaction(matterId: string, id: string): SampleTransaction {
  return required(hasSampleChronology(matterId) ? sampleChronology().transactions.find((t) => t.id === id) : undefined);
}

const nextTransactionCode = (codes: readonly string[]) =>
  `TX-${String(codes.reduce((top, code) => Math.max(top, Number(code.replace(/\D/g, "")) || 0), 0) + 1).padStart(2, "0")}`;

function applyTransaction(t: SampleTransaction, body: Partial<SampleTransactionBody>): void {
  const { evidenceCodes, occurredAt, ...fields } = body;
  for (const [key, value] of Object.entries(fields)) if (value !== undefined) (t as Record<string, unknown>)[key] = value;
  if (occurredAt !== undefined) t.occurredAt = dayTime(occurredAt);
  if (evidenceCodes !== undefined) t.evidence = evidenceCodes.map((c) => evidenceRef(c.trim().toUpperCase()));
}

const needsAmountOrPurpose = (t: Pick<SampleTransaction, "amount" | "purpose">) => {
  if (blank(t.amount) && blank(t.purpose)) throw refused("Record at least an amount or what the transfer was for.");
};

export function sampleAddTransaction(matterId: string, body: SampleTransactionBody): SampleTransaction {
  if (!hasSampleChronology(matterId)) throw sampleNotFound();
  needsAmountOrPurpose({ amount: body.amount ?? null, purpose: body.purpose ?? null });
  checkCodes(body.evidenceCodes);
  const { transactions } = sampleChronology();
  const code = nextTransactionCode(transactions.map((t) => t.code));
  const record: SampleTransaction = {
    id: code.toLowerCase(),
    code,
    kind: body.kind,
    occurredAt: null,
    dateNote: null,
    amount: null,
    currency: null,
    convertedAmount: null,
    convertedCurrency: null,
    senderId: null,
    senderText: null,
    receiverId: null,
    receiverText: null,
    senderWallet: null,
    receiverWallet: null,
    txHash: null,
    chain: null,
    exchange: null,
    bank: null,
    accountRef: null,
    purpose: null,
    status: body.status,
    notes: null,
    evidence: [],
    counts: [],
    facts: [],
    people: [],
    version: "1",
  };
  applyTransaction(record, body);
  transactions.push(record);
  return record;
}

export function sampleEditTransaction(matterId: string, id: string, body: Omit<TransactionUpdate, "kind"> & { kind?: AnyTransactionKind }): SampleTransaction {
  const record = findTransaction(matterId, id);
  const { ifVersion, ...fields } = body;
  if (ifVersion !== undefined && ifVersion !== record.version) throw conflict("transaction");
  needsAmountOrPurpose({ amount: fields.amount === undefined ? record.amount : fields.amount, purpose: fields.purpose === undefined ? record.purpose : fields.purpose });
  checkCodes(fields.evidenceCodes);
  applyTransaction(record, fields);
  record.version = bump(record.version);
  return record;
}

export function sampleDeleteTransaction(matterId: string, id: string): null {
  const { transactions } = sampleChronology();
  transactions.splice(transactions.indexOf(findTransaction(matterId, id)), 1);
  return null;
}

/** Damages bodies of sample mode: the sample case's categories, and a computed line's multiple. */
export type SampleDamageCreate = Omit<DamageCreate, "category"> & { category: AnyDamageCategory };
export type SampleDamageUpdate = DamageUpdate & { computed?: ComputedLine };

function findDamage(matterId: string, id: string): SampleDamage {
  return required(hasSampleChronology(matterId) ? sampleChronology().damages.find((d) => d.id === id) : undefined);
}

const countRefs = (numbers: readonly number[]) => numbers.map((n) => ({ id: String(n), number: n }));

export function sampleAddDamage(matterId: string, body: SampleDamageCreate): SampleDamage {
  if (!hasSampleChronology(matterId)) throw sampleNotFound();
  if (blank(body.theory)) throw refused("Describe the damage theory.");
  const { damages } = sampleChronology();
  const n = damages.reduce((top, d) => Math.max(top, Number(d.code.replace(/\D/g, "")) || 0), 0) + 1;
  const item: SampleDamage = {
    id: `d-${n}`,
    code: `D-${n}`,
    category: body.category,
    claimantId: body.claimantId ?? null,
    claimantText: body.claimantText ?? null,
    theory: body.theory.trim(),
    calculation: null,
    formula: null,
    amountClaimed: null,
    amountMin: null,
    amountMax: null,
    currency: "USD",
    calculatedAt: null,
    assumptions: null,
    expertNeeded: body.expertNeeded ?? false,
    attorneyApproved: false,
    disclosureReady: false,
    notes: body.notes ?? null,
    counts: countRefs(body.countNumbers ?? []),
    evidence: [],
    witnesses: [],
    inputs: [],
    computed: null,
    version: "1",
  };
  damages.push(item);
  return item;
}

function checkVersion(item: SampleDamage, ifVersion: string | undefined): void {
  if (ifVersion !== undefined && ifVersion !== item.version) throw conflict("damages item");
}

export function sampleEditDamage(matterId: string, id: string, body: SampleDamageUpdate): SampleDamage {
  const item = findDamage(matterId, id);
  const { ifVersion, countNumbers, computed, ...fields } = body;
  checkVersion(item, ifVersion);
  if (fields.theory !== undefined && blank(fields.theory)) throw refused("Describe the damage theory.");
  const line = computed ?? item.computed;
  if (line && !blank(fields.amountClaimed)) throw refused("A computed line has no amount of its own.");
  if (!line && !blank(fields.amountClaimed) && item.inputs.length === 0) throw refused("Record the inputs behind this figure first.");
  if (computed && !(computed.multiplier > 0)) throw refused("The multiplier must be more than zero.");
  if (computed?.of.includes(item.id)) throw refused("A line can’t include itself.");
  for (const [key, value] of Object.entries(fields)) if (value !== undefined) (item as Record<string, unknown>)[key] = value;
  if (countNumbers !== undefined) item.counts = countRefs(countNumbers);
  if (computed !== undefined) item.computed = computed;
  item.version = bump(item.version);
  return item;
}

export function sampleDeleteDamage(matterId: string, id: string): null {
  const { damages } = sampleChronology();
  damages.splice(damages.indexOf(findDamage(matterId, id)), 1);
  for (const d of damages) if (d.computed) d.computed = { ...d.computed, of: d.computed.of.filter((other) => other !== id) };
  return null;
}

const inputEvidence = (code: string | null | undefined) => {
  const wanted = code?.trim().toUpperCase();
  if (!wanted) return null;
  checkCodes([wanted]);
  return evidenceRef(wanted);
};

export function sampleAddInput(matterId: string, id: string, body: DamageInputCreate): SampleDamage {
  const item = findDamage(matterId, id);
  if (blank(body.label) || blank(body.value)) throw refused("An input needs a label and a value.");
  const evidence = inputEvidence(body.evidenceCode);
  const taken = new Set(item.inputs.map((i) => i.ordinal));
  const highest = item.inputs.reduce((top, i) => Math.max(top, i.ordinal), 0);
  const ordinal = body.ordinal !== undefined && !taken.has(body.ordinal) ? body.ordinal : highest + 1;
  item.inputs.push({ ordinal, label: body.label.trim(), value: body.value.trim(), unit: body.unit ?? null, evidence, note: body.note ?? null });
  item.inputs.sort((a, b) => a.ordinal - b.ordinal);
  item.version = bump(item.version);
  return item;
}

export function sampleEditInput(matterId: string, id: string, ordinal: number, body: DamageInputUpdate): SampleDamage {
  const item = findDamage(matterId, id);
  const input = required(item.inputs.find((i) => i.ordinal === ordinal));
  if (body.label !== undefined && blank(body.label)) throw refused("An input needs a label.");
  if (body.value !== undefined && blank(body.value)) throw refused("An input needs a value.");
  const evidence = body.evidenceCode !== undefined ? inputEvidence(body.evidenceCode) : input.evidence;
  if (body.label !== undefined) input.label = body.label.trim();
  if (body.value !== undefined) input.value = body.value.trim();
  if (body.unit !== undefined) input.unit = body.unit;
  if (body.note !== undefined) input.note = body.note;
  input.evidence = evidence;
  item.version = bump(item.version);
  return item;
}

export function sampleDeleteInput(matterId: string, id: string, ordinal: number): SampleDamage {
  const item = findDamage(matterId, id);
  const at = item.inputs.findIndex((i) => i.ordinal === ordinal);
  if (at < 0) throw sampleNotFound();
  item.inputs.splice(at, 1);
  item.version = bump(item.version);
  return item;
}

export function sampleApproveDamage(matterId: string, id: string, body: DamageApproval): SampleDamage {
  const item = findDamage(matterId, id);
  const computation = item.inputs.length > 0 || item.computed !== null;
  const documented = item.evidence.length > 0 || item.inputs.some((i) => i.evidence);
  if (body.disclosureReady && (!computation || !documented)) throw refused("Disclosure needs a visible computation and a supporting document.");
  item.attorneyApproved = body.attorneyApproved;
  item.disclosureReady = body.disclosureReady;
  item.version = bump(item.version);
  return item;
}
