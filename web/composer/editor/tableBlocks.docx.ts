import { AlignmentType, LeaderType, LineRuleType, PageReference, Paragraph, type ParagraphChild, Tab, TabStopType, TextRun } from "docx";
import { authorityGroups } from "../citations/table";
import { citeBookmark, headingBookmark } from "../docx/contents";
import type { BlockWriter, DocxContext } from "../docx/state";
import { indentStep, singleLine, textWidth } from "../docx/units";
import { viewTexts } from "./nodeViews/texts";

const entryIndent = 360;

function tableTitle(context: DocxContext, title: string): Paragraph {
  return new Paragraph({
    alignment: AlignmentType.CENTER,
    spacing: { after: 240 },
    pageBreakBefore: !context.state.first,
    children: [new TextRun({ text: title, bold: true })],
  });
}

/** An entry: its text, a dot leader to the right edge and the page references. */
function entry(context: DocxContext, indent: { left: number; hanging?: number }, text: ParagraphChild[], pages: ParagraphChild[]) {
  return new Paragraph({
    spacing: { line: singleLine, lineRule: LineRuleType.AUTO, before: 0, after: 120 },
    indent: { ...indent, right: indentStep },
    tabStops: [{ type: TabStopType.RIGHT, position: textWidth(context.format), leader: LeaderType.DOT }],
    children: [...text, new TextRun({ children: [new Tab()] }), ...pages],
  });
}

/** The table of contents: each heading with the page its bookmark falls on. */
export const writeTableOfContents: BlockWriter = (_, context) => [
  tableTitle(context, viewTexts.contents),
  ...(context.state.tables?.contents ?? []).map((heading) =>
    entry(context, { left: (heading.level - 1) * entryIndent }, [new TextRun(heading.text)], [new PageReference(headingBookmark(heading.blockId))]),
  ),
];

/** The table of authorities: by group, each authority with the pages of all its cites. */
export const writeTableOfAuthorities: BlockWriter = (_, context) => {
  const entries = context.state.tables?.authorities ?? [];
  const paragraphs = [tableTitle(context, viewTexts.authorities)];
  for (const group of authorityGroups) {
    const members = entries.filter((each) => each.group === group.key);
    if (members.length === 0) continue;
    paragraphs.push(
      new Paragraph({ keepNext: true, spacing: { before: 120, after: 120 }, children: [new TextRun({ text: group.label, bold: true })] }),
    );
    for (const authority of members) {
      const name = authority.label.slice(0, authority.nameEnd);
      const rest = authority.label.slice(authority.nameEnd);
      const text = [...(name ? [new TextRun({ text: name, italics: true })] : []), ...(rest ? [new TextRun(rest)] : [])];
      const pages = authority.citeIds.flatMap((id, index) => [
        ...(index > 0 ? [new TextRun(",")] : []),
        new PageReference(citeBookmark(id)),
      ]);
      paragraphs.push(entry(context, { left: entryIndent, hanging: entryIndent }, text, pages));
    }
  }
  return paragraphs;
};
