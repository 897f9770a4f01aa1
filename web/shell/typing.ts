// Whether the focus is where the user types text: keys such as Space, and
// the undo and redo commands, then belong to the field.

const textInputTypes = new Set(["text", "search", "email", "url", "tel", "password", "number"]);

export function isTextEntry(el: Element | null): boolean {
  if (!(el instanceof HTMLElement)) return false;
  if (el.isContentEditable || el.tagName === "TEXTAREA") return true;
  return el.tagName === "INPUT" && textInputTypes.has((el as HTMLInputElement).type);
}
