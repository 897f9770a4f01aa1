import { Extension } from "@tiptap/core";
import { Fragment, type Node as PmNode, type Schema, Slice } from "@tiptap/pm/model";
import { isHistoryTransaction } from "@tiptap/pm/history";
import { type EditorState, Plugin, PluginKey, TextSelection, type Transaction } from "@tiptap/pm/state";
import { Mapping, ReplaceStep, type StepMap } from "@tiptap/pm/transform";
import { type TrackedChange, resolveChanges, skipTracking } from "./changes";

// Edits become suggestions. After each user transaction, a transaction is
// appended that marks the inserted text as an insertion by the user and puts
// the deleted text back, marked as a deletion. Undo and redo, accepting and
// rejecting, and transactions flagged to be skipped are left alone.

export interface TrackUser {
  id: string;
  name: string;
}

export interface TrackChangesOptions {
  /** Read at every transaction: the document's track-changes flag. */
  enabled: () => boolean;
  /** The signed-in user; an empty id turns tracking off. */
  user: () => TrackUser;
}

export const trackChangesKey = new PluginKey("trackChanges");

/** Why tracking does nothing while it is switched on, or null when it works. */
export function trackingBlocked(user: TrackUser): "no-user" | null {
  return user.id.trim() === "" ? "no-user" : null;
}

interface ChangeAttrs {
  authorId: string;
  author: string;
  at: string;
  origin: "HUMAN" | "AI";
}

function hasInline(fragment: Fragment): boolean {
  let found = false;
  fragment.descendants((node) => {
    if (node.isInline) found = true;
    return !found;
  });
  return found;
}

/** The deleted content as it is put back: one's own insertions dropped, the rest marked as deleted. */
function markDeleted(fragment: Fragment, schema: Schema, attrs: ChangeAttrs): Fragment {
  const deletion = schema.marks.deletion!;
  const insertion = schema.marks.insertion!;
  const nodes: PmNode[] = [];
  fragment.forEach((node) => {
    if (node.isInline) {
      const inserted = insertion.isInSet(node.marks);
      if (inserted && inserted.attrs.authorId === attrs.authorId) return;
      if (deletion.isInSet(node.marks)) nodes.push(node);
      else nodes.push(node.mark(deletion.create({ ...attrs, origin: "HUMAN" }).addToSet(node.marks)));
      return;
    }
    nodes.push(node.copy(markDeleted(node.content, schema, attrs)));
  });
  return Fragment.from(nodes);
}

// The atoms whose attributes the user changes through dialogs.
const dataAtoms = new Set(["caption", "signatureBlock", "evidenceCite", "authorityCite", "footnote"]);

/** An atom swapped for one of its kind with the same id: an attribute change, never a suggestion. */
function isAtomAttributeChange(step: ReplaceStep, before: PmNode): boolean {
  const old = before.slice(step.from, step.to).content;
  const next = step.slice.content;
  if (old.childCount !== 1 || next.childCount !== 1) return false;
  const [was, now] = [old.firstChild!, next.firstChild!];
  return dataAtoms.has(was.type.name) && now.type === was.type && (was.attrs.id == null || was.attrs.id === now.attrs.id);
}

interface Pending {
  inserted: { from: number; to: number }[];
  deleted: { at: number; slice: Slice }[];
  backspaceAt: number | null;
}

/** Positions after step `index` of the batch, mapped to the batch's final document. */
function restOf(maps: readonly StepMap[], index: number): Mapping {
  return new Mapping(maps.slice(index + 1));
}

function collect(transactions: readonly Transaction[], oldState: EditorState): Pending | null {
  const maps = transactions.flatMap((tr) => tr.mapping.maps);
  const pending: Pending = { inserted: [], deleted: [], backspaceAt: null };
  let index = -1;
  let tracked = 0;
  for (const tr of transactions) {
    const skip = !tr.docChanged || tr.getMeta(skipTracking) === true || isHistoryTransaction(tr);
    tr.steps.forEach((step, stepIndex) => {
      index += 1;
      if (skip || !(step instanceof ReplaceStep)) return;
      const before = tr.docs[stepIndex]!;
      if (isAtomAttributeChange(step, before)) return;
      tracked += 1;
      const rest = restOf(maps, index);
      if (step.slice.size > 0 && hasInline(step.slice.content)) {
        const from = rest.map(step.from, 1);
        const to = rest.map(step.from + step.slice.size, -1);
        if (to > from) pending.inserted.push({ from, to });
      }
      if (step.to > step.from) {
        const slice = before.slice(step.from, step.to);
        if (hasInline(slice.content)) pending.deleted.push({ at: rest.map(step.from, -1), slice });
        const single = transactions.length === 1 && tr.steps.length === 1 && step.slice.size === 0;
        const { selection } = oldState;
        if (single && selection.empty && selection.from === step.to) pending.backspaceAt = rest.map(step.from, -1);
      }
    });
  }
  return tracked > 0 ? pending : null;
}

/** The transaction that turns the batch's edits into suggestions, or null when there is nothing to track. */
export function trackTransactions(
  transactions: readonly Transaction[],
  oldState: EditorState,
  state: EditorState,
  attrs: ChangeAttrs,
): Transaction | null {
  const pending = collect(transactions, oldState);
  if (!pending) return null;
  const { schema } = state;
  const tr = state.tr;
  for (const { from, to } of pending.inserted) {
    const origin = state.doc.rangeHasMark(from, to, schema.marks.aiOrigin!) ? "AI" : "HUMAN";
    tr.removeMark(from, to, schema.marks.deletion!);
    tr.addMark(from, to, schema.marks.insertion!.create({ ...attrs, origin }));
  }
  let backspace: number | null = null;
  for (const { at, slice } of pending.deleted) {
    const content = markDeleted(slice.content, schema, attrs);
    if (!hasInline(content)) continue;
    const pos = tr.mapping.map(at, -1);
    tr.replace(pos, pos, new Slice(content, slice.openStart, slice.openEnd));
    if (pending.backspaceAt === at) backspace = pos;
  }
  if (!tr.docChanged) return null;
  if (backspace !== null) tr.setSelection(TextSelection.create(tr.doc, backspace));
  return tr.setMeta(skipTracking, true);
}

declare module "@tiptap/core" {
  interface Commands<ReturnType> {
    trackChanges: {
      acceptChanges: (changes: readonly TrackedChange[]) => ReturnType;
      rejectChanges: (changes: readonly TrackedChange[]) => ReturnType;
    };
  }
}

export const TrackChanges = Extension.create<TrackChangesOptions>({
  name: "trackChanges",
  addOptions: () => ({ enabled: () => false, user: () => ({ id: "", name: "" }) }),
  addCommands() {
    return {
      acceptChanges:
        (changes) =>
        ({ tr }) => {
          resolveChanges(tr, changes, true);
          return true;
        },
      rejectChanges:
        (changes) =>
        ({ tr }) => {
          resolveChanges(tr, changes, false);
          return true;
        },
    };
  },
  addProseMirrorPlugins() {
    const { enabled, user } = this.options;
    return [
      new Plugin({
        key: trackChangesKey,
        appendTransaction: (transactions, oldState, state) => {
          const who = user();
          if (!enabled() || trackingBlocked(who)) return null;
          const attrs = { authorId: who.id, author: who.name, at: new Date().toISOString(), origin: "HUMAN" as const };
          return trackTransactions(transactions, oldState, state, attrs);
        },
      }),
    ];
  },
});
