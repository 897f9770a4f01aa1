import { Extension } from "@tiptap/core";
import type { EditorState } from "@tiptap/pm/state";

// A paragraph of a filing may be numbered (the court's running paragraph
// numbers) and indented by up to four steps.

export const maxIndent = 4;

declare module "@tiptap/core" {
  interface Commands<ReturnType> {
    legalParagraph: {
      toggleNumbered: () => ReturnType;
      /** Moves the paragraph's indent by the step, kept within 0 to 4; false outside a top-level paragraph. */
      indentParagraph: (step: 1 | -1) => ReturnType;
    };
  }
}

/** The top-level paragraph at the cursor and its position, or null when the cursor is elsewhere (a list, a quote, a table). */
export function topLevelParagraph(state: EditorState): { pos: number; indent: number } | null {
  const { $from } = state.selection;
  if ($from.depth !== 1 || $from.parent.type.name !== "paragraph") return null;
  return { pos: $from.before(1), indent: Number($from.parent.attrs.indent) || 0 };
}

export const LegalParagraph = Extension.create({
  name: "legalParagraph",
  addGlobalAttributes: () => [
    {
      types: ["paragraph"],
      attributes: {
        numbered: {
          default: false,
          parseHTML: (element) => element.getAttribute("data-numbered") === "true",
          renderHTML: (attributes) => (attributes.numbered ? { "data-numbered": "true" } : {}),
        },
        indent: {
          default: 0,
          parseHTML: (element) => {
            const value = Number(element.getAttribute("data-indent"));
            return Number.isInteger(value) ? Math.min(maxIndent, Math.max(0, value)) : 0;
          },
          renderHTML: (attributes) => (attributes.indent ? { "data-indent": String(attributes.indent) } : {}),
        },
      },
    },
  ],
  addCommands() {
    return {
      toggleNumbered:
        () =>
        ({ state, chain }) => {
          const numbered = state.selection.$from.parent.type.name === "paragraph" && state.selection.$from.parent.attrs.numbered === true;
          return chain().setNode("paragraph").updateAttributes("paragraph", { numbered: !numbered }).run();
        },
      indentParagraph:
        (step) =>
        ({ state, tr, dispatch }) => {
          const paragraph = topLevelParagraph(state);
          if (!paragraph) return false;
          const indent = Math.min(maxIndent, Math.max(0, paragraph.indent + step));
          if (dispatch && indent !== paragraph.indent) tr.setNodeAttribute(paragraph.pos, "indent", indent);
          return true;
        },
    };
  },
  addKeyboardShortcuts() {
    return {
      Tab: () => this.editor.commands.indentParagraph(1),
      "Shift-Tab": () => this.editor.commands.indentParagraph(-1),
      "Mod-Alt-n": () => this.editor.commands.toggleNumbered(),
    };
  },
});
