// Which key presses a container's key handler may take. A list, grid or palette listens for its
// keys on an element around its rows; a key pressed in a button, link or field inside it belongs to
// that control (Enter and Space press a button, a field's keys edit it), so the container leaves it.

// The roles whose elements act on their own keys. The items a container steers itself (option, row,
// gridcell, treeitem) are not among them.
const controlRoles = [
  "button",
  "link",
  "checkbox",
  "radio",
  "switch",
  "tab",
  "menuitem",
  "menuitemcheckbox",
  "menuitemradio",
  "textbox",
  "searchbox",
  "combobox",
  "slider",
  "spinbutton",
];

const controlSelector = [
  "button",
  "a[href]",
  'input:not([type="hidden"])',
  "select",
  "textarea",
  "summary",
  ...controlRoles.map((role) => `[role="${role}"]`),
].join(", ");

/** Whether the element is a control that acts on its own keys: a button, link, field, editable text or an element with such a role. */
export function isControl(element: Element | null): boolean {
  if (element === null) return false;
  // Text is editable where its nearest contenteditable ancestor (or itself) does not say "false".
  const editable = element.closest("[contenteditable]");
  return element.matches(controlSelector) || (editable !== null && editable.getAttribute("contenteditable") !== "false");
}

/** A key press as a handler sees it: where it was pressed, and the element (or window) whose handler runs. */
export interface KeyPress {
  target: EventTarget | null;
  currentTarget: EventTarget | null;
}

/**
 * Whether a key press that reached a container's handler belongs to a control of its own: a control
 * inside the container other than the container itself, or an element outside it whose press React
 * passed up through a portal. `steering` are fields whose keys the container does take, such as the
 * filter field above a list. A window's handler counts every element of the page as inside it.
 */
export function keyBelongsToControl(event: KeyPress, steering: readonly (Element | null)[] = []): boolean {
  const { target, currentTarget } = event;
  if (!(target instanceof Element) || target === currentTarget || steering.includes(target)) return false;
  if (currentTarget instanceof Node && !currentTarget.contains(target)) return true;
  return isControl(target);
}
