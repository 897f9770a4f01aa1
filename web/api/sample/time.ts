import type { EntityRef, ItemList } from "../common";
import type {
  Expense,
  ExpenseCreate,
  ExpenseUpdate,
  Rate,
  RateCreate,
  RateUpdate,
  SampleTimeEntry,
  TimeEntryCreate,
  TimeEntryUpdate,
  TimeKeeper,
  TimerState,
} from "../time";
import { roundToUnits } from "../time-limits";
import { builtInMatters, sampleCaseMatterId } from "./matter-list";
import { sampleEntryRecords, sampleExpenseRecords, samplePeople, sampleRateRecords } from "./time-records";
import { sampleMe } from "./user";

// The time and billing part of the sample backend: the page's entries,
// timer, expenses and rates, and the builders that answer the time paths as
// the service would. Only the full sample case has people and records; a
// timer may run on any matter, one at a time.

/** A sample body may carry the item the work was about, which the service does not take. */
export type SampleEntryFields = { relatesTo?: EntityRef | null };
/** A sample rate edit may change whom the rate is for and where it applies, which the service's edit does not take. */
export type SampleRateOwner = { userId?: string | null; matterId?: string | null };

const conflict = (message: string) => ({ status: 409, code: "conflict", message });
const notFound = { status: 404, code: "not_found", message: "Not found." };
export const onlyDraftsChange = "Only captured time can be changed. Unapprove it first.";
export const onlyRecordedExpensesChange = "Billed expenses can’t be changed.";

interface State {
  entries: SampleTimeEntry[];
  expenses: Expense[];
  rates: Rate[];
  next: number;
}

let state: State | null = null;

/** Builds the records afresh from `now` (the page builds them on first use). */
export function resetSampleTime(now: Date = new Date()): void {
  state = { entries: sampleEntryRecords(now), expenses: sampleExpenseRecords(now), rates: sampleRateRecords(), next: 1 };
}

const records = (): State => {
  if (!state) resetSampleTime();
  return state!;
};

const newId = (prefix: string) => `${prefix}-new-${records().next++}`;
const nowIso = () => new Date().toISOString();
const two = (n: number) => String(n).padStart(2, "0");
const localToday = () => {
  const at = new Date();
  return `${at.getFullYear()}-${two(at.getMonth() + 1)}-${two(at.getDate())}`;
};
const inRange = (day: string, from?: string, to?: string) => (!from || day >= from) && (!to || day <= to);

const peopleOf = (matterId: string): readonly TimeKeeper[] => (matterId === sampleCaseMatterId ? samplePeople : []);
const personOf = (matterId: string, userId: string): TimeKeeper =>
  peopleOf(matterId).find((p) => p.id === userId) ?? (userId === sampleMe.id ? samplePeople[0]! : { id: userId, name: userId, role: "ATTORNEY" });

/**
 * The rate of a person on a matter on a day: of the person's own rates and
 * the firm-wide ones, for every case or for this matter, in force on that
 * day (effective on or before it), the most specific (2 for the person's
 * own, 1 more for this matter), the newest among equals; null when none.
 */
export function applyingRate(rates: readonly Rate[], userId: string, matterId: string, day: string): Rate | null {
  const score = (r: Rate) => (r.userId ? 2 : 0) + (r.matterId ? 1 : 0);
  let best: Rate | null = null;
  for (const rate of rates) {
    if (rate.userId !== null && rate.userId !== userId) continue;
    if (rate.matterId !== null && rate.matterId !== matterId) continue;
    if (rate.effectiveFrom.slice(0, 10) > day) continue;
    if (!best || score(rate) > score(best) || (score(rate) === score(best) && rate.effectiveFrom > best.effectiveFrom)) best = rate;
  }
  return best;
}

const rateCentsNow = (userId: string, matterId: string) => applyingRate(records().rates, userId, matterId, localToday())?.centsPerHour ?? null;

/** An entry as the section sees it: a draft shows the rate that applies now. */
const shown = (e: SampleTimeEntry): SampleTimeEntry => (e.status === "DRAFT" || e.status === "RUNNING" ? { ...e, rateCents: rateCentsNow(e.userId, e.matterId) } : e);

export function sampleTimeEntries(matterId: string, from?: string, to?: string): ItemList<SampleTimeEntry> {
  const items = records()
    .entries.filter((e) => e.matterId === matterId && inRange(e.day, from, to))
    .sort((a, b) => a.startedAt.localeCompare(b.startedAt))
    .map(shown);
  return { items, total: items.length };
}

const stored = (matterId: string, id: string) => records().entries.find((e) => e.matterId === matterId && e.id === id) ?? null;

export function sampleTimeEntry(matterId: string, id: string): SampleTimeEntry | null {
  const e = stored(matterId, id);
  return e ? shown(e) : null;
}

function requireDraft(matterId: string, id: string): SampleTimeEntry {
  const e = stored(matterId, id);
  if (!e) throw notFound;
  if (e.status !== "DRAFT") throw conflict(onlyDraftsChange);
  return e;
}

/** Adds an entry; storing a captured proposal replaces it (same person and start). */
export function sampleAddTimeEntry(matterId: string, body: TimeEntryCreate & SampleEntryFields): SampleTimeEntry {
  const s = records();
  const person = personOf(matterId, body.userId ?? sampleMe.id);
  const startedAt = body.startedAt ?? nowIso();
  const source = body.source ?? "MANUAL";
  const proposal = s.entries.find((e) => e.id === null && e.matterId === matterId && e.userId === person.id && e.startedAt === startedAt);
  const entry: SampleTimeEntry = {
    id: newId("t"),
    matterId,
    userId: person.id,
    userName: person.name,
    userRole: person.role,
    day: body.day ?? localToday(),
    startedAt,
    endedAt: body.endedAt ?? null,
    minutes: body.minutes,
    narrative: body.narrative.trim(),
    source,
    status: "DRAFT",
    billable: body.billable ?? true,
    rateCents: null,
    taskCode: body.taskCode ?? null,
    activityCode: body.activityCode ?? null,
    approvedAt: null,
    exportedAt: null,
    updatedAt: nowIso(),
    relatesTo: body.relatesTo ?? proposal?.relatesTo ?? null,
    approvedBy: null,
    basis: proposal?.basis ?? null,
  };
  s.entries = [...s.entries.filter((e) => e !== proposal), entry];
  return shown(entry);
}

export function sampleUpdateTimeEntry(matterId: string, id: string, body: TimeEntryUpdate & SampleEntryFields): SampleTimeEntry {
  const e = requireDraft(matterId, id);
  Object.assign(e, body, { narrative: body.narrative?.trim() ?? e.narrative, updatedAt: nowIso() });
  return shown(e);
}

export function sampleDeleteTimeEntry(matterId: string, id: string): null {
  const e = requireDraft(matterId, id);
  records().entries = records().entries.filter((x) => x !== e);
  return null;
}

/** Approves the named drafts of a day at the rate that applies now, or sets approved ones back to draft. */
export function sampleDecideDay(matterId: string, day: string, entryIds: readonly string[], approve: boolean): null {
  const picked = entryIds.map((id) => {
    const e = stored(matterId, id);
    if (!e || e.day !== day) throw notFound;
    return e;
  });
  const at = nowIso();
  for (const e of picked) {
    if (approve && e.status === "DRAFT") Object.assign(e, { status: "APPROVED", approvedAt: at, approvedBy: sampleMe.name, rateCents: rateCentsNow(e.userId, matterId), updatedAt: at });
    if (!approve && e.status === "APPROVED") Object.assign(e, { status: "DRAFT", approvedAt: null, approvedBy: null, updatedAt: at });
  }
  return null;
}

const running = () => records().entries.find((e) => e.status === "RUNNING") ?? null;
const matterName = (matterId: string) => builtInMatters.find((m) => m.id === matterId)?.name ?? matterId;

export function sampleTimer(): TimerState {
  const e = running();
  return { entry: e ? shown(e) : null, matterName: e ? matterName(e.matterId) : null };
}

export function sampleStartTimer(matterId: string, narrative: string): SampleTimeEntry {
  if (running()) throw conflict("A timer is already running.");
  const at = nowIso();
  const entry = sampleAddTimeEntry(matterId, { day: localToday(), startedAt: at, endedAt: null, minutes: 1, narrative: narrative || "Timer" });
  const kept = stored(matterId, entry.id!)!;
  Object.assign(kept, { status: "RUNNING", minutes: 0 });
  return shown(kept);
}

/** Stops the timer: the end, the minutes rounded up to units, and the day it started. */
export function sampleStopTimer(): null {
  const e = running();
  if (!e) throw conflict("No timer is running.");
  const end = new Date();
  const start = new Date(e.startedAt);
  const started = `${start.getFullYear()}-${two(start.getMonth() + 1)}-${two(start.getDate())}`;
  Object.assign(e, { status: "DRAFT", endedAt: end.toISOString(), minutes: roundToUnits(Math.round((end.getTime() - start.getTime()) / 60_000)), day: started, updatedAt: end.toISOString() });
  return null;
}

export const sampleTimeKeepers = (matterId: string): ItemList<TimeKeeper> => ({ items: [...peopleOf(matterId)], total: peopleOf(matterId).length });

export function sampleExpenses(matterId: string, from?: string, to?: string): ItemList<Expense> {
  const items = matterId === sampleCaseMatterId ? records().expenses.filter((x) => inRange(x.day, from, to)) : [];
  return { items, total: items.length };
}

function requireRecordedExpense(matterId: string, id: string): Expense {
  const x = matterId === sampleCaseMatterId ? records().expenses.find((e) => e.id === id) : undefined;
  if (!x) throw notFound;
  if (x.status === "EXPORTED") throw conflict(onlyRecordedExpensesChange);
  return x;
}

export function sampleAddExpense(matterId: string, body: ExpenseCreate): Expense {
  if (matterId !== sampleCaseMatterId) throw notFound;
  const person = personOf(matterId, sampleMe.id);
  const expense: Expense = {
    id: newId("x"),
    userId: person.id,
    userName: person.name,
    day: body.day,
    amountCents: body.amountCents,
    description: body.description.trim(),
    code: body.code ?? null,
    billable: body.billable ?? true,
    status: "APPROVED",
    receipt: null,
    createdAt: nowIso(),
  };
  records().expenses.push(expense);
  return expense;
}

export function sampleUpdateExpense(matterId: string, id: string, body: ExpenseUpdate): Expense {
  const x = requireRecordedExpense(matterId, id);
  if (body.day !== undefined) x.day = body.day;
  if (body.amountCents !== undefined) x.amountCents = body.amountCents;
  if (body.description !== undefined) x.description = body.description.trim();
  if (body.code !== undefined) x.code = body.code;
  if (body.billable !== undefined) x.billable = body.billable;
  return x;
}

export function sampleDeleteExpense(matterId: string, id: string): null {
  const x = requireRecordedExpense(matterId, id);
  records().expenses = records().expenses.filter((e) => e !== x);
  return null;
}

export const sampleRates = (matterId: string): ItemList<Rate> => {
  const items = matterId === sampleCaseMatterId ? records().rates.filter((r) => r.matterId === null || r.matterId === matterId) : [];
  return { items, total: items.length };
};

const effective = (day: string | undefined) => (day ? `${day}T00:00:00Z` : nowIso());

export function sampleAddRate(matterId: string, body: RateCreate): Rate {
  if (matterId !== sampleCaseMatterId) throw notFound;
  const userId = body.userId ?? null;
  const rate: Rate = {
    id: newId("r"),
    userId,
    userName: userId ? personOf(matterId, userId).name : null,
    matterId: body.matterId ?? null,
    centsPerHour: body.centsPerHour,
    effectiveFrom: effective(body.effectiveFrom),
    note: body.note ?? null,
  };
  records().rates.push(rate);
  return rate;
}

export function sampleUpdateRate(matterId: string, id: string, body: RateUpdate & SampleRateOwner): Rate {
  const rate = matterId === sampleCaseMatterId ? records().rates.find((r) => r.id === id) : undefined;
  if (!rate) throw notFound;
  if (body.userId !== undefined) Object.assign(rate, { userId: body.userId, userName: body.userId ? personOf(matterId, body.userId).name : null });
  if (body.matterId !== undefined) rate.matterId = body.matterId;
  if (body.centsPerHour !== undefined) rate.centsPerHour = body.centsPerHour;
  if (body.effectiveFrom !== undefined) rate.effectiveFrom = effective(body.effectiveFrom);
  if (body.note !== undefined) rate.note = body.note;
  return rate;
}

export function sampleDeleteRate(matterId: string, id: string): null {
  const s = records();
  if (matterId !== sampleCaseMatterId || !s.rates.some((r) => r.id === id)) throw notFound;
  s.rates = s.rates.filter((r) => r.id !== id);
  return null;
}
