import type { ItemList } from "../../../api/common";
import type { EntityRef } from "../../../api/common";
import { splitRange } from "../../../api/days";
import type { SampleRateOwner } from "../../../api/sample/time";
import type {
  Expense,
  ExpenseCreate,
  ExpenseList,
  ExpenseUpdate,
  Rate,
  RateCreate,
  RateList,
  RateUpdate,
  TimeEntry,
  TimeEntryCreate,
  TimeEntryList,
  TimeEntryUpdate,
  TimeKeeperList,
  TimePing,
  TimerState,
} from "../../../api/time";
import { backendKind } from "../../../shell/backendChoice";
import { apiGet, apiWrite, matterPath } from "../../../shell/request";
import { timeRecord, type TimeRecord } from "./model";

// Every read and write of time and billing: the service path, method and
// body, paired with the sample builder that answers it in sample mode. The
// sample records load on first use.

const sample = () => import("../../../api/sample/time");
const path = (matterId: string, suffix: string) => matterPath(matterId, `/time${suffix}`);
const id = (value: string) => encodeURIComponent(value);
const range = (from: string, to: string) => `from=${from}&to=${to}`;

/** Entries are asked for in pieces of at most 31 days, expenses of at most 366. */
export const rangePieces = { entries: 31, expenses: 366 } as const;

/** The pieces of a range, fetched at once and joined. */
async function joined<T>(from: string, to: string, size: number, read: (from: string, to: string) => Promise<ItemList<T>>): Promise<T[]> {
  const lists = await Promise.all(splitRange(from, to, size).map((p) => read(p.from, p.to)));
  return lists.flatMap((list) => list.items);
}

/** The item the work was about travels only to the sample backend; the service neither sends nor takes it. */
const withRelated = <B extends object>(body: B, relatesTo: EntityRef | null | undefined) => (relatesTo === undefined ? body : { ...body, relatesTo });

export const timeCalls = {
  entries: async (matterId: string, from: string, to: string): Promise<{ items: TimeRecord[]; nextCursor: null; total: number }> => {
    const items = await joined<TimeEntry>(from, to, rangePieces.entries, (a, b) =>
      apiGet<TimeEntryList>(path(matterId, `/entries?${range(a, b)}`), () => sample().then((s) => s.sampleTimeEntries(matterId, a, b))),
    );
    const records = items.map(timeRecord).sort((x, y) => x.startedAt.localeCompare(y.startedAt));
    return { items: records, nextCursor: null, total: records.length };
  },
  entry: async (matterId: string, entryId: string): Promise<TimeRecord> =>
    timeRecord(await apiGet<TimeEntry>(path(matterId, `/entries/${id(entryId)}`), () => sample().then((s) => s.sampleTimeEntry(matterId, entryId)))),
  people: (matterId: string) => apiGet<TimeKeeperList>(path(matterId, "/people"), () => sample().then((s) => s.sampleTimeKeepers(matterId))),
  timer: (matterId: string) => apiGet<TimerState>(path(matterId, "/timer"), () => sample().then((s) => s.sampleTimer())),
  expenses: async (matterId: string, from: string, to: string): Promise<ItemList<Expense>> => {
    const items = await joined<Expense>(from, to, rangePieces.expenses, (a, b) =>
      apiGet<ExpenseList>(path(matterId, `/expenses?${range(a, b)}`), () => sample().then((s) => s.sampleExpenses(matterId, a, b))),
    );
    return { items, total: items.length };
  },
  rates: (matterId: string) => apiGet<RateList>(path(matterId, "/rates"), () => sample().then((s) => s.sampleRates(matterId))),
  /** The case items an entry may relate to: the sample case's references; the service takes none. */
  references: async (): Promise<readonly EntityRef[]> =>
    backendKind() === "live" ? [] : (await import("../../../api/sample/time-records")).sampleTimeReferences,
  /** The service's LEDES file of a range, for `downloadToFile`. */
  ledesPath: (matterId: string, from: string, to: string) => path(matterId, `/ledes?${range(from, to)}`),
};

export const timeWrites = {
  addEntry: async (matterId: string, body: TimeEntryCreate, relatesTo?: EntityRef | null): Promise<TimeRecord> =>
    timeRecord(await apiWrite<TimeEntry>("POST", path(matterId, "/entries"), body, () => sample().then((s) => s.sampleAddTimeEntry(matterId, withRelated(body, relatesTo))))),
  updateEntry: async (matterId: string, entryId: string, body: TimeEntryUpdate, relatesTo?: EntityRef | null): Promise<TimeRecord> =>
    timeRecord(
      await apiWrite<TimeEntry>("PATCH", path(matterId, `/entries/${id(entryId)}`), body, () =>
        sample().then((s) => s.sampleUpdateTimeEntry(matterId, entryId, withRelated(body, relatesTo))),
      ),
    ),
  deleteEntry: (matterId: string, entryId: string) =>
    apiWrite<null>("DELETE", path(matterId, `/entries/${id(entryId)}`), {}, () => sample().then((s) => s.sampleDeleteTimeEntry(matterId, entryId))),
  decideDay: (matterId: string, day: string, entryIds: string[], approve: boolean) =>
    apiWrite<null>("POST", path(matterId, `/days/${day}/${approve ? "approve" : "unapprove"}`), { entryIds }, () =>
      sample().then((s) => s.sampleDecideDay(matterId, day, entryIds, approve)),
    ),
  startTimer: async (matterId: string, narrative: string): Promise<TimeRecord> =>
    timeRecord(await apiWrite<TimeEntry>("POST", path(matterId, "/timer/start"), { narrative }, () => sample().then((s) => s.sampleStartTimer(matterId, narrative)))),
  stopTimer: (matterId: string) => apiWrite<null>("POST", path(matterId, "/timer/stop"), {}, () => sample().then((s) => s.sampleStopTimer())),
  addExpense: (matterId: string, body: ExpenseCreate) =>
    apiWrite<Expense>("POST", path(matterId, "/expenses"), body, () => sample().then((s) => s.sampleAddExpense(matterId, body))),
  updateExpense: (matterId: string, expenseId: string, body: ExpenseUpdate) =>
    apiWrite<Expense>("PATCH", path(matterId, `/expenses/${id(expenseId)}`), body, () => sample().then((s) => s.sampleUpdateExpense(matterId, expenseId, body))),
  deleteExpense: (matterId: string, expenseId: string) =>
    apiWrite<null>("DELETE", path(matterId, `/expenses/${id(expenseId)}`), {}, () => sample().then((s) => s.sampleDeleteExpense(matterId, expenseId))),
  addRate: (matterId: string, body: RateCreate) => apiWrite<Rate>("POST", path(matterId, "/rates"), body, () => sample().then((s) => s.sampleAddRate(matterId, body))),
  /** `owner` (who the rate is for, where it applies) goes to the sample backend only; the service's edit takes neither. */
  updateRate: (matterId: string, rateId: string, body: RateUpdate, owner?: SampleRateOwner) =>
    apiWrite<Rate>("PATCH", path(matterId, `/rates/${id(rateId)}`), body, () => sample().then((s) => s.sampleUpdateRate(matterId, rateId, { ...body, ...owner }))),
  deleteRate: (matterId: string, rateId: string) =>
    apiWrite<null>("DELETE", path(matterId, `/rates/${id(rateId)}`), {}, () => sample().then((s) => s.sampleDeleteRate(matterId, rateId))),
};

/** The time ping goes to the live service only; the sample backend captures nothing. */
export const sendTimePing = (matterId: string, body: TimePing): Promise<unknown> | null =>
  backendKind() === "live" ? apiWrite<null>("POST", path(matterId, "/ping"), body, () => null) : null;
