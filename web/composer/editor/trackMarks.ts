import { Mark } from "@tiptap/core";
import { textAttribute } from "./attrs";
import { editorTexts } from "./texts";

// The two marks of a tracked change. Neither grows when typing at its edge:
// text typed next to a suggestion is a change of its own.

export type ChangeKind = "insertion" | "deletion";

/** The hue (0-359) that an author's changes are drawn in: a 32-bit rolling hash of the id. */
export function trackHue(authorId: string): number {
  let hash = 0;
  for (let index = 0; index < authorId.length; index += 1) {
    hash = (Math.imul(hash, 31) + authorId.charCodeAt(index)) >>> 0;
  }
  return hash % 360;
}

/** The author's colour of a change; on a dark page the same hue, lighter, so the text stays readable. */
export function changeColour(kind: ChangeKind, authorId: string): string {
  const hue = trackHue(authorId);
  return kind === "insertion"
    ? `light-dark(hsl(${hue}, 65%, 32%), hsl(${hue}, 65%, 72%))`
    : `light-dark(hsl(${hue}, 55%, 40%), hsl(${hue}, 55%, 68%))`;
}

/** "Inserted by …" or "Deleted by …", with the assistant named when it drafted the text. */
export function changeTitle(kind: ChangeKind, author: string | null, origin: string | null): string {
  const name = author || "someone";
  const title = kind === "insertion" ? editorTexts.insertedBy(name) : editorTexts.deletedBy(name);
  return origin === "AI" ? title + editorTexts.draftedByAssistant : title;
}

function changeMark(kind: ChangeKind, tag: "ins" | "del", className: string) {
  return Mark.create({
    name: kind,
    inclusive: false,
    excludes: "",
    addAttributes: () => ({
      authorId: textAttribute("authorId", "data-author-id"),
      author: textAttribute("author", "data-author"),
      at: textAttribute("at", "data-at"),
      origin: textAttribute("origin", "data-origin"),
    }),
    // Ahead of the strike and underline rules, which also read "del" and "ins".
    parseHTML: () => [{ tag: `${tag}.${className}`, priority: 100 }],
    renderHTML: ({ HTMLAttributes, mark }) => {
      const attrs = mark.attrs as { authorId: string | null; author: string | null; origin: string | null };
      return [
        tag,
        {
          ...HTMLAttributes,
          class: className,
          title: changeTitle(kind, attrs.author, attrs.origin),
          style: `color: ${changeColour(kind, attrs.authorId ?? "")}`,
        },
        0,
      ];
    },
  });
}

export const Insertion = changeMark("insertion", "ins", "composer-ins");
export const Deletion = changeMark("deletion", "del", "composer-del");
