import { Extension } from "@tiptap/core";

export const alignments = ["left", "center", "right", "justify"] as const;
export type Alignment = (typeof alignments)[number];

declare module "@tiptap/core" {
  interface Commands<ReturnType> {
    textAlign: { setTextAlign: (alignment: Alignment) => ReturnType };
  }
}

/** Alignment of headings and paragraphs, kept as the element's text-align style. */
export const TextAlign = Extension.create({
  name: "textAlign",
  addGlobalAttributes: () => [
    {
      types: ["heading", "paragraph"],
      attributes: {
        textAlign: {
          default: null,
          parseHTML: (element) => {
            const value = element.style.textAlign;
            return (alignments as readonly string[]).includes(value) ? value : null;
          },
          renderHTML: (attributes) => (attributes.textAlign ? { style: `text-align: ${attributes.textAlign}` } : {}),
        },
      },
    },
  ],
  addCommands() {
    return {
      setTextAlign:
        (alignment) =>
        ({ commands }) =>
          ["heading", "paragraph"].map((type) => commands.updateAttributes(type, { textAlign: alignment })).some(Boolean),
    };
  },
});
