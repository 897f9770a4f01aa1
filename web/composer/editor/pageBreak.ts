import { Node } from "@tiptap/core";
import { insertBlockWithParagraph } from "./atom";
import { editorTexts } from "./texts";

declare module "@tiptap/core" {
  interface Commands<ReturnType> {
    pageBreak: { insertPageBreak: () => ReturnType };
  }
}

/** A forced page break; on screen a labelled rule. */
export const PageBreak = Node.create({
  name: "pageBreak",
  group: "block",
  atom: true,
  selectable: true,
  parseHTML: () => [{ tag: "div[data-page-break]" }],
  renderHTML: ({ HTMLAttributes }) => [
    "div",
    { ...HTMLAttributes, "data-page-break": "", class: "composer-page-break", contenteditable: "false" },
    editorTexts.pageBreak,
  ],
  addCommands: () => ({ insertPageBreak: insertBlockWithParagraph("pageBreak") }),
  addKeyboardShortcuts() {
    return { "Mod-Enter": () => this.editor.commands.insertPageBreak() };
  },
});
