import { Paragraph, Tab, TextRun } from "docx";
import type { BlockNode, InlineNode } from "../model/tree";
import { emptyLine } from "../docx/lines";
import { inlineRuns } from "../docx/runs";
import type { BlockWriter } from "../docx/state";
import { bodySpacing, indentStep } from "../docx/units";

type ListNode = Extract<BlockNode, { type: "bulletList" | "orderedList" }>;

const hangingIndent = 360;
const bulletMark = "•";

/** The mark before the i-th item (from 0). */
export const listMark = (list: ListNode["type"], index: number): string =>
  list === "bulletList" ? bulletMark : `${index + 1}.`;

const inlineOf = (block: BlockNode): readonly InlineNode[] =>
  block.type === "paragraph" || block.type === "heading" ? (block.content ?? []) : [];

/**
 * A list: one hanging paragraph per direct child of each item, the first with
 * the item's mark. A list nested in an item gives an empty paragraph: its text
 * is not carried over.
 */
export const writeList: BlockWriter<ListNode> = (block, context, depth) => {
  const paragraphs = (block.content ?? []).flatMap((item, index) =>
    (item.content ?? []).map((child, position) => {
      const runs = inlineRuns(inlineOf(child), context);
      if (position === 0) runs.unshift(new TextRun({ children: [listMark(block.type, index), new Tab()] }));
      return new Paragraph({
        spacing: bodySpacing(context.format, true),
        indent: { left: (depth + 1) * indentStep, hanging: hangingIndent },
        children: runs,
      });
    }),
  );
  return [...paragraphs, emptyLine(context)];
};
