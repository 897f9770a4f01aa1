import { type Attribute, type CommandProps, Node } from "@tiptap/core";

// The Composer's atoms hold data, not typed text: a block or inline node with
// no content, drawn by its node view, whose HTML form is one element marked
// by a data attribute of its own.

interface AtomSpec {
  name: string;
  tag: "div" | "span" | "sup";
  /** The data attribute that marks the element, for example "data-caption". */
  marker: string;
  inline: boolean;
  attributes: () => Record<string, Attribute>;
}

export function atomNode({ name, tag, marker, inline, attributes }: AtomSpec) {
  return Node.create({
    name,
    group: inline ? "inline" : "block",
    inline,
    atom: true,
    selectable: true,
    draggable: !inline,
    addAttributes: attributes,
    parseHTML: () => [{ tag: `${tag}[${marker}]` }],
    renderHTML: ({ HTMLAttributes }) => [tag, { ...HTMLAttributes, [marker]: "" }],
  });
}

/** The command that inserts a block of the type followed by an empty paragraph to write on. */
export const insertBlockWithParagraph =
  (type: string) =>
  () =>
  ({ commands }: CommandProps): boolean =>
    commands.insertContent([{ type }, { type: "paragraph" }]);
