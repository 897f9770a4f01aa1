// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, expect, test } from "vitest";
import { sampleCaseMatterId } from "../../../api/sample/matters";
import { resetSamplePeople, sampleWitnesses } from "../../../api/sample/people";
import { toasts } from "../../../shell/stores/toasts";
import { undo, undoStack } from "../../../shell/stores/undo";
import { witnessActions } from "./witnessActions";

// A designation sends no version, yet it moves the witness's version on the
// sample backend as on the service: a profile edit made before it, undone
// after it, must build on the version the designation (and its undo) left.

const m = sampleCaseMatterId;
const errors = () => toasts.get().filter((t) => t.tone === "error").map((t) => t.text);
const stored = () => sampleWitnesses[0]!;
const state = () => ({ role: stored().role, attorneyApproved: stored().attorneyApproved });

beforeEach(() => {
  resetSamplePeople();
  toasts.set([]);
  undoStack.set([]);
});

test("a witness's profile edited, then designated, undoes both", async () => {
  const actions = witnessActions(m, new QueryClient());
  const before = state();
  const w = stored();

  expect(await actions.update({ id: w.id, fullName: w.fullName, version: String(w.version), role: w.role }, { role: "Dock supervisor" })).toBe(true);
  const designation = { stance: w.stance, disclosureStatus: w.disclosureStatus, designations: [...w.designations], attorneyApproved: w.attorneyApproved };
  expect(await actions.designate({ id: w.id, fullName: w.fullName, ...designation }, { ...designation, attorneyApproved: !w.attorneyApproved })).toBe(true);
  expect(stored().attorneyApproved).toBe(!before.attorneyApproved);

  await undo();
  await undo();
  expect(errors()).toEqual([]);
  expect(state()).toEqual(before);
});
