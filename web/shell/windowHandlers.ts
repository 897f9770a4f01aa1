import { startDragging } from "./commands";
import { isDesktop } from "./desktop";

// Window-wide handlers every page installs once: no browser context menu
// outside text fields and selectable text, how the focus last moved (for the
// stylesheet's focus rings), and moving the window by the custom title bars
// (elements marked `data-drag-region`) in the shell.

const interactive = "button, a, input, textarea, select, [role=button], [role=tab], [role=menuitem], [role=option]";

/**
 * Marks the root with data-focus-by="keyboard" while the focus is where a key sent it (Tab, or a key
 * whose action moved it), and takes the mark away when a pointer presses: the stylesheet draws focus
 * rings only under the mark, so a click, or a field focused as a window opens, shows none.
 */
export function followFocusSource(root: HTMLElement, target: Window): void {
  let byKey = false;
  target.addEventListener("keydown", () => (byKey = true), true);
  target.addEventListener(
    "pointerdown",
    () => {
      byKey = false;
      delete root.dataset.focusBy;
    },
    true,
  );
  target.addEventListener(
    "focusin",
    () => {
      if (byKey) root.dataset.focusBy = "keyboard";
      else delete root.dataset.focusBy;
    },
    true,
  );
}

/** True when the browser's own context menu may open for a press on this target. */
export const keepsContextMenu = (target: EventTarget | null): boolean =>
  target instanceof Element && target.closest("input, textarea, .selectable") !== null;

/** True when a press on this target moves the window: inside a drag region, not on a control. */
export const startsDrag = (target: EventTarget | null): boolean =>
  target instanceof Element && target.closest("[data-drag-region]") !== null && target.closest(interactive) === null;

export function installWindowHandlers(): void {
  followFocusSource(document.documentElement, window);
  window.addEventListener("contextmenu", (event) => {
    if (!keepsContextMenu(event.target)) event.preventDefault();
  });
  if (!isDesktop) return;
  window.addEventListener("mousedown", (event) => {
    if (event.button === 0 && event.detail === 1 && startsDrag(event.target)) void startDragging().catch(() => {});
  });
}
