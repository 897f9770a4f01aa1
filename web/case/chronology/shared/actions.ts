import { useQueryClient, type QueryClient } from "@tanstack/react-query";
import { useMemo } from "react";
import type { EventCategory, EventCreate, EventUpdate } from "../../../api/chronology";
import type { ComputedLine, DamageInputCreate, DamageUpdate } from "../../../api/chronology-damages";
import type { DatePrecision } from "../../../api/enums";
import { reloadOnConflict } from "../../../shell/errors";
import { errorText, toast } from "../../../shell/stores/toasts";
import { performCreation, performOperation } from "../../../shell/stores/undo";
import { recordVersion, unguardedVersion } from "../../../shell/stores/versions";
import { chronologyWrites, type DamageBody, type TransactionBody, type TransactionChange } from "./calls";
import { gainedOrdinal, planInputs, type InputPlan, type InputRow } from "./damagesMath";
import { changedFields } from "./forms";
import { refreshChronology } from "./queries";
import type { DamageView, EventView, TransactionView } from "./records";
import { chronologyTexts, damagesTexts, timelineTexts, transactionTexts } from "./texts";

// The chronology's operations: adds and edits are undoable operations,
// deletes run with a toast only; every write refreshes the chronology. An
// item's version is taken from every answer and sent with its next edit; a
// conflict says the record was reloaded.

/** An event as the sheet edits it. */
export interface EventForm {
  occurredAt: string | null;
  precision: DatePrecision;
  title: string;
  description: string | null;
  sourceNote: string | null;
  confirmed: boolean;
  evidenceCodes: string[];
  peopleIds: string[];
}

/** The form fields of an event as it stands. */
export const eventForm = (e: EventView): EventForm => ({
  occurredAt: e.occurredAt,
  precision: e.precision,
  title: e.title,
  description: e.description,
  sourceNote: e.sourceNote,
  confirmed: e.confirmed,
  evidenceCodes: e.evidence.map((r) => r.label),
  peopleIds: e.people.map((r) => r.id),
});

/** A transaction as its sheet edits it. */
export type TransactionForm = Pick<
  TransactionBody,
  "kind" | "status" | "occurredAt" | "dateNote" | "amount" | "currency" | "senderText" | "receiverText" | "bank" | "accountRef" | "purpose" | "notes"
> & { evidenceCodes: string[] };

export const transactionForm = (t: TransactionView): TransactionForm => ({
  kind: t.kind,
  status: t.status,
  occurredAt: t.occurredAt,
  dateNote: t.dateNote,
  amount: t.amount,
  currency: t.currency,
  senderText: t.senderText,
  receiverText: t.receiverText,
  bank: t.bank,
  accountRef: t.accountRef,
  purpose: t.purpose,
  notes: t.notes,
  evidenceCodes: t.evidence.map((r) => r.label),
});

/** The fields of a damages item its edit sheet changes. */
export type DamageChanges = Pick<DamageUpdate, "theory" | "calculation" | "formula" | "amountClaimed" | "amountMin" | "amountMax" | "assumptions" | "expertNeeded" | "notes" | "countNumbers">;

export const damageForm = (d: DamageView): Required<DamageChanges> => ({
  theory: d.theory,
  calculation: d.calculation,
  formula: d.formula,
  amountClaimed: d.amountClaimed,
  amountMin: d.amountMin,
  amountMax: d.amountMax,
  assumptions: d.assumptions,
  expertNeeded: d.expertNeeded,
  notes: d.notes,
  countNumbers: d.counts.map((c) => c.number),
});

/** A 409 carries the service's message and that the record was reloaded. */
const withConflict = <T>(refresh: () => void, run: () => Promise<T>): Promise<T> => reloadOnConflict(run, refresh, (message) => `${message}${chronologyTexts.conflictSuffix}`);

/** Deletes each item (all at once or one after another); says which failed, and refreshes either way. */
async function deleteBatch<T>(items: readonly T[], label: (item: T) => string, remove: (item: T) => Promise<unknown>, done: string, parallel: boolean, refresh: () => void): Promise<boolean> {
  let results: PromiseSettledResult<unknown>[];
  if (parallel) {
    results = await Promise.allSettled(items.map(remove));
  } else {
    results = [];
    for (const item of items) results.push(await Promise.allSettled([remove(item)]).then(([r]) => r!));
  }
  refresh();
  const failed = items.filter((_, i) => results[i]!.status === "rejected");
  if (failed.length === 0) {
    toast(done);
    return true;
  }
  const reason = (results.find((r) => r.status === "rejected") as PromiseRejectedResult).reason;
  toast(chronologyTexts.deleteFailed(items.length - failed.length, failed.map(label), errorText(reason)), { tone: "error" });
  return false;
}

export function chronologyActions(m: string, queries: QueryClient) {
  const w = chronologyWrites;
  const refresh = () => refreshChronology(queries, m);

  const operation = (label: string, run: () => Promise<unknown>, undo: () => Promise<unknown>) => performOperation({ label, run, undo, refresh });

  /** The item's version as the latest answer about it gave it. */
  const versionBox = (version: string, kind: string, id: string) => {
    const box = recordVersion(version, kind, m, id);
    const keep = <R extends { version: string }>(answer: R) => {
      box.version = answer.version;
      return answer;
    };
    return { box, keep };
  };

  return {
    addEvent: (form: EventForm, category?: EventCategory) => {
      const body: EventCreate = { ...form };
      return performCreation(
        () => w.addEvent(m, body, category),
        (id) => w.deleteEvent(m, id),
        (e) => timelineTexts.added(e.title),
        refresh,
      );
    },

    editEvent: async (event: EventView, form: EventForm, category?: EventCategory): Promise<boolean> => {
      const set = changedFields<EventUpdate>(eventForm(event), form);
      const newCategory = category !== undefined && category !== event.category ? category : undefined;
      if (!set && !newCategory) return true;
      const oldCategory = newCategory ? (event.category ?? undefined) : undefined;
      return operation(
        timelineTexts.edited(form.title || event.title),
        () => w.editEvent(m, event.id, set?.next ?? {}, newCategory),
        () => w.editEvent(m, event.id, set?.back ?? {}, oldCategory),
      );
    },

    setDispute: (event: EventView, disputed: boolean, note: string | null) => {
      const before = { disputed: event.disputed ?? false, disputeNote: event.disputeNote };
      return operation(
        disputed ? timelineTexts.markedDisputed(event.title) : timelineTexts.clearedDispute(event.title),
        () => w.disputeEvent(m, event.id, { disputed, disputeNote: disputed ? note : null }),
        () => w.disputeEvent(m, event.id, before),
      );
    },

    deleteEvents: (events: readonly EventView[]) =>
      deleteBatch(events, (e) => `“${e.title}”`, (e) => w.deleteEvent(m, e.id), timelineTexts.deleted(events.map((e) => e.title)), true, refresh),

    addTransaction: (form: TransactionForm) =>
      performCreation(
        () => w.addTransaction(m, form),
        (id) => w.deleteTransaction(m, id),
        () => transactionTexts.added,
        refresh,
      ),

    editTransaction: async (t: TransactionView, form: TransactionForm): Promise<boolean> => {
      const set = changedFields<TransactionChange>(transactionForm(t), form);
      if (!set) return true;
      const { box, keep } = versionBox(t.version, "transaction", t.id);
      return operation(
        transactionTexts.edited(t.code),
        () => withConflict(refresh, () => w.editTransaction(m, t.id, { ...set.next, ifVersion: box.version }).then(keep)),
        () => withConflict(refresh, () => w.editTransaction(m, t.id, { ...set.back, ifVersion: box.version }).then(keep)),
      );
    },

    deleteTransactions: (list: readonly TransactionView[]) =>
      deleteBatch(list, (t) => t.code, (t) => w.deleteTransaction(m, t.id), transactionTexts.deleted(list.map((t) => t.code)), true, refresh),
  };
}

/** A removed input moves the item's version too; its answer, when it carries the item, says to what. */
function keepVersion(box: { version: string }, answer: unknown): void {
  const version = answer !== null && typeof answer === "object" ? (answer as { version?: unknown }).version : undefined;
  if (typeof version === "string") box.version = version;
}

export function damagesActions(m: string, queries: QueryClient) {
  const w = chronologyWrites;
  const refresh = () => refreshChronology(queries, m);

  /** Runs the plan's calls one after another; answers the added inputs' final ordinals. */
  async function runPlan(item: DamageView, plan: InputPlan, box: { version: string }): Promise<number[]> {
    let inputs = item.inputs;
    const keep = (answer: DamageView) => {
      box.version = answer.version;
      inputs = answer.inputs;
      return answer;
    };
    for (const row of plan.removed) keepVersion(box, await w.deleteInput(m, item.id, row.ordinal));
    for (const change of plan.changed) keep(await w.editInput(m, item.id, change.ordinal, change.next));
    const ordinals: number[] = [];
    for (const body of plan.added) {
      const before = inputs;
      keep(await w.addInput(m, item.id, body));
      ordinals.push(gainedOrdinal(before, inputs, body.ordinal ?? 0));
    }
    if (plan.claimed) keep(await withConflict(refresh, () => w.editDamage(m, item.id, { amountClaimed: plan.claimed!.next, ifVersion: box.version })));
    return ordinals;
  }

  async function undoPlan(item: DamageView, plan: InputPlan, added: readonly number[], box: { version: string }): Promise<void> {
    const keep = (answer: DamageView) => (box.version = answer.version);
    for (const ordinal of added) keepVersion(box, await w.deleteInput(m, item.id, ordinal));
    for (const change of plan.changed) keep(await w.editInput(m, item.id, change.ordinal, change.back));
    for (const row of plan.removed) {
      const body: DamageInputCreate = { label: row.label, value: row.value, unit: row.unit, evidenceCode: row.evidenceCode, note: row.note, ordinal: row.ordinal };
      keep(await w.addInput(m, item.id, body));
    }
    if (plan.claimed) keep(await withConflict(refresh, () => w.editDamage(m, item.id, { amountClaimed: plan.claimed!.back, ifVersion: box.version })));
  }

  return {
    add: (body: DamageBody) =>
      performCreation(
        () => w.addDamage(m, body),
        (id) => w.deleteDamage(m, id),
        (d) => damagesTexts.added(d.theory),
        refresh,
      ),

    update: async (item: DamageView, changes: DamageChanges, computed?: ComputedLine): Promise<boolean> => {
      const set = changedFields<DamageChanges>(damageForm(item), changes);
      const newLine = computed && JSON.stringify(computed) !== JSON.stringify(item.computed) ? computed : undefined;
      if (!set && !newLine) return true;
      const oldLine = newLine ? (item.computed ?? undefined) : undefined;
      const box = recordVersion(item.version, "damage", m, item.id);
      const send = (fields: Partial<DamageChanges>, line: ComputedLine | undefined) =>
        withConflict(refresh, () => w.editDamage(m, item.id, { ...fields, ifVersion: box.version }, line)).then((answer) => (box.version = answer.version));
      return performOperation({
        label: damagesTexts.edited(item.code),
        run: () => send(set?.next ?? {}, newLine),
        undo: () => send(set?.back ?? {}, oldLine),
        refresh,
      });
    },

    /** Removed inputs, then changed ones, then new ones, then the claimed amount; a failure stops there and leaves no undo. */
    saveInputs: async (item: DamageView, rows: readonly InputRow[], claimed: string | null | undefined): Promise<boolean> => {
      const plan = planInputs(item, rows, claimed);
      if (!plan) return true;
      const box = recordVersion(item.version, "damage", m, item.id);
      let added: number[] = [];
      return performOperation({
        label: damagesTexts.inputsUpdated(item.code),
        run: async () => {
          try {
            added = await runPlan(item, plan, box);
          } catch (error) {
            refresh();
            throw error;
          }
        },
        undo: () => undoPlan(item, plan, added, box),
        refresh,
      });
    },

    useCalculated: (item: DamageView, value: string) => {
      const box = recordVersion(item.version, "damage", m, item.id);
      const send = (amountClaimed: string | null) =>
        withConflict(refresh, () => w.editDamage(m, item.id, { amountClaimed, ifVersion: box.version })).then((answer) => (box.version = answer.version));
      const old = item.amountClaimed;
      return performOperation({ label: damagesTexts.usedCalculated(item.code), run: () => send(value), undo: () => send(old), refresh });
    },

    approve: (item: DamageView, attorneyApproved: boolean, disclosureReady: boolean) => {
      const before = { attorneyApproved: item.attorneyApproved, disclosureReady: item.disclosureReady };
      const label =
        attorneyApproved !== item.attorneyApproved
          ? (attorneyApproved ? damagesTexts.approved : damagesTexts.withdrew)(item.code)
          : (disclosureReady ? damagesTexts.disclosureReadyOn : damagesTexts.disclosureReadyOff)(item.code);
      // approval carries no version, yet its answer's is the item's newest: an earlier edit's undo builds on it
      const box = unguardedVersion("damage", m, item.id);
      const send = (flags: { attorneyApproved: boolean; disclosureReady: boolean }) => w.approveDamage(m, item.id, flags).then((answer) => (box.version = answer.version));
      return performOperation({
        label,
        run: () => send({ attorneyApproved, disclosureReady }),
        undo: () => send(before),
        refresh,
      });
    },

    remove: (items: readonly DamageView[]) =>
      deleteBatch(items, (d) => d.code, (d) => w.deleteDamage(m, d.id), damagesTexts.deleted(items.map((d) => d.code)), false, refresh),
  };
}

export function useChronologyActions(m: string) {
  const queries = useQueryClient();
  return useMemo(() => chronologyActions(m, queries), [m, queries]);
}

export function useDamagesActions(m: string) {
  const queries = useQueryClient();
  return useMemo(() => damagesActions(m, queries), [m, queries]);
}
