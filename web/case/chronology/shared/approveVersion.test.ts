// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, expect, test } from "vitest";
import { resetSampleChronology, sampleDamage } from "../../../api/sample/chronology";
import { sampleCaseMatterId } from "../../../api/sample/matters";
import { toasts } from "../../../shell/stores/toasts";
import { undo, undoStack } from "../../../shell/stores/undo";
import { damagesActions } from "./actions";
import { chronologyReads } from "./calls";
import type { DamageView } from "./records";

// Approving sends no version, yet it moves the item's version on the sample
// backend as on the service: an edit made before it, undone after it, must
// build on the version the approval (and its undo) left.

const m = sampleCaseMatterId;
const errors = () => toasts.get().filter((t) => t.tone === "error").map((t) => t.text);
const stored = () => sampleDamage(m, "d-3")!;
const state = () => ({ theory: stored().theory, amountClaimed: stored().amountClaimed, attorneyApproved: stored().attorneyApproved });

beforeEach(() => {
  resetSampleChronology();
  toasts.set([]);
  undoStack.set([]);
});

type Actions = ReturnType<typeof damagesActions>;

test.each<[string, (actions: Actions, item: DamageView) => Promise<boolean>]>([
  ["its text edited", (actions, item) => actions.update(item, { theory: "Late fees, as invoiced" })],
  ["its calculated figure used", (actions, item) => actions.useCalculated(item, "9000.00")],
])("an item with %s, then approved, undoes both", async (_, edit) => {
  const actions = damagesActions(m, new QueryClient());
  const before = state();

  expect(await edit(actions, await chronologyReads.damage(m, "d-3"))).toBe(true);
  expect(await actions.approve(await chronologyReads.damage(m, "d-3"), true, false)).toBe(true);
  expect(stored().attorneyApproved).toBe(true);

  await undo();
  await undo();
  expect(errors()).toEqual([]);
  expect(state()).toEqual(before);
});
