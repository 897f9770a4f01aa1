import { Paragraph, Tab, TabStopType, TextRun } from "docx";
import type { ParagraphNode } from "../model/tree";
import { alignmentOf } from "../docx/lines";
import { inlineRuns } from "../docx/runs";
import type { BlockWriter } from "../docx/state";
import { bodySpacing, indentStep } from "../docx/units";

/** Where a paragraph stands: its own indent steps plus one per enclosing quote; a quote also narrows it on the right. */
export function paragraphIndent(block: ParagraphNode, depth: number) {
  const left = ((block.attrs?.indent ?? 0) + depth) * indentStep;
  if (block.attrs?.numbered) return { indent: { left, firstLine: indentStep }, tabStop: left + 2 * indentStep };
  return { indent: { left, right: depth * indentStep }, tabStop: null };
}

/** A paragraph; a numbered one takes the next running number, "{n}." and a tab before its text. */
export const writeParagraph: BlockWriter<ParagraphNode> = (block, context, depth) => {
  const { indent, tabStop } = paragraphIndent(block, depth);
  const runs = inlineRuns(block.content, context);
  if (tabStop !== null) {
    context.state.paragraph += 1;
    runs.unshift(new TextRun({ children: [`${context.state.paragraph}.`, new Tab()] }));
  }
  return [
    new Paragraph({
      alignment: alignmentOf(block.attrs?.textAlign),
      indent,
      ...(tabStop !== null ? { tabStops: [{ type: TabStopType.LEFT, position: tabStop }] } : {}),
      spacing: bodySpacing(context.format, depth > 0),
      children: runs,
    }),
  ];
};
