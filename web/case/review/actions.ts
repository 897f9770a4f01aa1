import { useQueryClient, type QueryClient } from "@tanstack/react-query";
import { useMemo } from "react";
import { performOperation } from "../../shell/stores/undo";
import { reviewCalls, type Decision } from "./calls";
import type { ReviewRecord } from "./model";
import { reviewTexts as t, type ReviewStep } from "./texts";

// Decisions on suggestions: one undoable operation per choice, the decisions
// in parallel, undo a reopen of each. An accepted suggestion may have changed
// any section of the matter, so a decision refreshes the whole matter.

/** The keys a decision refreshes: every query of this matter and every one outside all matters, but not the user and the case list. */
export function refreshedByDecision(queryKey: readonly unknown[], matterId: string): boolean {
  const [first, second] = queryKey;
  if (first === "me" || first === "matters") return false;
  if (first === "matter") return second === matterId;
  return true;
}

export const refreshAfterDecision = (client: QueryClient, matterId: string) =>
  void client.invalidateQueries({ predicate: (query) => refreshedByDecision(query.queryKey, matterId) });

/** A failure naming the suggestions a batch could not decide; the others stay decided. */
export class PartialDecisionError extends Error {
  constructor(step: ReviewStep, failed: readonly ReviewRecord[], cause: unknown) {
    super(t.partlyFailed(step, failed.map((s) => s.title), causeText(cause)));
  }
}

const causeText = (error: unknown): string | null =>
  typeof error === "object" && error !== null && typeof (error as { message?: unknown }).message === "string" ? (error as { message: string }).message : null;

/** Runs the calls at once; when some fail, refreshes at once (the others went through) and names the failed ones. */
async function allOrSay(step: ReviewStep, rows: readonly ReviewRecord[], call: (row: ReviewRecord) => Promise<unknown>, refresh: () => void) {
  const results = await Promise.allSettled(rows.map(call));
  const failed = rows.filter((_, i) => results[i]!.status === "rejected");
  if (failed.length === 0) return;
  const firstFailure = results.find((r): r is PromiseRejectedResult => r.status === "rejected")!.reason;
  if (failed.length === rows.length) throw firstFailure;
  refresh();
  throw new PartialDecisionError(step, failed, firstFailure);
}

/** The decision function of a matter's queue. */
export function decideSuggestions(client: QueryClient, matterId: string) {
  const refresh = () => refreshAfterDecision(client, matterId);
  return (rows: readonly ReviewRecord[], decision: Decision): Promise<boolean> =>
    performOperation({
      label: t.decided(decision, rows),
      run: () => allOrSay(decision, rows, (row) => reviewCalls.decide(matterId, row.id, decision), refresh),
      // a reopen that fails in part is named as a reopen: the failed ones stay decided
      undo: () => allOrSay("reopen", rows, (row) => reviewCalls.reopen(matterId, row.id), refresh),
      refresh,
    });
}

export function useDecideSuggestions(matterId: string) {
  const client = useQueryClient();
  return useMemo(() => decideSuggestions(client, matterId), [client, matterId]);
}
