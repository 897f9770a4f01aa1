import type { NotesSection } from "../../../api/witnesses";

// The outline and interview-notes editor's draft: pure edits of a list of
// sections, and what a save stores.

let serial = 0;

/** A new section's id: "n-", the time in base 36, "-" and a per-page counter. */
export const newSectionId = (): string => `n-${Date.now().toString(36)}-${++serial}`;

/** Headings trimmed ("Untitled" when empty), points trimmed, empty points dropped. */
export function normaliseSections(sections: readonly NotesSection[]): NotesSection[] {
  return sections.map((s) => ({
    id: s.id,
    heading: s.heading.trim() || "Untitled",
    items: s.items.map((item) => item.trim()).filter((item) => item !== ""),
  }));
}

export const sameSections = (a: readonly NotesSection[], b: readonly NotesSection[]): boolean => JSON.stringify(a) === JSON.stringify(b);

/** The list with the element at `from` moved one place by `step`; unchanged at the ends. */
export function moveAt<T>(list: readonly T[], from: number, step: -1 | 1): T[] {
  const to = from + step;
  if (from < 0 || to < 0 || to >= list.length) return [...list];
  const next = [...list];
  [next[from], next[to]] = [next[to]!, next[from]!];
  return next;
}

export const removeAt = <T>(list: readonly T[], at: number): T[] => list.filter((_, i) => i !== at);

export const insertAt = <T>(list: readonly T[], at: number, item: T): T[] => [...list.slice(0, at), item, ...list.slice(at)];
