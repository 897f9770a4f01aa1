import type { Node as PmNode } from "@tiptap/pm/model";
import type { EvidenceSnapshot } from "../../model/tree";

// The paragraph at the cursor as the Evidence panel reads it, and when its
// search runs.

export interface CitedEvidence {
  evidenceId: string;
  snapshot: EvidenceSnapshot | null;
}

export interface CursorParagraph {
  text: string;
  blockId: string | null;
  /** Evidence cites and evidence footnotes in it, each evidence once, in order. */
  cited: CitedEvidence[];
}

/** The top-level block of the document holding the position: its plain text, id and the evidence it cites. */
export function paragraphAt(doc: PmNode, pos: number): CursorParagraph | null {
  if (doc.childCount === 0) return null;
  const index = Math.min(doc.resolve(Math.min(pos, doc.content.size)).index(0), doc.childCount - 1);
  const block = doc.child(index);
  const cited: CitedEvidence[] = [];
  block.descendants((node) => {
    const evidenceId = node.attrs.evidenceId as string | null | undefined;
    if ((node.type.name === "evidenceCite" || node.type.name === "footnote") && evidenceId && !cited.some((each) => each.evidenceId === evidenceId)) {
      cited.push({ evidenceId, snapshot: (node.attrs.snapshot as EvidenceSnapshot | null) ?? null });
    }
    return true;
  });
  return { text: block.textContent, blockId: (block.attrs.blockId as string | null | undefined) ?? null, cited };
}

/** The search runs for a query, or for a paragraph of at least 12 characters. */
export const searchRuns = (text: string, query: string): boolean => query.trim() !== "" || text.trim().length >= 12;
