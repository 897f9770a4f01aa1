import type { EventCategory, EventCreate, EventUpdate, SampleDispute, Transaction, TransactionCreate, TransactionList, TimelineEvent, TimelineList, TransactionUpdate } from "../../../api/chronology";
import type { ComputedLine, Damage, DamageApproval, DamageCreate, DamageInputCreate, DamageInputUpdate, DamageList, DamageUpdate } from "../../../api/chronology-damages";
import type { CaseGraph } from "../../../api/chronology-graph";
import type { CountList, PeoplePickList } from "../../../api/claims";
import type { AnyDamageCategory, AnyTransactionKind } from "../../../api/enums";
import { backendKind } from "../../../shell/backendChoice";
import { apiGet, apiWrite, matterPath } from "../../../shell/request";
import { damageView, eventView, graphView, listOf, transactionView, type DamageView, type EventView, type GraphView, type ListOf, type TransactionView } from "./records";

// Every chronology read and write: the service path, method and body, the
// sample builder that answers in sample mode (its records load on first
// use), and the display record made of the answer.

const at = encodeURIComponent;
const records = () => import("../../../api/sample/chronology");
const writes = () => import("../../../api/sample/chronology-writes");
const claims = () => import("../../../api/sample/claims");

export interface Option {
  id: string;
  label: string;
}

export const chronologyReads = {
  timeline: async (m: string): Promise<ListOf<EventView>> =>
    listOf(await apiGet<TimelineList>(matterPath(m, "/timeline"), () => records().then((s) => s.sampleTimelineList(m))), eventView),

  transactions: async (m: string): Promise<ListOf<TransactionView>> =>
    listOf(await apiGet<TransactionList>(matterPath(m, "/transactions"), () => records().then((s) => s.sampleTransactionList(m) as TransactionList)), transactionView),

  transaction: async (m: string, id: string): Promise<TransactionView> =>
    transactionView(await apiGet<Transaction>(matterPath(m, `/transactions/${at(id)}`), () => records().then((s) => s.sampleTransaction(m, id) as Transaction | null))),

  damages: async (m: string): Promise<ListOf<DamageView>> =>
    listOf(await apiGet<DamageList>(matterPath(m, "/damages"), () => records().then((s) => s.sampleDamageList(m) as DamageList)), damageView),

  damage: async (m: string, id: string): Promise<DamageView> =>
    damageView(await apiGet<Damage>(matterPath(m, `/damages/${at(id)}`), () => records().then((s) => s.sampleDamage(m, id) as Damage | null))),

  graph: async (m: string): Promise<GraphView> => graphView(await apiGet<CaseGraph>(matterPath(m, "/graph"), () => records().then((s) => s.sampleCaseGraph(m)))),

  /** The people an event may name: the matter's people, or the sample witnesses. */
  people: async (m: string): Promise<Option[]> =>
    (await apiGet<PeoplePickList>(matterPath(m, "/people"), () => claims().then((s) => s.samplePeoplePicks(m)))).items.map((p) => ({ id: p.id, label: p.fullName })),

  /** The client's name that decides a transaction's direction: known for the sample case only. */
  clientName: async (m: string): Promise<string | null> =>
    backendKind() === "sample" ? (await import("../../../api/sample/chronology-client")).sampleClientOf(m) : null,

  /** The matter's count numbers. */
  counts: async (m: string): Promise<number[]> =>
    (await apiGet<CountList>(matterPath(m, "/counts"), () => claims().then((s) => s.sampleCountList(m)))).items.map((c) => c.number),
};

/** A transaction body; sample mode also takes the sample case's kinds. */
export type TransactionBody = Omit<TransactionCreate, "kind"> & { kind: AnyTransactionKind };
export type TransactionChange = Omit<TransactionUpdate, "kind"> & { kind?: AnyTransactionKind };
export type DamageBody = Omit<DamageCreate, "category"> & { category: AnyDamageCategory };

const event = async (answer: Promise<TimelineEvent>) => eventView(await answer);
const transaction = async (answer: Promise<Transaction>) => transactionView(await answer);
const damage = async (answer: Promise<Damage>) => damageView(await answer);

export const chronologyWrites = {
  /** The category is kept by the sample backend only; the service's body has none. */
  addEvent: (m: string, body: EventCreate, category?: EventCategory) =>
    event(apiWrite("POST", matterPath(m, "/timeline"), body, () => writes().then((s) => s.sampleAddEvent(m, body, category)))),
  editEvent: (m: string, id: string, body: EventUpdate, category?: EventCategory) =>
    event(apiWrite("PATCH", matterPath(m, `/timeline/${at(id)}`), body, () => writes().then((s) => s.sampleEditEvent(m, id, body, category)))),
  /** Sample mode only: the service keeps no dispute state. */
  disputeEvent: (m: string, id: string, body: SampleDispute) =>
    event(apiWrite("PATCH", matterPath(m, `/timeline/${at(id)}`), body, () => writes().then((s) => s.sampleDisputeEvent(m, id, body)))),
  deleteEvent: (m: string, id: string) => apiWrite<unknown>("DELETE", matterPath(m, `/timeline/${at(id)}`), {}, () => writes().then((s) => s.sampleDeleteEvent(m, id))),

  addTransaction: (m: string, body: TransactionBody) =>
    transaction(apiWrite("POST", matterPath(m, "/transactions"), body, () => writes().then((s) => s.sampleAddTransaction(m, body) as Transaction))),
  editTransaction: (m: string, id: string, body: TransactionChange) =>
    transaction(apiWrite("PATCH", matterPath(m, `/transactions/${at(id)}`), body, () => writes().then((s) => s.sampleEditTransaction(m, id, body) as Transaction))),
  deleteTransaction: (m: string, id: string) =>
    apiWrite<unknown>("DELETE", matterPath(m, `/transactions/${at(id)}`), {}, () => writes().then((s) => s.sampleDeleteTransaction(m, id))),

  addDamage: (m: string, body: DamageBody) => damage(apiWrite("POST", matterPath(m, "/damages"), body, () => writes().then((s) => s.sampleAddDamage(m, body) as Damage))),
  /** A computed line's multiple is kept by the sample backend only and never sent to the service. */
  editDamage: (m: string, id: string, body: DamageUpdate, computed?: ComputedLine) =>
    damage(
      apiWrite("PATCH", matterPath(m, `/damages/${at(id)}`), body, () =>
        writes().then((s) => s.sampleEditDamage(m, id, computed ? { ...body, computed } : body) as Damage),
      ),
    ),
  deleteDamage: (m: string, id: string) => apiWrite<unknown>("DELETE", matterPath(m, `/damages/${at(id)}`), {}, () => writes().then((s) => s.sampleDeleteDamage(m, id))),
  addInput: (m: string, id: string, body: DamageInputCreate) =>
    damage(apiWrite("POST", matterPath(m, `/damages/${at(id)}/inputs`), body, () => writes().then((s) => s.sampleAddInput(m, id, body) as Damage))),
  editInput: (m: string, id: string, ordinal: number, body: DamageInputUpdate) =>
    damage(apiWrite("PATCH", matterPath(m, `/damages/${at(id)}/inputs/${ordinal}`), body, () => writes().then((s) => s.sampleEditInput(m, id, ordinal, body) as Damage))),
  deleteInput: (m: string, id: string, ordinal: number) =>
    apiWrite<unknown>("DELETE", matterPath(m, `/damages/${at(id)}/inputs/${ordinal}`), {}, () => writes().then((s) => s.sampleDeleteInput(m, id, ordinal))),
  approveDamage: (m: string, id: string, body: DamageApproval) =>
    damage(apiWrite("POST", matterPath(m, `/damages/${at(id)}/approve`), body, () => writes().then((s) => s.sampleApproveDamage(m, id, body) as Damage))),
};
