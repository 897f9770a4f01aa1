import { atomNode } from "./atom";

declare module "@tiptap/core" {
  interface Commands<ReturnType> {
    tableOfContents: { insertTableOfContents: () => ReturnType };
    tableOfAuthorities: { insertTableOfAuthorities: () => ReturnType };
  }
}

/** The table of contents, listing the headings after it. */
export const TableOfContents = atomNode({
  name: "tableOfContents",
  tag: "div",
  marker: "data-toc",
  inline: false,
  attributes: () => ({}),
}).extend({
  addCommands() {
    return {
      insertTableOfContents:
        () =>
        ({ commands }) =>
          commands.insertContent([{ type: this.name }, { type: "paragraph" }]),
    };
  },
});

/** The table of authorities, grouping the cited decisions. */
export const TableOfAuthorities = atomNode({
  name: "tableOfAuthorities",
  tag: "div",
  marker: "data-toa",
  inline: false,
  attributes: () => ({}),
}).extend({
  addCommands() {
    return {
      insertTableOfAuthorities:
        () =>
        ({ commands }) =>
          commands.insertContent([{ type: this.name }, { type: "paragraph" }]),
    };
  },
});
