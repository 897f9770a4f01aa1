import { Paragraph, Table, TableCell, TableRow, WidthType } from "docx";
import type { TableCellNode } from "../../api/composer-content";
import type { BlockNode, TextNode } from "../model/tree";
import { emptyLine } from "../docx/lines";
import { inlineRuns, markStyle } from "../docx/runs";
import type { BlockWriter, DocxContext } from "../docx/state";
import { bodySpacing } from "../docx/units";

// Header text is bold; italics and underline still come from its marks.
const headerStyle = (node: TextNode) => ({ ...markStyle(node), bold: true, strike: false });

function cellParagraphs(cell: TableCellNode, context: DocxContext): (Paragraph | Table)[] {
  const header = cell.type === "tableHeader";
  const paragraphs = (cell.content ?? []).flatMap((child) =>
    child.type !== "paragraph"
      ? // Any other block (a list, a quote) is written as it would be outside the table.
        context.writeBlocks([child], 0).filter((each): each is Paragraph | Table => each instanceof Paragraph || each instanceof Table)
      : [
          new Paragraph({
            spacing: bodySpacing(context.format, true),
            children: inlineRuns(child.content, context, header ? headerStyle : markStyle),
          }),
        ],
  );
  // A Word cell must end in a paragraph, even when the cell held none.
  return paragraphs.length > 0 ? paragraphs : [new Paragraph({ spacing: bodySpacing(context.format, true) })];
}

/** A table, full width, one cell per cell; header cells bold. A table without rows writes nothing. */
export const writeTable: BlockWriter<Extract<BlockNode, { type: "table" }>> = (block, context) => {
  const rows = (block.content ?? []).filter((row) => (row.content ?? []).length > 0);
  if (rows.length === 0) return [];
  return [
    new Table({
      width: { size: 100, type: WidthType.PERCENTAGE },
      rows: rows.map(
        (row) => new TableRow({ children: (row.content ?? []).map((cell) => new TableCell({ children: cellParagraphs(cell, context) })) }),
      ),
    }),
    emptyLine(context),
  ];
};
