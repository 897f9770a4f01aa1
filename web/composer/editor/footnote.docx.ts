import { FootnoteReference, Paragraph, type ParagraphChild, TextRun } from "docx";
import { evidenceFootnoteText } from "../citations/evidence";
import type { FootnoteNode } from "../model/tree";
import { halfPoints } from "../docx/units";
import type { DocxContext } from "../docx/state";
import { trackedRun } from "./trackMarks.docx";

/** A footnote's text: the citation of the evidence it cites, else its own text. */
export function footnoteText(node: FootnoteNode, exhibits: ReadonlyMap<string, string>): string {
  const { evidenceId, snapshot, page, pinCite, text } = node.attrs ?? {};
  if (evidenceId && snapshot) return evidenceFootnoteText(snapshot, page, pinCite, exhibits.get(evidenceId) ?? null);
  return text ?? "";
}

/** The reference mark in the text; inside a tracked change the mark is part of the revision. */
export function footnoteReferenceRun(node: FootnoteNode, context: DocxContext): ParagraphChild[] {
  const number = context.state.footnotes.get(node);
  if (number === undefined) return [];
  return [trackedRun(context, node, { style: "FootnoteReference", children: [new FootnoteReference(number)] })];
}

/** The footnotes' bodies by number: one paragraph of one run at the format's footnote size. */
export function footnoteBodies(context: DocxContext): Record<number, { children: Paragraph[] }> {
  const size = halfPoints(context.format.footnoteSizePt);
  const bodies: Record<number, { children: Paragraph[] }> = {};
  for (const [node, number] of context.state.footnotes) {
    bodies[number] = { children: [new Paragraph({ children: [new TextRun({ text: footnoteText(node, context.exhibits), size })] })] };
  }
  return bodies;
}
