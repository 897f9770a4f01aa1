import type { Editor } from "@tiptap/core";
import type { Node as PmNode } from "@tiptap/pm/model";
import { TextSelection } from "@tiptap/pm/state";
import type { EvidenceHit } from "../../api/composer";
import type { AuthoritySnapshot } from "../../api/composer-content";
import { evidenceFootnoteText } from "../citations/evidence";
import { newBlockId } from "../model/ids";
import type { ComposerNode } from "../model/tree";

// What the panels do to the editor: find and scroll to a block, read the
// block at the cursor, and insert citations of evidence and authority.

/** The position before the top-level block with the id, or null. */
export function blockPosition(doc: PmNode, blockId: string): number | null {
  let found: number | null = null;
  doc.forEach((block, offset) => {
    if (found === null && block.attrs.blockId === blockId) found = offset;
  });
  return found;
}

/** Scrolls the block to the middle of the view and, for a text block, puts the cursor at its start. */
export function scrollToBlock(editor: Editor, blockId: string | null | undefined): void {
  if (!blockId) return;
  const pos = blockPosition(editor.state.doc, blockId);
  if (pos === null) return;
  const block = editor.state.doc.nodeAt(pos);
  if (block?.isTextblock) editor.view.dispatch(editor.state.tr.setSelection(TextSelection.create(editor.state.doc, pos + 1)));
  const element = editor.view.nodeDOM(pos);
  if (element instanceof HTMLElement) element.scrollIntoView?.({ block: "center" });
}

export interface CursorBlock {
  node: PmNode;
  /** The position before it. */
  pos: number;
  index: number;
  blockId: string | null;
}

/** The top-level block holding the cursor (the start of the selection), or null in an empty document. */
export function cursorBlock(editor: Editor): CursorBlock | null {
  const { doc, selection } = editor.state;
  if (doc.childCount === 0) return null;
  const index = Math.min(selection.$from.index(0), doc.childCount - 1);
  let pos = 0;
  for (let each = 0; each < index; each += 1) pos += doc.child(each).nodeSize;
  const node = doc.child(index);
  return { node, pos, index, blockId: (node.attrs.blockId as string | null | undefined) ?? null };
}

/** A node of the editor as the Composer's tree reads it. */
export const asTree = (node: PmNode): ComposerNode => node.toJSON() as ComposerNode;

/** Cites a piece of evidence at the cursor, as an inline cite after a blank or as a footnote. */
export function insertEvidence(editor: Editor, hit: Pick<EvidenceHit, "id" | "snapshot">, how: "cite" | "footnote", exhibitLabel: string | null): void {
  const attrs = { id: newBlockId(), evidenceId: hit.id, page: null, pinCite: null, quote: null, snapshot: hit.snapshot, origin: "HUMAN" };
  if (how === "cite") {
    editor.chain().focus().insertContent([{ type: "text", text: " " }, { type: "evidenceCite", attrs }]).run();
    return;
  }
  const text = hit.snapshot ? evidenceFootnoteText(hit.snapshot, null, null, exhibitLabel) : "";
  editor.chain().focus().insertContent({ type: "footnote", attrs: { ...attrs, text } }).run();
}

export interface AuthorityPlace {
  opinionId: string | null;
  paragraph: number | null;
  pin: string | null;
  quote: string | null;
}

/** Cites an authority at the cursor: a quotation in quotes before it when one is given, else one blank. */
export function insertAuthority(editor: Editor, authority: { id: string; snapshot: AuthoritySnapshot }, place: AuthorityPlace): void {
  const quote = place.quote?.trim() ?? "";
  const lead = quote ? ` “${quote}” ` : " ";
  editor
    .chain()
    .focus()
    .insertContent([
      { type: "text", text: lead },
      {
        type: "authorityCite",
        attrs: {
          id: newBlockId(),
          authorityId: authority.id,
          opinionId: place.opinionId,
          paragraph: place.paragraph,
          pin: place.pin,
          quote: quote || null,
          parenthetical: null,
          signal: null,
          name: null,
          form: "auto",
          snapshot: authority.snapshot,
          origin: "HUMAN",
        },
      },
    ])
    .run();
}
