import { Bookmark, Paragraph } from "docx";
import type { HeadingNode } from "../model/tree";
import { headingBookmark } from "../docx/contents";
import { alignmentOf } from "../docx/lines";
import { inlineRuns } from "../docx/runs";
import type { BlockWriter } from "../docx/state";
import { headingSpacing } from "../docx/units";
import { hasMark } from "../model/tree";

/** A heading: bold, underlined at level 3, kept with the text after it; bookmarked for the table of contents. */
export const writeHeading: BlockWriter<HeadingNode> = (block, context) => {
  const level = block.attrs?.level ?? 1;
  const runs = inlineRuns(block.content, context, (node) => ({
    bold: true,
    italics: hasMark(node, "italic"),
    underline: level === 3 || hasMark(node, "underline"),
  }));
  const blockId = block.attrs?.blockId;
  const children = context.state.tables && blockId ? [new Bookmark({ id: headingBookmark(blockId), children: runs })] : runs;
  return [
    new Paragraph({
      alignment: alignmentOf(block.attrs?.textAlign),
      keepNext: true,
      spacing: headingSpacing(context.format),
      children,
    }),
  ];
};
