import { Editor, type EditorOptions, type JSONContent } from "@tiptap/core";
import type { ComposerTree } from "../model/tree";
import { type ComposerExtensionOptions, composerExtensions } from "./extensions";

export interface ComposerEditorSetup extends Partial<ComposerExtensionOptions> {
  content: ComposerTree;
  editable: boolean;
  /** Where the editor is mounted; null keeps it off the page (tests, exports). */
  element?: HTMLElement | null;
  /** The id of the element that shows the document's title, which names the editor. */
  labelledBy?: string;
}

/** The options of a document's editor: its content, read only until the view unlocks it. */
export function composerEditorOptions(setup: ComposerEditorSetup): Partial<EditorOptions> {
  return {
    ...(setup.element !== undefined ? { element: setup.element } : {}),
    content: setup.content as JSONContent,
    editable: setup.editable,
    extensions: composerExtensions({
      enabled: setup.enabled ?? (() => false),
      user: setup.user ?? (() => ({ id: "", name: "" })),
      onOpen: setup.onOpen ?? (() => undefined),
      nodeViews: setup.nodeViews,
    }),
    editorProps: { attributes: { class: "composer-doc", spellcheck: "true", ...(setup.labelledBy ? { "aria-labelledby": setup.labelledBy } : {}) } },
  };
}

/** The editor of one document, created once with the document's content. */
export function createComposerEditor(setup: ComposerEditorSetup): Editor {
  return new Editor(composerEditorOptions({ ...setup, element: setup.element ?? null }));
}

/** The editor's document as the tree the Composer stores. */
export function editorTree(editor: Editor): ComposerTree {
  return editor.getJSON() as ComposerTree;
}
