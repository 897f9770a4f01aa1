import type { Node as PmNode } from "@tiptap/pm/model";
import type { EditorState } from "@tiptap/pm/state";
import { textForReading } from "../../model/text";
import { asTree } from "../editorActions";

// What an ask about the text at the cursor sends, and what its answer is
// later put against: the cursor's paragraph and section, the selection with
// its citations as numbered markers, and where it all was.

/** The selection's atoms and where the answer goes. */
export interface AskTarget {
  from: number;
  to: number;
  /** The position after the cursor's top-level block. */
  after: number;
  numbered: boolean;
  /** The evidence cites and footnotes of the selection, in order, as JSON; marker n names atom n − 1. */
  atoms: Record<string, unknown>[];
  /** The selected text as it read when asked. */
  selectedText: string;
  blockId: string | null;
}

export interface AskContext {
  section: string | null;
  paragraph: string;
  selection: string;
  target: AskTarget;
}

const isCitationAtom = (node: PmNode) => node.type.name === "evidenceCite" || node.type.name === "footnote";

/** The selected range's text as it reads now, with a stand-in for each atom, so any change to it shows. */
export const rangeText = (doc: PmNode, from: number, to: number): string => doc.textBetween(from, to, "\n", "\ufffc");

/** The selection with every evidence cite or footnote inside written "[[cite:{n}]]", a line break between blocks, trimmed. */
export function markedSelection(doc: PmNode, from: number, to: number): { text: string; atoms: Record<string, unknown>[] } {
  const atoms: Record<string, unknown>[] = [];
  let text = "";
  let blocks = 0;
  doc.nodesBetween(from, to, (node, pos) => {
    if (node.isTextblock) {
      if (blocks > 0) text += "\n";
      blocks += 1;
      return true;
    }
    if (node.isText) {
      const start = Math.max(from, pos) - pos;
      const end = Math.min(to, pos + node.nodeSize) - pos;
      text += (node.text ?? "").slice(start, end);
    } else if (isCitationAtom(node)) {
      atoms.push(node.toJSON() as Record<string, unknown>);
      text += `[[cite:${atoms.length}]]`;
    }
    return true;
  });
  return { text: text.trim(), atoms };
}

/** The context of an ask at the state's cursor and selection. */
export function askContext(state: EditorState): AskContext {
  const { doc, selection } = state;
  const index = Math.min(selection.$from.index(0), Math.max(doc.childCount - 1, 0));
  let pos = 0;
  let section: string | null = null;
  for (let each = 0; each < index; each += 1) {
    const block = doc.child(each);
    if (block.type.name === "heading") section = block.textContent;
    pos += block.nodeSize;
  }
  const block = doc.childCount ? doc.child(index) : null;
  const { text, atoms } = selection.empty ? { text: "", atoms: [] } : markedSelection(doc, selection.from, selection.to);
  return {
    section,
    paragraph: block ? textForReading(asTree(block)).trim() : "",
    selection: text,
    target: {
      from: selection.from,
      to: selection.to,
      after: pos + (block?.nodeSize ?? 0),
      numbered: Boolean(block?.attrs.numbered),
      atoms,
      selectedText: rangeText(doc, selection.from, selection.to),
      blockId: (block?.attrs.blockId as string | null | undefined) ?? null,
    },
  };
}

/** Whether the selected text is still there as it was when asked. */
export const targetHolds = (doc: PmNode, target: AskTarget): boolean =>
  target.to <= doc.content.size && rangeText(doc, target.from, target.to) === target.selectedText;
