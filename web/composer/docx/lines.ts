import { AlignmentType, Paragraph, TextRun } from "docx";
import type { DocxContext } from "./state";
import { bodySpacing } from "./units";

export type Alignment = (typeof AlignmentType)["LEFT" | "CENTER" | "RIGHT" | "JUSTIFIED"];

export interface PlainLineOptions {
  alignment?: Alignment;
  /** Left indent in twips. */
  indent?: number;
  bold?: boolean;
}

/** One line of generated text (a caption, a signature, a spacer) at single body spacing. */
export function plainLine(context: DocxContext, text: string, options: PlainLineOptions = {}): Paragraph {
  return new Paragraph({
    spacing: bodySpacing(context.format, true),
    ...(options.alignment ? { alignment: options.alignment } : {}),
    ...(options.indent ? { indent: { left: options.indent } } : {}),
    children: text === "" ? [] : [new TextRun({ text, ...(options.bold ? { bold: true } : {}) })],
  });
}

export const emptyLine = (context: DocxContext): Paragraph => plainLine(context, "");

/** The Word alignment of a block's `textAlign`; left when it has none. */
export function alignmentOf(textAlign: string | null | undefined): Alignment {
  switch (textAlign) {
    case "center":
      return AlignmentType.CENTER;
    case "right":
      return AlignmentType.RIGHT;
    case "justify":
      return AlignmentType.JUSTIFIED;
    default:
      return AlignmentType.LEFT;
  }
}
