import {
  AlignmentType,
  type FileChild,
  Footer,
  type ISectionOptions,
  LineNumberRestartFormat,
  NumberFormat,
  PageNumber,
  Paragraph,
  TextRun,
} from "docx";
import type { CourtFormat } from "../model/tree";
import { inches, lineNumberDistance, pageMargins } from "./units";

/** Where a section stands: the only one, the front matter with the tables, or the body after them. */
export type SectionRole = "only" | "front" | "body";

/** The page-number format and start of a section: roman in the front matter, the body restarting at 1 after it. */
export function pageNumbering(role: SectionRole) {
  if (role === "front") return { formatType: NumberFormat.LOWER_ROMAN, start: 1 };
  if (role === "body") return { formatType: NumberFormat.DECIMAL, start: 1 };
  return { formatType: NumberFormat.DECIMAL };
}

/** Line numbers in the margin, every line, restarting on each page. */
export function lineNumbering(format: CourtFormat) {
  if (!format.lineNumbers && !format.pleadingPaper) return undefined;
  return { countBy: 1, restart: LineNumberRestartFormat.NEW_PAGE, distance: lineNumberDistance };
}

function pageFooter(format: CourtFormat): Footer | undefined {
  if (format.pageNumbers === "none") return undefined;
  return new Footer({
    children: [
      new Paragraph({
        alignment: format.pageNumbers === "bottom-right" ? AlignmentType.RIGHT : AlignmentType.CENTER,
        suppressLineNumbers: true,
        children: [new TextRun({ children: [PageNumber.CURRENT] })],
      }),
    ],
  });
}

export function section(format: CourtFormat, role: SectionRole, children: FileChild[]): ISectionOptions {
  const footer = pageFooter(format);
  const lineNumbers = lineNumbering(format);
  return {
    properties: {
      page: {
        size: { width: inches(format.page.widthIn), height: inches(format.page.heightIn) },
        margin: pageMargins(format),
        pageNumbers: pageNumbering(role),
      },
      ...(lineNumbers ? { lineNumbers } : {}),
    },
    ...(footer ? { footers: { default: footer } } : {}),
    children,
  };
}
