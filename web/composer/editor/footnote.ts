import { atomNode } from "./atom";
import { dataAttributes, jsonAttribute } from "./attrs";
import { newBlockId } from "../model/ids";

// The attributes an evidence citation carries, in a cite and in an evidence footnote.
export const evidenceAttributes = () => ({
  ...dataAttributes({ id: null, evidenceId: null, pinCite: null, quote: null, origin: null }),
  page: jsonAttribute("page", null),
  snapshot: jsonAttribute("snapshot", null),
});

const FootnoteNode = atomNode({
  name: "footnote",
  tag: "sup",
  marker: "data-footnote",
  inline: true,
  attributes: () => ({ ...evidenceAttributes(), text: jsonAttribute("text", "") }),
});

declare module "@tiptap/core" {
  interface Commands<ReturnType> {
    footnote: { insertFootnote: () => ReturnType };
  }
}

/** A footnote: its own text, or a citation of evidence. */
export const Footnote = FootnoteNode.extend({
  addCommands() {
    return {
      insertFootnote:
        () =>
        ({ commands }) =>
          commands.insertContent({ type: this.name, attrs: { id: newBlockId(), text: "" } }),
    };
  },
  addKeyboardShortcuts() {
    return { "Mod-Alt-f": () => this.editor.commands.insertFootnote() };
  },
});
