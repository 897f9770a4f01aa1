import type { Node as PmNode } from "@tiptap/pm/model";
import type { Transaction } from "@tiptap/pm/state";
import type { ChangeKind } from "./trackMarks";

// The runs of tracked changes in a document, and accepting or rejecting them.

export const skipTracking = "trackChanges$skip";

export interface ChangeRange {
  from: number;
  to: number;
}

export interface TrackedChange {
  kind: ChangeKind;
  authorId: string;
  author: string;
  at: string | null;
  origin: "HUMAN" | "AI";
  text: string;
  ranges: ChangeRange[];
  blockId: string | null;
}

const kinds: readonly ChangeKind[] = ["insertion", "deletion"];

/** What an inline node reads as in a change's text. */
function runText(node: PmNode): string {
  if (node.isText) return node.text ?? "";
  if (node.type.name === "evidenceCite") return "[citation]";
  if (node.type.name === "footnote") return "[footnote]";
  return " ";
}

/**
 * The suggestions of a document in order. An inline node carrying a change
 * extends the last run of that kind when the run ends where the node starts
 * and has the same author; otherwise it starts a run. A node carrying both
 * marks belongs to a run of each kind.
 */
export function listChanges(doc: PmNode): TrackedChange[] {
  const changes: TrackedChange[] = [];
  const last: Partial<Record<ChangeKind, TrackedChange>> = {};
  doc.descendants((node, pos) => {
    if (!node.isInline) return true;
    for (const kind of kinds) {
      const mark = node.marks.find((each) => each.type.name === kind);
      if (!mark) continue;
      const authorId = String(mark.attrs.authorId ?? "");
      const run = last[kind];
      const end = run?.ranges[run.ranges.length - 1];
      if (run && end && end.to === pos && run.authorId === authorId) {
        run.text += runText(node);
        end.to = pos + node.nodeSize;
        continue;
      }
      const change: TrackedChange = {
        kind,
        authorId,
        author: (mark.attrs.author as string | null) || "Someone",
        at: (mark.attrs.at as string | null) ?? null,
        origin: mark.attrs.origin === "AI" ? "AI" : "HUMAN",
        text: runText(node),
        ranges: [{ from: pos, to: pos + node.nodeSize }],
        blockId: (doc.resolve(pos).node(1).attrs.blockId as string | null | undefined) ?? null,
      };
      changes.push(change);
      last[kind] = change;
    }
    return false;
  });
  return changes;
}

/**
 * Settles the given runs in one transaction that tracking leaves alone.
 * Accepting keeps insertions and deletes deletions; rejecting the reverse.
 * Ranges are deleted from the last to the first; a range that is the whole
 * text of a text block takes the block with it, unless it is the only block.
 */
export function resolveChanges(tr: Transaction, changes: readonly TrackedChange[], accept: boolean): Transaction {
  const settled: ChangeKind = accept ? "insertion" : "deletion";
  const schema = tr.doc.type.schema;
  const doomed: ChangeRange[] = [];
  for (const change of changes) {
    if (change.kind === settled) {
      const markType = schema.marks[settled];
      if (markType) for (const range of change.ranges) tr.removeMark(range.from, range.to, markType);
    } else {
      doomed.push(...change.ranges);
    }
  }
  doomed.sort((a, b) => b.from - a.from);
  for (const range of doomed) {
    const from = tr.mapping.map(range.from, 1);
    const to = tr.mapping.map(range.to, -1);
    if (to <= from) continue;
    const $from = tr.doc.resolve(from);
    const wholeBlock =
      $from.parent.isTextblock &&
      from === $from.start() &&
      to === $from.end() &&
      tr.doc.childCount > 1;
    if (wholeBlock) tr.delete($from.before(), $from.after());
    else tr.delete(from, to);
  }
  return tr.setMeta(skipTracking, true);
}
