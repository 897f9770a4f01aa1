import type { MenuEntry } from "../../shell/kit/ContextMenu";
import type { Decision } from "./calls";
import { unheld, type ReviewRecord } from "./model";
import { reviewTexts as t } from "./texts";

// What the queue's decisions act on: the toolbar and the menu's Accept skip
// held suggestions; the menu's Reject takes every chosen one.

type Decide = (rows: ReviewRecord[], decision: Decision) => void;

/** The toolbar's buttons for the selection: none unless an unheld suggestion is selected. */
export function toolbarDecisions(chosen: readonly ReviewRecord[], decide: Decide) {
  const free = unheld(chosen);
  if (free.length === 0) return [];
  return [
    { label: t.accept(free.length), decision: "accept" as const, run: () => decide(free, "accept") },
    { label: t.reject(1), decision: "reject" as const, run: () => decide(free, "reject") },
  ];
}

/** The entries the queue adds to the grid's context menu. */
export function reviewMenu(picked: readonly ReviewRecord[], decide: Decide): MenuEntry[] {
  if (picked.length === 0) return [];
  const free = unheld(picked);
  return [
    "sep",
    { label: t.accept(free.length), shortcut: t.acceptShortcut, disabled: free.length === 0, onSelect: () => decide(free, "accept") },
    { label: t.reject(picked.length), onSelect: () => decide([...picked], "reject") },
  ];
}
