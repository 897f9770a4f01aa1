import { useLayoutEffect, useRef, type MouseEvent, type RefObject } from "react";
import { useFocusReturn } from "./focusReturn";
import { tabStops } from "./tabStops";

// A modal popup (a sheet, or a dialog over a scrim) holds the keyboard's focus while it is open: it
// takes the focus as it opens, Tab from its last stop goes round to its first and Shift+Tab from its
// first to its last, a focus that lands behind its scrim or is lost with its control is brought back,
// and once it closes the focus goes back to where it came from. The popup's element takes tabIndex -1:
// a press on a part of it that takes no focus then leaves the focus in the popup, not on the body.

/** The modal popups open now, in the order they opened: only the last one, on top, steers the focus. */
const open: HTMLElement[] = [];

const inside = (box: HTMLElement, node: EventTarget | null): node is HTMLElement => node instanceof HTMLElement && box.contains(node);
const behind = (box: HTMLElement, node: EventTarget | null) => node instanceof Node && (box.compareDocumentPosition(node) & Node.DOCUMENT_POSITION_PRECEDING) !== 0;

/** Where Tab (or Shift+Tab, `back`) goes from the focus, or null when the browser's own step stays inside. */
function tabTarget(box: HTMLElement, focus: Element | null, back: boolean): HTMLElement | null {
  const stops = tabStops(box);
  const wrap = (back ? stops.at(-1) : stops[0]) ?? box;
  if (!inside(box, focus)) return wrap;
  const way = back ? Node.DOCUMENT_POSITION_PRECEDING : Node.DOCUMENT_POSITION_FOLLOWING;
  return stops.some((stop) => stop !== focus && (focus.compareDocumentPosition(stop) & way) !== 0) ? null : wrap;
}

/**
 * Makes the popup in `box` modal for the keyboard while it is drawn. As it opens the focus goes to
 * `first` (the popup's element when it gives none), unless an element inside took it already.
 */
export function useModalFocus(box: RefObject<HTMLElement | null>, first?: (box: HTMLElement) => HTMLElement | undefined): void {
  useFocusReturn(box);
  const firstRef = useRef(first);
  firstRef.current = first;
  useLayoutEffect(() => {
    const popup = box.current;
    if (!popup) return;
    open.push(popup);
    let last: HTMLElement | null = inside(popup, document.activeElement) ? document.activeElement : null;
    const onTab = (event: KeyboardEvent) => {
      // WebKitGTK names Shift+Tab's key (ISO_Left_Tab) "Unidentified": the physical key tells it
      const tab = event.key === "Tab" || event.code === "Tab";
      if (!tab || event.defaultPrevented || event.altKey || event.ctrlKey || event.metaKey || open.at(-1) !== popup) return;
      const target = tabTarget(popup, document.activeElement, event.shiftKey);
      if (!target) return;
      event.preventDefault();
      target.focus();
    };
    const onFocus = (event: FocusEvent) => {
      if (inside(popup, event.target)) last = event.target;
      else if (open.at(-1) === popup && behind(popup, event.target)) {
        last?.focus();
        if (!inside(popup, document.activeElement)) popup.focus();
      }
    };
    // A focused control that goes away (a step of the popup ends) or turns disabled leaves the focus on
    // the page's body; the popup takes it, so that the keys and a screen reader stay with it.
    const lost = new MutationObserver(() => {
      const active = document.activeElement;
      if ((active === null || active === document.body) && open.at(-1) === popup) popup.focus();
    });
    document.addEventListener("keydown", onTab);
    document.addEventListener("focusin", onFocus);
    lost.observe(popup, { subtree: true, childList: true, attributeFilter: ["disabled", "hidden"] });
    if (!last) (firstRef.current?.(popup) ?? popup).focus();
    return () => {
      document.removeEventListener("keydown", onTab);
      document.removeEventListener("focusin", onFocus);
      lost.disconnect();
      open.splice(open.indexOf(popup), 1);
    };
  }, [box]);
}

/**
 * The press handler of a modal popup's scrim: a press on the scrim itself, not on the popup, calls
 * `close`, and moves no focus, so the focus that the popup gives back as it closes stays there.
 */
export const scrimPress = (close: () => void) => (event: MouseEvent) => {
  if (event.target !== event.currentTarget) return;
  event.preventDefault();
  close();
};
