import type { ParagraphChild } from "docx";
import { evidenceCitation, exhibitCitation } from "../citations/evidence";
import type { EvidenceCiteNode } from "../model/tree";
import type { DocxContext } from "../docx/state";
import { trackedRun } from "./trackMarks.docx";

/** The text of an evidence cite: as an exhibit when the evidence is filed as one, else from its snapshot; null without either. */
export function evidenceCiteText(node: EvidenceCiteNode, exhibits: ReadonlyMap<string, string>): string | null {
  const { evidenceId, page, pinCite, snapshot } = node.attrs ?? {};
  const label = evidenceId ? exhibits.get(evidenceId) : undefined;
  if (label !== undefined) return exhibitCitation(label, page, pinCite);
  return snapshot ? evidenceCitation(snapshot, page, pinCite) : null;
}

export function evidenceCiteRuns(node: EvidenceCiteNode, context: DocxContext): ParagraphChild[] {
  const text = evidenceCiteText(node, context.exhibits);
  return text === null ? [] : [trackedRun(context, node, { text })];
}
