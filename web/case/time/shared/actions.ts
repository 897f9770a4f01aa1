import { useQueryClient, type QueryClient } from "@tanstack/react-query";
import { useMemo } from "react";
import type { EntityRef } from "../../../api/common";
import type { Expense, ExpenseCreate, ExpenseUpdate, Rate, RateCreate, RateUpdate, TimeEntryCreate, TimeEntryUpdate } from "../../../api/time";
import { backendKind } from "../../../shell/backendChoice";
import { changeSet } from "../../../shell/changeSet";
import { performOperation, runWithToast } from "../../../shell/stores/undo";
import { timeWrites } from "./calls";
import { entryFieldKeys, type EntryFields, type TimeRecord } from "./model";
import { timeQueries } from "./queries";
import { timeTexts } from "./texts";
import { runningTimer } from "./timerStore";
import { formatHours } from "./clock";

// The time and billing operations: each change runs as an undoable
// operation (or, where it cannot be undone, with a toast only) and refreshes
// every time query of the matter. Undo entries keep the ids they need (the
// stored ids of captured entries, created ids) in their own closures, so a
// redo never stores a captured entry twice.

export type NewEntry = EntryFields & { userId?: string };

/** A rate's editable fields; who it is for and where it applies count in sample mode only. */
export type RateFields = Required<Pick<RateUpdate, "centsPerHour" | "effectiveFrom" | "note">> & { userId?: string | null; matterId?: string | null };

/** Values compared as JSON (the related item is an object), with null and a missing value alike. */
const sameJson = (_field: unknown, now: unknown, next: unknown): boolean => JSON.stringify(now ?? null) === JSON.stringify(next ?? null);

/** With the live backend the related item never counts: the service neither sends nor takes it. */
const liveEntryEdits = entryFieldKeys.filter((key) => key !== "relatesTo");
const expenseEdits: readonly (keyof ExpenseUpdate)[] = ["day", "amountCents", "description", "code", "billable"];
const rateEdits: readonly (keyof RateFields)[] = ["centsPerHour", "effectiveFrom", "note"];

const pick = <T extends object, K extends keyof T>(from: T, keys: readonly K[]): Pick<T, K> => Object.fromEntries(keys.map((k) => [k, from[k]])) as Pick<T, K>;

/** An entry's fields as the service stores them, and the related item (for the sample backend) apart. */
function splitFields(fields: Partial<EntryFields>): { body: TimeEntryUpdate; relatesTo: EntityRef | null | undefined } {
  const { relatesTo, ...rest } = fields;
  return { body: rest, relatesTo: backendKind() === "live" ? undefined : relatesTo };
}

/** The body that stores a captured entry, with any changes: its fields, its person and source "AUTOMATIC". */
function storeBody(entry: TimeRecord, changes: Partial<EntryFields> = {}): { body: TimeEntryCreate; relatesTo: EntityRef | null | undefined } {
  const { body, relatesTo } = splitFields({ ...pick(entry, entryFieldKeys), ...changes });
  return { body: { ...(body as Required<TimeEntryUpdate>), userId: entry.userId, source: "AUTOMATIC" }, relatesTo };
}

export function timeActions(matterId: string, queries: QueryClient) {
  const w = timeWrites;
  const refresh = () => void queries.invalidateQueries({ queryKey: timeQueries.all(matterId) });

  /** An operation that makes a record: redo makes it again, undo removes the newest. */
  const creating = <T extends { id: string }>(label: string, create: () => Promise<T>, remove: (id: string) => Promise<unknown>) => {
    let current: T | null = null;
    return performOperation({
      label,
      run: async () => {
        current = await create();
      },
      undo: () => remove(current!.id),
      refresh,
    });
  };

  const decide = (day: string, ids: string[], approve: boolean) => w.decideDay(matterId, day, ids, approve);

  return {
    addEntry: (fields: NewEntry): Promise<boolean> => {
      const { userId, ...entry } = fields;
      const { body, relatesTo } = splitFields(entry);
      const create: TimeEntryCreate = { ...(body as TimeEntryCreate), ...(userId ? { userId } : {}) };
      return creating(timeTexts.added(formatHours(entry.minutes), entry.day), () => w.addEntry(matterId, create, relatesTo), (id) => w.deleteEntry(matterId, id));
    },

    updateEntry: async (entry: TimeRecord, changes: Partial<EntryFields>, label: string = timeTexts.edited): Promise<boolean> => {
      const set = changeSet<EntryFields>(entry, changes as EntryFields, backendKind() === "live" ? liveEntryEdits : entryFieldKeys, sameJson);
      if (!set) return true;
      if (entry.unsaved) {
        const { body, relatesTo } = storeBody(entry, set.next);
        return creating(label, () => w.addEntry(matterId, body, relatesTo), (id) => w.deleteEntry(matterId, id));
      }
      const next = splitFields(set.next);
      const back = splitFields(set.back);
      return performOperation({
        label,
        run: () => w.updateEntry(matterId, entry.id, next.body, next.relatesTo),
        undo: () => w.updateEntry(matterId, entry.id, back.body, back.relatesTo),
        refresh,
      });
    },

    deleteEntry: (entry: TimeRecord) => runWithToast(timeTexts.deleted(formatHours(entry.minutes), entry.day), () => w.deleteEntry(matterId, entry.id), refresh),

    /** Stores the captured entries first (once: their stored ids are kept), then approves every id. */
    approve: (day: string, entries: readonly TimeRecord[]): Promise<boolean> => {
      const storedIds = new Map<string, string>();
      const ids = () => entries.map((e) => storedIds.get(e.id) ?? e.id);
      return performOperation({
        label: timeTexts.approved(entries.length, day),
        run: async () => {
          try {
            for (const e of entries) {
              if (!e.unsaved || storedIds.has(e.id)) continue;
              const { body, relatesTo } = storeBody(e);
              storedIds.set(e.id, (await w.addEntry(matterId, body, relatesTo)).id);
            }
            await decide(day, ids(), true);
          } catch (error) {
            // captured entries stored before the failure must show as stored, or approving again stores them twice
            refresh();
            throw error;
          }
        },
        undo: () => decide(day, ids(), false),
        refresh,
      });
    },

    unapprove: (day: string, entries: readonly TimeRecord[]): Promise<boolean> => {
      const ids = entries.map((e) => e.id);
      return performOperation({ label: timeTexts.unapproved(entries.length), run: () => decide(day, ids, false), undo: () => decide(day, ids, true), refresh });
    },

    startTimer: (text: string): Promise<boolean> =>
      runWithToast(timeTexts.timerStarted, async () => {
        const entry = await w.startTimer(matterId, text.trim() || timeTexts.timerDefault);
        runningTimer.set({ entryId: entry.id, matterId: entry.matterId, narrative: entry.narrative, startedAt: entry.startedAt });
      }, refresh),

    stopTimer: (): Promise<boolean> =>
      runWithToast(timeTexts.timerStopped, async () => {
        await w.stopTimer(matterId);
        runningTimer.set(null);
      }, refresh),

    addExpense: (fields: ExpenseCreate): Promise<boolean> =>
      creating(timeTexts.addedExpense(fields.description), () => w.addExpense(matterId, fields), (id) => w.deleteExpense(matterId, id)),

    updateExpense: async (expense: Expense, fields: ExpenseUpdate): Promise<boolean> => {
      const set = changeSet<ExpenseUpdate>(expense, fields, expenseEdits, sameJson);
      if (!set) return true;
      return performOperation({
        label: timeTexts.editedExpense,
        run: () => w.updateExpense(matterId, expense.id, set.next),
        undo: () => w.updateExpense(matterId, expense.id, set.back),
        refresh,
      });
    },

    deleteExpense: (expense: Expense) => runWithToast(timeTexts.deletedExpense, () => w.deleteExpense(matterId, expense.id), refresh),

    addRate: (fields: RateCreate): Promise<boolean> => creating(timeTexts.setRate, () => w.addRate(matterId, fields), (id) => w.deleteRate(matterId, id)),

    /**
     * Changes only what the service's rate edit takes (rate, day, note), and
     * its undo sends those same fields back. Who the rate is for and where it
     * applies change in sample mode only: the service's edit takes neither.
     */
    updateRate: async (rate: Rate, fields: RateFields): Promise<boolean> => {
      const live = backendKind() === "live";
      const old = { ...rateUpdateOf(rate), userId: rate.userId, matterId: rate.matterId };
      const set = changeSet<RateFields>(old, fields, live ? rateEdits : [...rateEdits, "userId", "matterId"], sameJson);
      if (!set) return true;
      const split = ({ userId, matterId, ...body }: Partial<RateFields>) => ({
        body: body as RateUpdate,
        owner: live ? undefined : { ...(userId !== undefined ? { userId } : {}), ...(matterId !== undefined ? { matterId } : {}) },
      });
      const next = split(set.next);
      const back = split(set.back);
      return performOperation({
        label: timeTexts.changedRate,
        run: () => w.updateRate(matterId, rate.id, next.body, next.owner),
        undo: () => w.updateRate(matterId, rate.id, back.body, back.owner),
        refresh,
      });
    },

    /** Removes a rate; undo sets it again, and a redo removes the one set again. */
    deleteRate: (rate: Rate): Promise<boolean> => {
      let current = rate.id;
      return performOperation({
        label: timeTexts.removedRate,
        run: () => w.deleteRate(matterId, current),
        undo: async () => {
          current = (await w.addRate(matterId, rateCreateOf(rate))).id;
        },
        refresh,
      });
    },
  };
}

export type TimeActions = ReturnType<typeof timeActions>;

/** A rate's fields as the rate edit takes them. */
export const rateUpdateOf = (rate: Rate): Required<Pick<RateUpdate, "centsPerHour" | "effectiveFrom" | "note">> => ({
  centsPerHour: rate.centsPerHour,
  effectiveFrom: rate.effectiveFrom.slice(0, 10),
  note: rate.note,
});

const rateCreateOf = (rate: Rate): RateCreate => ({ userId: rate.userId, matterId: rate.matterId, ...rateUpdateOf(rate) });

export function useTimeActions(matterId: string): TimeActions {
  const queries = useQueryClient();
  return useMemo(() => timeActions(matterId, queries), [matterId, queries]);
}
