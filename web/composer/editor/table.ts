import { type CommandProps, Node } from "@tiptap/core";
import type { Command as PmCommand } from "@tiptap/pm/state";
import {
  addColumnAfter,
  addRowAfter,
  deleteRow,
  deleteTable,
  goToNextCell,
  isInTable,
  tableEditing,
} from "@tiptap/pm/tables";

// Tables with header rows; columns keep the widths the page gives them (no resizing).

// The part each node plays for the table editing plug-in.
const tableRoles: Readonly<Record<string, string>> = {
  table: "table",
  tableRow: "row",
  tableCell: "cell",
  tableHeader: "header_cell",
};

const cellSpan = (element: HTMLElement, name: string) => Number(element.getAttribute(name)) || 1;

function cellNode(name: "tableCell" | "tableHeader", tag: "td" | "th") {
  return Node.create({
    name,
    content: "block+",
    isolating: true,
    addAttributes: () => ({
      colwidth: { default: null, renderHTML: () => ({}) },
      colspan: { default: 1, parseHTML: (element) => cellSpan(element, "colspan") },
      rowspan: { default: 1, parseHTML: (element) => cellSpan(element, "rowspan") },
    }),
    parseHTML: () => [{ tag }],
    renderHTML: ({ HTMLAttributes }) => [tag, HTMLAttributes, 0],
  });
}

export const TableCell = cellNode("tableCell", "td");
export const TableHeader = cellNode("tableHeader", "th");

export const TableRow = Node.create({
  name: "tableRow",
  content: "(tableCell | tableHeader)*",
  parseHTML: () => [{ tag: "tr" }],
  renderHTML: ({ HTMLAttributes }) => ["tr", HTMLAttributes, 0],
});

declare module "@tiptap/core" {
  interface Commands<ReturnType> {
    table: {
      /** A table of the given size whose first row is a header row. */
      insertTable: (rows: number, columns: number) => ReturnType;
      addRowAfter: () => ReturnType;
      addColumnAfter: () => ReturnType;
      deleteRow: () => ReturnType;
      deleteTable: () => ReturnType;
    };
  }
}

/** A table editing command of the plug-in as an editor command. */
const editing =
  (command: PmCommand) =>
  () =>
  ({ state, dispatch }: CommandProps): boolean =>
    command(state, dispatch);

const cells = (type: "tableCell" | "tableHeader", columns: number) =>
  Array.from({ length: columns }, () => ({ type, content: [{ type: "paragraph" }] }));

export const Table = Node.create({
  name: "table",
  group: "block",
  content: "tableRow+",
  isolating: true,
  parseHTML: () => [{ tag: "table" }],
  renderHTML: ({ HTMLAttributes }) => ["table", HTMLAttributes, ["tbody", 0]],
  addExtensions: () => [TableRow, TableHeader, TableCell],
  addCommands() {
    return {
      insertTable:
        (rows, columns) =>
        ({ commands }) =>
          commands.insertContent([
            {
              type: this.name,
              content: Array.from({ length: rows }, (_, row) => ({
                type: "tableRow",
                content: cells(row === 0 ? "tableHeader" : "tableCell", columns),
              })),
            },
            { type: "paragraph" },
          ]),
      addRowAfter: editing(addRowAfter),
      addColumnAfter: editing(addColumnAfter),
      deleteRow: editing(deleteRow),
      deleteTable: editing(deleteTable),
    };
  },
  addKeyboardShortcuts() {
    return {
      Tab: () => isInTable(this.editor.state) && goToNextCell(1)(this.editor.state, this.editor.view.dispatch),
      "Shift-Tab": () => isInTable(this.editor.state) && goToNextCell(-1)(this.editor.state, this.editor.view.dispatch),
    };
  },
  extendNodeSchema: (extension) => (tableRoles[extension.name] ? { tableRole: tableRoles[extension.name] } : {}),
  addProseMirrorPlugins: () => [tableEditing()],
});

export { isInTable };
