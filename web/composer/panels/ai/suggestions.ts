import type { Node as PmNode } from "@tiptap/pm/model";
import type { TrackedChange } from "../../editor/changes";

// The assistant's suggestions still in the document: its tracked runs,
// grouped by the moment they were entered (one proposal each).

export interface Suggestion {
  at: string | null;
  changes: TrackedChange[];
  /** The text of its insertions; empty when it only deletes. */
  text: string;
  actionId: string | null;
  blockId: string | null;
}

function actionIdIn(doc: PmNode, changes: readonly TrackedChange[]): string | null {
  for (const change of changes) {
    for (const range of change.ranges) {
      let found: string | null = null;
      doc.nodesBetween(range.from, range.to, (node) => {
        const mark = node.marks.find((each) => each.type.name === "aiOrigin");
        if (mark?.attrs.actionId && !found) found = String(mark.attrs.actionId);
        return !found;
      });
      if (found) return found;
    }
  }
  return null;
}

export function aiSuggestions(doc: PmNode, changes: readonly TrackedChange[]): Suggestion[] {
  const groups = new Map<string, TrackedChange[]>();
  for (const change of changes) {
    if (change.origin !== "AI") continue;
    const key = change.at ?? "";
    groups.set(key, [...(groups.get(key) ?? []), change]);
  }
  return [...groups.values()].map((group) => ({
    at: group[0]!.at,
    changes: group,
    text: group
      .filter((change) => change.kind === "insertion")
      .map((change) => change.text)
      .join(""),
    actionId: actionIdIn(doc, group),
    blockId: group[0]!.blockId,
  }));
}
