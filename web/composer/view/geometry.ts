import type { CourtFormat } from "../model/tree";

// The page on screen: sizes in CSS pixels at 96 per inch, the page count and
// the current page as estimates from the laid-out content, and the zoom
// steps. The court's own page breaks come from the Word export.

export const pixelsPerInch = 96;

export interface PageBox {
  widthPx: number;
  heightPx: number;
  topPx: number;
  bottomPx: number;
  leftPx: number;
  rightPx: number;
  /** The page height less the top and bottom margins. */
  usablePx: number;
}

export function pageBox(format: Pick<CourtFormat, "page" | "margins">): PageBox {
  const { page, margins } = format;
  const px = (inches: number) => inches * pixelsPerInch;
  return {
    widthPx: px(page.widthIn),
    heightPx: px(page.heightIn),
    topPx: px(margins.topIn),
    bottomPx: px(margins.bottomIn),
    leftPx: px(margins.leftIn),
    rightPx: px(margins.rightIn),
    usablePx: Math.max(1, px(page.heightIn - margins.topIn - margins.bottomIn)),
  };
}

/** How many pages the laid-out content fills: never fewer than one. */
export function pageCount(contentHeightPx: number, box: PageBox): number {
  return Math.max(1, Math.ceil((contentHeightPx - 2) / box.usablePx));
}

/**
 * The page under the point 30 % down the visible desk. `paperOffsetPx` is
 * how far that point lies below the paper's top edge on screen.
 */
export function currentPage(paperOffsetPx: number, zoom: number, box: PageBox, pages: number): number {
  const page = Math.floor((paperOffsetPx / zoom - box.topPx) / box.usablePx) + 1;
  return Math.min(pages, Math.max(1, page));
}

/** Where the dashed lines between pages are drawn, from the paper's top, with the number of the page that follows. */
export function pageSeparators(box: PageBox, pages: number): { topPx: number; page: number }[] {
  return Array.from({ length: Math.max(0, pages - 1) }, (_, k) => ({ topPx: box.topPx + (k + 1) * box.usablePx, page: k + 2 }));
}

/** The paper's least height for the page count. */
export const paperHeight = (box: PageBox, pages: number): number => box.topPx + box.bottomPx + pages * box.usablePx;

export const zoomLimits = { min: 0.5, max: 2, step: 0.1 } as const;

/** One zoom step in or out, rounded to one decimal and kept between 0.5 and 2. */
export function stepZoom(zoom: number, direction: 1 | -1): number {
  const next = Math.round((zoom + direction * zoomLimits.step) * 10) / 10;
  return Math.min(zoomLimits.max, Math.max(zoomLimits.min, next));
}

/** The quick look's zoom: the page fits the desk less 40 pixels, between 0.4 and 1. */
export function compactZoom(deskWidthPx: number, box: PageBox): number {
  return Math.min(1, Math.max(0.4, (deskWidthPx - 40) / box.widthPx));
}

export interface RulerTick {
  xPx: number;
  heightPx: number;
  /** The inch number drawn at a whole inch, except at 0 and at the right edge. */
  label: string | null;
}

/** A tick every eighth of an inch across the page width, at zoom 1. */
export function rulerTicks(widthIn: number): RulerTick[] {
  const eighths = Math.floor(widthIn * 8 + 1e-9);
  return Array.from({ length: eighths + 1 }, (_, i) => {
    const whole = i % 8 === 0;
    const inch = i / 8;
    const height = whole ? 9 : i % 4 === 0 ? 6 : i % 2 === 0 ? 4 : 2;
    const label = whole && inch !== 0 && Math.abs(inch - widthIn) > 1e-9 ? String(inch) : null;
    return { xPx: (i * pixelsPerInch) / 8, heightPx: height, label };
  });
}

/** The paper's typeface: the format's family, then the usual serif stand-ins. */
export const paperFont = (family: string): string => `"${family}", "Times New Roman", Tinos, "Liberation Serif", serif`;

/**
 * How many numbered lines a page has: pleading paper's own count, else for a
 * format that numbers its lines as many body lines as fit; null without numbers.
 */
export function numberedLinesPerPage(format: Pick<CourtFormat, "pleadingPaper" | "lineNumbers" | "font" | "bodySpacing">, box: PageBox): number | null {
  if (format.pleadingPaper) return format.pleadingPaper.linesPerPage;
  if (!format.lineNumbers) return null;
  const linePx = ((format.font.sizePt * pixelsPerInch) / 72) * format.bodySpacing * 1.15;
  return Math.max(1, Math.floor(box.usablePx / linePx));
}

/** Pleading paper: the line numbers 1 … n of one page, evenly down its text area, as offsets from the page's top margin. */
export function pleadingLines(box: PageBox, linesPerPage: number): { number: number; offsetPx: number }[] {
  const pitch = box.usablePx / linesPerPage;
  return Array.from({ length: linesPerPage }, (_, i) => ({ number: i + 1, offsetPx: i * pitch }));
}
