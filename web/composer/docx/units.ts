import { LineRuleType } from "docx";
import type { CourtFormat } from "../model/tree";

// Word measures in twips: 1,440 to the inch, 20 to the point. Type sizes go to
// the writer in half-points.

export const twipsPerInch = 1440;
export const indentStep = 720;
/** A line of numbered pleading paper: exactly 24 points. */
export const pleadingLine = 480;
/** Single spacing, in the writer's 240ths of a line. */
export const singleLine = 240;
export const signatureIndent = 4320;
/** Line numbers stand 0.3 inch (rounded) from the text. */
export const lineNumberDistance = 432;

export const inches = (value: number): number => Math.round(value * twipsPerInch);
export const halfPoints = (points: number): number => Math.round(points * 2);

export interface Spacing {
  line: number;
  lineRule: (typeof LineRuleType)["EXACT" | "AUTO"];
  before?: number;
  after?: number;
}

const pleading: Spacing = { line: pleadingLine, lineRule: LineRuleType.EXACT, before: 0, after: 0 };

/** The spacing of body text; single spacing where asked (quotes, lists, tables, plain lines). */
export function bodySpacing(format: CourtFormat, single = false): Spacing {
  if (format.pleadingPaper) return pleading;
  const line = single ? singleLine : Math.round(singleLine * format.bodySpacing);
  return { line, lineRule: LineRuleType.AUTO, after: 0 };
}

/** Headings keep to the pleading lines; elsewhere they stand apart from the text. */
export function headingSpacing(format: CourtFormat): Spacing {
  if (format.pleadingPaper) return pleading;
  return { line: singleLine, lineRule: LineRuleType.AUTO, before: 240, after: 120 };
}

export interface Margins {
  top: number;
  right: number;
  bottom: number;
  left: number;
}

/**
 * The page margins. On pleading paper the bottom margin grows so that no more
 * than the format's number of exact lines fit below the top margin.
 */
export function pageMargins(format: CourtFormat): Margins {
  const { topIn, rightIn, bottomIn, leftIn } = format.margins;
  const top = inches(topIn);
  let bottom = inches(bottomIn);
  if (format.pleadingPaper) {
    bottom = Math.max(bottom, inches(format.page.heightIn) - top - format.pleadingPaper.linesPerPage * pleadingLine);
  }
  return { top, right: inches(rightIn), bottom, left: inches(leftIn) };
}

/** The width of the text area: the page less the side margins. */
export function textWidth(format: CourtFormat): number {
  return Math.round((format.page.widthIn - format.margins.leftIn - format.margins.rightIn) * twipsPerInch);
}
