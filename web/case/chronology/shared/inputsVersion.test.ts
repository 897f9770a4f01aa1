// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, expect, test } from "vitest";
import { resetSampleChronology, sampleDamage } from "../../../api/sample/chronology";
import { sampleCaseMatterId } from "../../../api/sample/matters";
import { toasts } from "../../../shell/stores/toasts";
import { undo, undoStack } from "../../../shell/stores/undo";
import { damagesActions } from "./actions";
import { chronologyReads } from "./calls";
import { savedRow, type InputRow } from "./damagesMath";
import type { DamageView } from "./records";

// The inputs sheet against the sample backend, where every input call moves
// the item's version: the claimed amount sent after removing inputs, and the
// one its undo sends after taking added inputs away, must carry the version
// those calls left.

const m = sampleCaseMatterId;
const errors = () => toasts.get().filter((t) => t.tone === "error").map((t) => t.text);
const stored = () => sampleDamage(m, "d-3")!;

beforeEach(() => {
  resetSampleChronology();
  toasts.set([]);
  undoStack.set([]);
});

const days: InputRow = { ordinal: 4, isNew: true, label: "Days", value: "12", unit: null, evidenceCode: null, note: null };

test.each<[string, (item: DamageView) => InputRow[]]>([
  ["one input removed", (item) => item.inputs.slice(0, 2).map(savedRow)],
  ["one input added", (item) => [...item.inputs.map(savedRow), days]],
  ["one removed and one added", (item) => [...item.inputs.slice(0, 2).map(savedRow), days]],
])("%s with a new claimed amount saves, and undo puts inputs and amount back", async (_, rowsOf) => {
  const actions = damagesActions(m, new QueryClient());
  const item = await chronologyReads.damage(m, "d-3");
  const before = { inputs: stored().inputs.map((i) => i.label), amountClaimed: stored().amountClaimed };

  expect(await actions.saveInputs(item, rowsOf(item), "9000.00")).toBe(true);
  expect(errors()).toEqual([]);
  expect(stored().amountClaimed).toBe("9000.00");

  await undo();
  expect(errors()).toEqual([]);
  expect({ inputs: stored().inputs.map((i) => i.label), amountClaimed: stored().amountClaimed }).toEqual(before);
});
