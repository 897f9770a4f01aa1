import { atomNode, insertBlockWithParagraph } from "./atom";

declare module "@tiptap/core" {
  interface Commands<ReturnType> {
    tableOfContents: { insertTableOfContents: () => ReturnType };
    tableOfAuthorities: { insertTableOfAuthorities: () => ReturnType };
  }
}

function tableBlock(name: "tableOfContents" | "tableOfAuthorities", marker: string, command: string) {
  return atomNode({ name, tag: "div", marker, inline: false, attributes: () => ({}) }).extend({
    addCommands: () => ({ [command]: insertBlockWithParagraph(name) }),
  });
}

/** The table of contents, listing the headings after it. */
export const TableOfContents = tableBlock("tableOfContents", "data-toc", "insertTableOfContents");

/** The table of authorities, grouping the cited decisions. */
export const TableOfAuthorities = tableBlock("tableOfAuthorities", "data-toa", "insertTableOfAuthorities");
