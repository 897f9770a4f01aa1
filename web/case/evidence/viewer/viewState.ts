import { zoomLimits } from "../texts";

// The viewer's zoom (percent) and page, each kept within its bounds.

export interface ViewState {
  zoom: number;
  page: number;
}

export const initialView: ViewState = { zoom: zoomLimits.start, page: 1 };

/** A page count that is missing or below one counts as one page. */
export const pagesOf = (pageCount: number | null | undefined): number => Math.max(1, pageCount ?? 1);

export function zoomBy(view: ViewState, steps: number): ViewState {
  const zoom = Math.min(zoomLimits.max, Math.max(zoomLimits.min, view.zoom + steps * zoomLimits.step));
  return { ...view, zoom };
}

export function goToPage(view: ViewState, page: number, pages: number): ViewState {
  return { ...view, page: Math.min(pages, Math.max(1, page)) };
}
