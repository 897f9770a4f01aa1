import { useLayoutEffect, useRef, type RefObject } from "react";
import { tabStops } from "./tabStops";

// Where the keyboard's focus goes when a sheet, dialog or menu closes: back to the element that had it
// when the popup opened, or, when that element is gone (a deleted row's button), to the list or view it
// stood in. A popup notes where the focus was while it is first drawn, before a field inside it takes
// the focus, and gives it back once it has closed and the page has taken in what closed it. A popup
// opened from another popup (a menu's entry that opens a sheet) came from an element that goes with
// the first one; it goes back to where the first one came from.

/** The lists whose place a keyboard user keeps: the fallback inside a view whose element is gone. */
const listRoles = '[role="grid"], [role="listbox"], [role="tree"]';

/** The element that had the focus, and the elements around it, innermost first. */
export interface FocusOrigin {
  element: HTMLElement;
  around: Element[];
}

/** The popups that have closed, by their element, with where each came from. */
const closed = new WeakMap<Element, FocusOrigin | null>();

export function focusOrigin(doc: Document = document): FocusOrigin | null {
  const element = doc.activeElement;
  if (!(element instanceof HTMLElement) || element === doc.body) return null;
  const around: Element[] = [];
  for (let up = element.parentElement; up && up !== doc.body; up = up.parentElement) around.push(up);
  return { element, around };
}

/** Where an origin inside popups that have since closed leads: the origin of the outermost of them. */
function settle(origin: FocusOrigin | null): FocusOrigin | null {
  for (let at = origin; at; ) {
    const popup = [at.element, ...at.around].find((el) => closed.has(el));
    if (!popup) return at;
    at = closed.get(popup) ?? null;
  }
  return null;
}

const shown = (el: Element): el is HTMLElement => el instanceof HTMLElement && !el.closest("[hidden], [inert]");

/**
 * Focuses the origin's element when it is still in the page and shown, else the first list or control of
 * the nearest part still shown (a tab that a palette's choice hid leads to the view shown in its place).
 */
export function returnFocus(origin: FocusOrigin): void {
  const { element, around } = origin;
  if (element.isConnected && shown(element)) {
    element.focus({ preventScroll: true });
    return;
  }
  const still = around.find((el) => el.isConnected && shown(el));
  if (!still) return;
  const lists = [...(still.matches(listRoles) ? [still] : []), ...still.querySelectorAll(listRoles)].filter(shown);
  const target = lists[0] ?? tabStops(still)[0];
  target?.focus({ preventScroll: true });
}

/**
 * Gives the focus back to where it was when the popup in `popup` opened, once the popup closes, but only
 * when the focus is still in the popup or nowhere: an action that put the focus somewhere on purpose
 * (a new tab, a field) keeps it there.
 */
export function useFocusReturn(popup: RefObject<HTMLElement | null>): void {
  const origin = useRef<FocusOrigin | null | undefined>(undefined);
  // noted while the popup is first drawn: its own fields take the focus when they are put in the page
  if (origin.current === undefined) origin.current = focusOrigin();
  useLayoutEffect(() => {
    const box = popup.current;
    return () => {
      const from = settle(origin.current ?? null);
      if (box) closed.set(box, from);
      const active = document.activeElement;
      const stray = active === null || active === document.body || (box !== null && box.contains(active));
      if (!from || !stray) return;
      // once the page has taken in what closed the popup (a deleted row goes in the same update), unless
      // something drawn with it (a sheet that a menu's entry opened) took the focus meanwhile
      queueMicrotask(() => {
        if (document.activeElement === null || document.activeElement === document.body) returnFocus(from);
      });
    };
  }, [popup]);
}
