// A headless Composer editor for the editor's unit tests, with the signed-in
// user and the tracking flag under the test's control.
import type { Editor } from "@tiptap/core";
import { afterEach } from "vitest";
import type { ComposerTree } from "../model/tree";
import { createComposerEditor, editorTree } from "./editor";
import type { TrackUser } from "./trackChanges";

export interface TestEditor {
  editor: Editor;
  tracking: { on: boolean; user: TrackUser };
  tree: () => ComposerTree;
  /** Position just inside the start of the n-th top-level block's text. */
  start: (block?: number) => number;
  /** The text of the top-level blocks joined by "|", with tracked deletions in ~…~ and insertions in +…+. */
  marked: () => string;
}

// Editors made by a test are destroyed after it, so none of their timers outlives the test's document.
const made = new Set<Editor>();
afterEach(() => {
  for (const editor of made) editor.destroy();
  made.clear();
});

export function testEditor(content: ComposerTree, user: TrackUser = { id: "u1", name: "Uma" }): TestEditor {
  const tracking = { on: false, user };
  const editor = createComposerEditor({
    content,
    editable: true,
    // Plug-ins join the editor's state when it is mounted, so the test editor lives in a detached element.
    element: document.createElement("div"),
    enabled: () => tracking.on,
    user: () => tracking.user,
  });
  made.add(editor);
  const start = (block = 0) => {
    let pos = 0;
    for (let index = 0; index < block; index += 1) pos += editor.state.doc.child(index).nodeSize;
    return pos + 1;
  };
  const marked = () => {
    const blocks: string[] = [];
    editor.state.doc.forEach((block) => {
      let text = "";
      block.descendants((node) => {
        if (!node.isInline) return true;
        const piece = node.isText ? (node.text ?? "") : `<${node.type.name}>`;
        const names = node.marks.map((mark) => mark.type.name);
        if (names.includes("deletion")) text += `~${piece}~`;
        else if (names.includes("insertion")) text += `+${piece}+`;
        else text += piece;
        return false;
      });
      blocks.push(text.replace(/~~/g, "").replace(/\+\+/g, ""));
    });
    return blocks.join("|");
  };
  return { editor, tracking, tree: () => editorTree(editor), start, marked };
}
