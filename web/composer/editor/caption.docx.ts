import { AlignmentType, BorderStyle, type FileChild, Paragraph, Table, TableCell, TableLayoutType, TableRow, WidthType } from "docx";
import { type LineValue, captionValues } from "../model/case-data";
import type { CaptionNode } from "../model/tree";
import { emptyLine, plainLine } from "../docx/lines";
import type { BlockWriter, DocxContext } from "../docx/state";
import { bodySpacing, textWidth } from "../docx/units";
import { courtLines, partyRole } from "./nodeViews/lines";
import { viewTexts } from "./nodeViews/texts";

const roleIndent = " ".repeat(10);

const linesOf = (line: LineValue): string[] =>
  line.value
    .split("\n")
    .map((each) => each.trim())
    .filter((each) => each !== "");

type Values = ReturnType<typeof captionValues>;

/** The parties' lines: plaintiffs, their role, "v.", defendants and theirs. */
export function partyLines(values: Values): string[] {
  const plaintiffs = linesOf(values.plaintiffs);
  const defendants = linesOf(values.defendants);
  const named = (names: string[], placeholder: string) => (names.length > 0 ? names : [placeholder]).map((name) => `${name},`);
  return [
    ...named(plaintiffs, viewTexts.plaintiff),
    "",
    roleIndent + partyRole(plaintiffs, "Plaintiff"),
    "",
    "v.",
    "",
    ...named(defendants, viewTexts.defendant),
    "",
    roleIndent + partyRole(defendants, "Defendant"),
  ];
}

const caseLine = (context: DocxContext, values: Values): string =>
  `${context.format.caseNumberLabel} ${values.caseNumber.missing ? viewTexts.caseNumber : values.caseNumber.value.trim()}`;

const judgeLines = (values: Values): string[] => [
  ...(values.judge.missing ? [] : [`Judge ${values.judge.value.trim()}`]),
  ...(values.magistrate.missing ? [] : [`Magistrate Judge ${values.magistrate.value.trim()}`]),
];

/** The right column of a boxed caption: the case line, the judges and the jury demand. */
function boxedRightColumn(context: DocxContext, values: Values): string[] {
  const judges = judgeLines(values);
  const jury = values.juryDemand.value.trim().toLowerCase() === "yes";
  return [caseLine(context, values), ...(judges.length > 0 ? ["", ...judges] : []), ...(jury ? ["", viewTexts.juryDemanded] : [])];
}

const noBorder = { style: BorderStyle.NONE, size: 0, color: "auto" };
const noBorders = { top: noBorder, bottom: noBorder, left: noBorder, right: noBorder };

function boxedCaption(context: DocxContext, values: Values): FileChild[] {
  const parties = partyLines(values);
  const right = boxedRightColumn(context, values);
  const middle = Array.from({ length: Math.max(parties.length, right.length) }, () => ")");
  const width = textWidth(context.format);
  const columns = [Math.round(width * 0.55), 360];
  columns.push(width - columns[0]! - columns[1]!);
  const cell = (lines: string[], index: number) =>
    new TableCell({
      width: { size: columns[index]!, type: WidthType.DXA },
      borders: noBorders,
      children: (lines.length > 0 ? lines : [""]).map((line) => plainLine(context, line)),
    });
  return [
    new Table({
      layout: TableLayoutType.FIXED,
      width: { size: width, type: WidthType.DXA },
      columnWidths: columns,
      borders: { ...noBorders, insideHorizontal: noBorder, insideVertical: noBorder },
      rows: [new TableRow({ children: [parties, middle, right].map(cell) })],
    }),
    emptyLine(context),
  ];
}

function stackedCaption(context: DocxContext, values: Values): FileChild[] {
  const lines = [caseLine(context, values), ...judgeLines(values), "", ...partyLines(values)];
  const spacing = context.format.pleadingPaper ? bodySpacing(context.format) : { before: 120, after: 240 };
  return [
    ...lines.map((line) => plainLine(context, line)),
    new Paragraph({ spacing, border: { bottom: { style: BorderStyle.SINGLE, size: 6, color: "000000", space: 1 } } }),
  ];
}

/** The caption: the attorney block where the court wants it, the court, the case and parties, and the title. */
export const writeCaption: BlockWriter<CaptionNode> = (block, context) => {
  const values = captionValues(context.caseData, block.attrs?.overrides ?? {}, context.title);
  const centeredBold = (text: string) => plainLine(context, text, { alignment: AlignmentType.CENTER, bold: true });
  const children: FileChild[] = [];
  if (context.format.filerBlock) {
    const filer = linesOf(values.filer);
    children.push(...(filer.length > 0 ? filer : [viewTexts.filer]).map((line) => plainLine(context, line)), emptyLine(context));
  }
  const court = courtLines(values.court, context.format.courtHeading);
  children.push(...(court.length > 0 ? court : [`IN THE ${viewTexts.court}`]).map(centeredBold));
  if (!values.division.missing) children.push(centeredBold(values.division.value.trim().toUpperCase()));
  children.push(emptyLine(context));
  children.push(...(context.format.caption === "stacked" ? stackedCaption(context, values) : boxedCaption(context, values)));
  children.push(centeredBold(values.title.missing ? viewTexts.title : values.title.value.trim().toUpperCase()), emptyLine(context));
  return children;
};
