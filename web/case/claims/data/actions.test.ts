// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, expect, test } from "vitest";
import { resetSampleClaims, sampleFactDetail } from "../../../api/sample/claims";
import { sampleCaseMatterId } from "../../../api/sample/matters";
import { redo, undo, undoStack } from "../../../shell/stores/undo";
import { claimsActions } from "./actions";
import { factDetail } from "./adapt";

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
