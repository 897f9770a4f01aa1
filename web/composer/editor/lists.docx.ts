import { Paragraph, Tab, TextRun } from "docx";
import type { BlockNode, InlineNode } from "../model/tree";
import { emptyLine } from "../docx/lines";
import { inlineRuns } from "../docx/runs";
import type { BlockWriter, DocxContext } from "../docx/state";
import { bodySpacing, indentStep } from "../docx/units";

type ListNode = Extract<BlockNode, { type: "bulletList" | "orderedList" }>;

const hangingIndent = 360;
const bulletMark = "•";

/** The mark before the i-th item (from 0) of a list whose numbers begin at `start`. */
export const listMark = (list: ListNode["type"], index: number, start = 1): string =>
  list === "bulletList" ? bulletMark : `${start + index}.`;

const inlineOf = (block: BlockNode): readonly InlineNode[] =>
  block.type === "paragraph" || block.type === "heading" ? (block.content ?? []) : [];

const isList = (block: BlockNode): block is ListNode => block.type === "bulletList" || block.type === "orderedList";

/**
 * The items of a list: one hanging paragraph per direct child of each item,
 * the first with the item's mark; a list nested in an item is written one
 * step further in.
 */
function listParagraphs(block: ListNode, context: DocxContext, depth: number): Paragraph[] {
  return (block.content ?? []).flatMap((item, index) =>
    (item.content ?? []).flatMap((child, position) => {
      if (isList(child)) return listParagraphs(child, context, depth + 1);
      const runs = inlineRuns(inlineOf(child), context);
      if (position === 0) runs.unshift(new TextRun({ children: [listMark(block.type, index, block.attrs?.start ?? 1), new Tab()] }));
      return [
        new Paragraph({
          spacing: bodySpacing(context.format, true),
          indent: { left: (depth + 1) * indentStep, hanging: hangingIndent },
          children: runs,
        }),
      ];
    }),
  );
}

/** A list, then a blank line. */
export const writeList: BlockWriter<ListNode> = (block, context, depth) => [...listParagraphs(block, context, depth), emptyLine(context)];
