import type { ItemList, OkAnswer } from "../common";
import type {
  DiscoveryRequest,
  DiscoveryRequestCreate,
  DiscoveryRequestDetail,
  DiscoveryRequestUpdate,
  RequestItem,
  RequestItemUpdate,
  RequestItemsAdded,
} from "../discovery";
import type { RequestStatus, WorkStatus } from "../enums";
import { sampleGapList, sampleGaps, type SampleGap } from "./discovery-gaps";
import { daysAgo, sampleRequestRecords, type SampleRequestRecord } from "./discovery-requests";
import { sampleCaseMatterId } from "./matter-list";

// The discovery part of the sample backend: the gap register and the
// request sets of the full sample case, held in this page's memory, with
// the builders that answer their reads and writes. Other matters have none.

/** A sample set: the service's row plus the production that answers it. */
export type SampleRequestSet = DiscoveryRequestDetail & { production: { id: string; label: string } | null };

/** Sample sets are due this many calendar days after service when no due date is given. */
export const sampleResponseDays = 35;

const statusLabels: Readonly<Record<RequestStatus, string>> = {
  DRAFT: "Draft",
  PENDING: "Awaiting response",
  DUE: "Response due",
  ANSWERED: "Answered",
  OBJECTIONS: "Objections",
  OVERDUE: "Overdue",
};

/** A day as the service's date-time: noon UTC, which is the same day in every time zone a firm works in. */
const atNoon = (day: string | null | undefined): string | null => (day ? `${day.slice(0, 10)}T12:00:00Z` : null);

/** The calendar day `days` after `day` (YYYY-MM-DD), counted in days, not milliseconds. */
export function addCalendarDays(day: string, days: number): string {
  const [y, m, d] = day.slice(0, 10).split("-").map(Number);
  return new Date(Date.UTC(y!, m! - 1, d! + days)).toISOString().slice(0, 10);
}

const answered = (item: RequestItem): boolean => item.response !== null || item.objections !== null || item.admission !== null;

/** The set with its counters and status worked out again; `today` is the local day. */
export function recomputeSet(set: SampleRequestSet, today = daysAgo(0)): SampleRequestSet {
  const items = set.items;
  let status: RequestStatus;
  if (set.respondedAt) status = items.length > 0 && items.every((i) => i.objections !== null) ? "OBJECTIONS" : "ANSWERED";
  else if (set.dueAt && set.dueAt.slice(0, 10) < today) status = "OVERDUE";
  else status = set.direction === "RECEIVED" ? "DUE" : "PENDING";
  return {
    ...set,
    itemCount: items.length,
    answeredCount: items.filter(answered).length,
    objectedCount: items.filter((i) => i.objections !== null).length,
    status,
    statusLabel: statusLabels[status],
  };
}

/** The due date of a sample set: the given one, else 35 days after service, else none. */
export const sampleDueDay = (servedAt: string | null | undefined, dueAt: string | null | undefined): string | null =>
  dueAt ? dueAt.slice(0, 10) : servedAt ? addCalendarDays(servedAt, sampleResponseDays) : null;

function setOf(record: SampleRequestRecord): SampleRequestSet {
  return recomputeSet({
    id: record.id,
    direction: record.direction,
    kind: record.kind,
    title: record.title,
    otherParty: record.otherParty,
    servedAt: atNoon(record.served),
    servedBy: record.servedBy,
    dueAt: atNoon(sampleDueDay(record.served, null)),
    respondedAt: atNoon(record.responded),
    status: "PENDING",
    statusLabel: "",
    itemCount: 0,
    answeredCount: 0,
    objectedCount: 0,
    documentId: null,
    notes: record.notes,
    production: record.production,
    items: record.items.map((item, i) => ({
      id: `${record.id}-${i + 1}`,
      number: i + 1,
      text: item.text,
      objections: item.objections ?? null,
      response: item.response ?? null,
      admission: item.admission ?? null,
    })),
  });
}

/** The sample request sets, each with its counters and status. */
export const sampleRequests = (): SampleRequestSet[] => sampleRequestRecords().map(setOf);

interface State {
  gaps: SampleGap[];
  requests: SampleRequestSet[];
}
let state: State | null = null;
const sampleState = (): State => (state ??= { gaps: sampleGaps(), requests: sampleRequests() });

/** Starts the sample discovery records afresh (for tests). */
export function resetSampleDiscovery(): void {
  state = null;
}

const isSample = (matterId: string) => matterId === sampleCaseMatterId;
const ok: OkAnswer = { ok: true };
const gone = () => ({ status: 404, code: "not_found", message: "Not found." });

// Gaps.

export function sampleDiscoveryGaps(matterId: string, status?: WorkStatus): ItemList<SampleGap> {
  return sampleGapList(isSample(matterId) ? sampleState().gaps : [], status);
}

function gapOf(matterId: string, id: string): SampleGap {
  const gap = isSample(matterId) ? sampleState().gaps.find((g) => g.id === id) : undefined;
  if (!gap) throw gone();
  return gap;
}

/** Adds a copy of the new gap, under the id the client made. */
export function sampleCreateGap(matterId: string, gap: SampleGap): SampleGap {
  if (!isSample(matterId)) throw gone();
  sampleState().gaps.push(structuredClone(gap));
  return structuredClone(gap);
}

/** Merges an edit into the gap: the fields it names, with the count and fact references it carries. */
export function sampleEditGap(matterId: string, id: string, fields: Partial<SampleGap>): OkAnswer {
  Object.assign(gapOf(matterId, id), structuredClone(fields));
  return ok;
}

export function sampleRemoveGap(matterId: string, id: string): OkAnswer {
  gapOf(matterId, id);
  sampleState().gaps = sampleState().gaps.filter((g) => g.id !== id);
  return ok;
}

// Request sets.

/** The list row of a set (`sampleRequestRow`): the set without its items and notes. */
const rowOf = (set: SampleRequestSet): DiscoveryRequest & { production: SampleRequestSet["production"] } => {
  const row: Partial<SampleRequestSet> = { ...set };
  delete row.items;
  delete row.notes;
  return row as DiscoveryRequest & { production: SampleRequestSet["production"] };
};

export function sampleRequestList(matterId: string): ItemList<ReturnType<typeof rowOf>> {
  const items = isSample(matterId) ? sampleState().requests.map((s) => rowOf(recomputeSet(s))) : [];
  return { items, total: items.length };
}

export function sampleRequestDetail(matterId: string, id: string): SampleRequestSet | null {
  const set = isSample(matterId) ? sampleState().requests.find((s) => s.id === id) : undefined;
  return set ? recomputeSet(set) : null;
}

function setAt(matterId: string, id: string): SampleRequestSet {
  const set = isSample(matterId) ? sampleState().requests.find((s) => s.id === id) : undefined;
  if (!set) throw gone();
  return set;
}

function replaceSet(set: SampleRequestSet): SampleRequestSet {
  const next = recomputeSet(set);
  sampleState().requests = sampleState().requests.map((s) => (s.id === set.id ? next : s));
  return structuredClone(next);
}

/** A new set under the id the client made; its requests are "{id}-{number}", unanswered. */
export function sampleCreateRequest(matterId: string, id: string, body: DiscoveryRequestCreate): SampleRequestSet {
  if (!isSample(matterId)) throw gone();
  const set = recomputeSet({
    id,
    direction: body.direction,
    kind: body.kind,
    title: body.title?.trim() ?? "",
    otherParty: body.otherParty ?? null,
    servedAt: atNoon(body.servedAt),
    servedBy: body.servedBy ?? null,
    dueAt: atNoon(sampleDueDay(body.servedAt, body.dueAt)),
    respondedAt: null,
    status: "PENDING",
    statusLabel: "",
    itemCount: 0,
    answeredCount: 0,
    objectedCount: 0,
    documentId: null,
    notes: null,
    production: null,
    items: (body.requests ?? []).map((r) => ({ id: `${id}-${r.number}`, number: r.number, text: r.text, objections: null, response: null, admission: null })),
  });
  sampleState().requests.push(set);
  return structuredClone(set);
}

export function sampleDeleteRequest(matterId: string, id: string): OkAnswer {
  setAt(matterId, id);
  sampleState().requests = sampleState().requests.filter((s) => s.id !== id);
  return ok;
}

export function sampleEditRequest(matterId: string, id: string, body: DiscoveryRequestUpdate): SampleRequestSet {
  const set = setAt(matterId, id);
  const next: SampleRequestSet = { ...set };
  if (body.title !== undefined) next.title = body.title;
  if (body.otherParty !== undefined) next.otherParty = body.otherParty;
  if (body.servedAt !== undefined) next.servedAt = atNoon(body.servedAt);
  if (body.servedBy !== undefined) next.servedBy = body.servedBy;
  if (body.dueAt !== undefined) next.dueAt = atNoon(body.dueAt);
  if (body.respondedAt !== undefined) next.respondedAt = atNoon(body.respondedAt);
  if (body.notes !== undefined) next.notes = body.notes;
  return replaceSet(next);
}

/** Adds requests after the highest number in the set, under ids the client made. */
export function sampleAddRequestItems(matterId: string, id: string, added: { id: string; text: string }[]): RequestItemsAdded {
  const set = setAt(matterId, id);
  let number = Math.max(0, ...set.items.map((i) => i.number));
  const items = added.map((a) => ({ id: a.id, number: ++number, text: a.text }));
  replaceSet({ ...set, items: [...set.items, ...items.map((i) => ({ ...i, objections: null, response: null, admission: null }))] });
  return { items };
}

export function sampleDeleteRequestItem(matterId: string, id: string, itemId: string): OkAnswer {
  const set = setAt(matterId, id);
  if (!set.items.some((i) => i.id === itemId)) throw gone();
  replaceSet({ ...set, items: set.items.filter((i) => i.id !== itemId) });
  return ok;
}

export function sampleEditRequestItem(matterId: string, id: string, itemId: string, body: RequestItemUpdate): OkAnswer {
  const set = setAt(matterId, id);
  if (!set.items.some((i) => i.id === itemId)) throw gone();
  replaceSet({ ...set, items: set.items.map((i) => (i.id === itemId ? { ...i, ...body } : i)) });
  return ok;
}
