import type { EditorState } from "@tiptap/pm/state";

// The paragraph styles of the toolbar's select and the block each stands for.

export const paragraphStyles = ["body", "numbered", "h1", "h2", "h3", "quote"] as const;
export type ParagraphStyle = (typeof paragraphStyles)[number];

/** The style of the block at the cursor: heading level first, then block quote, then numbered, else body. */
export function styleAt(state: EditorState): ParagraphStyle {
  const { $from } = state.selection;
  const block = $from.parent;
  if (block.type.name === "heading") return `h${Number(block.attrs.level) || 1}` as ParagraphStyle;
  for (let depth = $from.depth; depth > 0; depth -= 1) {
    if ($from.node(depth).type.name === "blockquote") return "quote";
  }
  return block.attrs.numbered === true ? "numbered" : "body";
}
