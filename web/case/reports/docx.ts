import {
  AlignmentType,
  Document,
  Footer,
  HeadingLevel,
  Packer,
  PageNumber,
  PageOrientation,
  Paragraph,
  ShadingType,
  Table,
  TableCell,
  TableLayoutType,
  TableRow,
  TextRun,
  WidthType,
} from "docx";
import type { Report, ReportTable } from "../../api/reports";
import { isWide } from "./catalogue";
import { product } from "../../shell/launch/texts";
import { reportTexts as t } from "./texts";
import { cellText, columnWidths } from "./widths";

// The Word file of a report built in the page: US letter, landscape for a
// wide report, 0.75 in margins, Georgia 10 pt, each table's header row
// repeated on every page and no row split across pages.

const inch = 1440;
const pt = (n: number) => n * 20;
const half = (n: number) => n * 2;
const page = { width: 8.5 * inch, height: 11 * inch, margin: 0.75 * inch };
const grey = "5B6875";
const violetInk = "43307C";
const headerFill = "EEF1F4";
const cellMargins = { top: pt(2), bottom: pt(2), left: pt(3.5), right: pt(3.5) };

const cellParagraph = (text: string, bold = false) =>
  new Paragraph({ children: [new TextRun({ text, bold, size: half(8.5) })] });

function tableOf(table: ReportTable, contentWidth: number): Table {
  const percents = columnWidths(table.columns, table.rows);
  const widths = percents.map((p) => Math.round((p / 100) * contentWidth));
  const cell = (text: string, width: number, header: boolean) =>
    new TableCell({
      children: [cellParagraph(text, header)],
      width: { size: width, type: WidthType.DXA },
      margins: cellMargins,
      ...(header ? { shading: { type: ShadingType.CLEAR, color: "auto", fill: headerFill } } : {}),
    });
  return new Table({
    width: { size: contentWidth, type: WidthType.DXA },
    columnWidths: widths,
    layout: TableLayoutType.FIXED,
    rows: [
      new TableRow({ tableHeader: true, cantSplit: true, children: table.columns.map((c, i) => cell(c, widths[i]!, true)) }),
      ...table.rows.map((r) => new TableRow({ cantSplit: true, children: table.columns.map((_, i) => cell(cellText(r[i] ?? null), widths[i]!, false)) })),
    ],
  });
}

export function reportDocument(report: Pick<Report, "title" | "workProduct" | "tables">, caption: string): Document {
  const wide = isWide(report);
  const contentWidth = (wide ? page.height : page.width) - 2 * page.margin;
  const body: (Paragraph | Table)[] = [
    new Paragraph({ children: [new TextRun({ text: caption, size: half(9), color: grey })] }),
    new Paragraph({ heading: HeadingLevel.HEADING_1, spacing: { after: pt(6) }, children: [new TextRun(report.title)] }),
  ];
  if (report.workProduct) {
    body.push(new Paragraph({ spacing: { after: pt(10) }, children: [new TextRun({ text: t.legend, bold: true, size: half(9), color: violetInk })] }));
  }
  for (const table of report.tables) {
    if (table.caption) body.push(new Paragraph({ heading: HeadingLevel.HEADING_2, spacing: { before: pt(12), after: pt(6) }, children: [new TextRun(table.caption)] }));
    if (table.rows.length === 0) body.push(new Paragraph({ children: [new TextRun({ text: t.noRecords, italics: true })] }));
    else body.push(tableOf(table, contentWidth));
    if (table.note) {
      body.push(new Paragraph({ spacing: { before: pt(5) }, children: [new TextRun({ text: table.note, italics: true, size: half(8.5), color: grey })] }));
    }
  }
  const footer = new Footer({
    children: [
      new Paragraph({
        alignment: AlignmentType.RIGHT,
        children: [new TextRun({ size: half(8), color: grey, children: [`${report.title} · Page `, PageNumber.CURRENT, " of ", PageNumber.TOTAL_PAGES] })],
      }),
    ],
  });
  return new Document({
    creator: product,
    title: report.title,
    styles: { default: { document: { run: { font: "Georgia", size: half(10) } } } },
    sections: [
      {
        properties: {
          page: {
            size: { width: page.width, height: page.height, orientation: wide ? PageOrientation.LANDSCAPE : PageOrientation.PORTRAIT },
            margin: { top: page.margin, bottom: page.margin, left: page.margin, right: page.margin },
          },
        },
        footers: { default: footer },
        children: body,
      },
    ],
  });
}

/** The report's Word file, as bytes. */
export async function reportDocx(report: Pick<Report, "title" | "workProduct" | "tables">, caption: string): Promise<Uint8Array> {
  return new Uint8Array(await Packer.toArrayBuffer(reportDocument(report, caption)));
}
