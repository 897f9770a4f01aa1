import type { Editor } from "@tiptap/core";
import { useEffect, useState } from "react";
import { editorTree } from "../editor/editor";
import type { ComposerTree } from "../model/tree";

// The editor's tree as the outline, the word count and the citation forms
// read it: refreshed 300 ms after the last change, so typing never waits for them.

export const snapshotDelay = 300;

export function useTreeSnapshot(editor: Editor, initial: ComposerTree): ComposerTree {
  const [tree, setTree] = useState(initial);
  useEffect(() => {
    let timer: ReturnType<typeof setTimeout> | undefined;
    const refresh = () => {
      clearTimeout(timer);
      timer = setTimeout(() => !editor.isDestroyed && setTree(editorTree(editor)), snapshotDelay);
    };
    editor.on("update", refresh);
    return () => {
      clearTimeout(timer);
      editor.off("update", refresh);
    };
  }, [editor]);
  return tree;
}

/** The position just inside the top-level block at the ordinal, or null when there is none. */
export function blockPosition(editor: Editor, ordinal: number): number | null {
  const doc = editor.state.doc;
  if (ordinal < 0 || ordinal >= doc.childCount) return null;
  let pos = 0;
  for (let i = 0; i < ordinal; i++) pos += doc.child(i).nodeSize;
  return pos;
}
