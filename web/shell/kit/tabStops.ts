// The elements the Tab key stops at inside a part of the page, in the order it reaches them (the
// page uses no positive tabindex, so that is the order of the document).

const candidates = [
  "a[href]",
  "button",
  "input",
  "select",
  "textarea",
  "summary",
  "iframe",
  "audio[controls]",
  "video[controls]",
  "[tabindex]",
  '[contenteditable]:not([contenteditable="false"])',
].join(", ");

/** A radio button is a stop when it is its group's checked one, or the group's first while none is checked. */
function radioStop(radio: HTMLInputElement): boolean {
  if (radio.type !== "radio" || radio.name === "" || radio.checked) return true;
  const scope = radio.form ?? radio.ownerDocument;
  const group = [...scope.querySelectorAll<HTMLInputElement>('input[type="radio"]')].filter((r) => r.name === radio.name && r.form === radio.form);
  return !group.some((r) => r.checked) && group[0] === radio;
}

/** Whether Tab can reach the element: it takes the focus from the keyboard, is enabled, and is drawn. */
export function isTabStop(element: Element): element is HTMLElement {
  if (!(element instanceof HTMLElement) || element.tabIndex < 0 || element.matches(":disabled")) return false;
  if (element.closest("[hidden], [inert]") || element.getClientRects().length === 0) return false;
  if (getComputedStyle(element).visibility === "hidden") return false;
  return !(element instanceof HTMLInputElement) || (element.type !== "hidden" && radioStop(element));
}

/** The tab stops inside `root` (and `root` itself when it is one), in order. */
export const tabStops = (root: Element): HTMLElement[] => [...(root.matches(candidates) ? [root] : []), ...root.querySelectorAll(candidates)].filter(isTabStop);
