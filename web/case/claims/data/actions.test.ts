// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, expect, test, vi } from "vitest";
import type { WorkStatus } from "../../../api/enums";
import { resetSampleClaims, sampleClaims, sampleFactDetail } from "../../../api/sample/claims";
import { sampleCaseMatterId } from "../../../api/sample/matters";
import { toasts } from "../../../shell/stores/toasts";
import { redo, redoStack, undo, undoStack } from "../../../shell/stores/undo";
import { claimsActions } from "./actions";
import { factDetail } from "./adapt";
import { claimsQueries } from "./reads";

// The claims operations on the sample backend, undone and redone one after another.

const m = sampleCaseMatterId;
const actions = () => claimsActions(m, new QueryClient());
/** Fact 2 as a view reads it again after each change. */
const read = () => ({ ...factDetail(sampleFactDetail(m, "f2")!), number: 2 });
const shown = () => ({ status: read().status, statement: read().statement });

beforeEach(() => {
  localStorage.clear();
  resetSampleClaims();
  undoStack.set([]);
  redoStack.set([]);
  toasts.set([]);
});

test("two edits of one fact undo one after the other back to where it began, and redo both again", async () => {
  const start = shown();
  expect(await actions().updateFact(read(), { status: "DISPUTED" })).toBe(true);
  expect(await actions().updateFact(read(), { statement: "Edited statement." })).toBe(true);
  const edited = shown();
  expect(edited).toEqual({ status: "DISPUTED", statement: "Edited statement." });
  await undo();
  expect(shown()).toEqual({ status: "DISPUTED", statement: start.statement });
  await undo();
  expect(shown()).toEqual(start);
  expect(undoStack.get()).toEqual([]);
  await redo();
  await redo();
  expect(shown()).toEqual(edited);
});

// Each row is written on its own. A row deleted meanwhile (elsewhere) is refused as not found, and the
// others have changed all the same: the claims must be read again, and the operation still fails.
/** Three open rows, as the view had them, and the change of their status to resolved. */
const openThree = <R extends { id: string; status: WorkStatus }>(records: () => R[], change: (client: QueryClient, rows: readonly R[]) => Promise<boolean>) => {
  const rows = records().filter((r) => r.status === "OPEN").slice(0, 3).map((r) => ({ ...r }));
  return { records, ids: rows.map((r) => r.id), change: (client: QueryClient) => change(client, rows) };
};
const batches = {
  gaps: () => openThree(() => sampleClaims().gaps, (client, rows) => claimsActions(m, client).setGapStatus(rows, "RESOLVED", "Resolved 3 gaps")),
  issues: () => openThree(() => sampleClaims().issues, (client, rows) => claimsActions(m, client).setIssueStatus(rows, { status: "RESOLVED", resolution: "Settled." }, {})),
};

test.each([
  ["gaps", "run"],
  ["gaps", "undo"],
  ["issues", "run"],
  ["issues", "undo"],
] as const)("setting the status of %s, one row refused in the %s, reads the claims again and fails", async (kind, step) => {
  const { records, ids, change } = batches[kind]();
  expect(ids).toHaveLength(3);
  const statusOf = (id: string) => records().find((r) => r.id === id)?.status;
  const deleteElsewhere = (id: string) => records().splice(records().findIndex((r) => r.id === id), 1);
  const client = new QueryClient();
  const invalidate = vi.spyOn(client, "invalidateQueries");
  const [first, gone, last] = ids;

  if (step === "run") {
    deleteElsewhere(gone!);
    expect(await change(client)).toBe(false);
    expect(undoStack.get()).toEqual([]);
    expect([statusOf(first!), statusOf(last!)]).toEqual(["RESOLVED", "RESOLVED"]);
  } else {
    expect(await change(client)).toBe(true);
    invalidate.mockClear();
    deleteElsewhere(gone!);
    await undo();
    expect(undoStack.get()).toHaveLength(1);
    expect(redoStack.get()).toEqual([]);
    expect([statusOf(first!), statusOf(last!)]).toEqual(["OPEN", "OPEN"]);
  }
  expect(toasts.get().at(-1)!.tone).toBe("error");
  expect(invalidate.mock.calls.map(([filters]) => filters?.queryKey)).toEqual([claimsQueries.all(m)]);
});
