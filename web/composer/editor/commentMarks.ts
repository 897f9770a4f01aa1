import { Extension } from "@tiptap/core";
import type { Node as PmNode } from "@tiptap/pm/model";
import { type EditorState, Plugin, PluginKey } from "@tiptap/pm/state";
import { Decoration, DecorationSet } from "@tiptap/pm/view";
import { editorTexts } from "./texts";

// Open comment threads shown in the text: the quoted stretch highlighted,
// or a pin at the start of the paragraph when the quote is no longer there.

export interface CommentThreadMark {
  id: string;
  blockId: string | null;
  quote: string | null;
  focused: boolean;
}

export interface CommentMarksOptions {
  onOpen: (threadId: string) => void;
}

export const commentKey = new PluginKey<CommentThreadMark[]>("commentMarks");

/** Document positions of the first occurrence of the quote in the block's text nodes, joined. */
function quoteRange(block: PmNode, start: number, quote: string): { from: number; to: number } | null {
  const pieces: { text: string; pos: number }[] = [];
  block.descendants((node, pos) => {
    if (node.isText) pieces.push({ text: node.text ?? "", pos: start + pos });
    return true;
  });
  const joined = pieces.map((piece) => piece.text).join("");
  const at = quote ? joined.indexOf(quote) : -1;
  if (at < 0) return null;
  const position = (offset: number, end: boolean) => {
    let seen = 0;
    for (const piece of pieces) {
      const inside = end ? offset <= seen + piece.text.length : offset < seen + piece.text.length;
      if (inside) return piece.pos + offset - seen;
      seen += piece.text.length;
    }
    return start + block.content.size;
  };
  return { from: position(at, false), to: position(at + quote.length, true) };
}

function pin(threadId: string): HTMLElement {
  const element = document.createElement("span");
  element.className = "composer-comment-pin";
  element.title = editorTexts.commentPin;
  element.setAttribute("data-comment", threadId);
  return element;
}

export function commentDecorations(doc: PmNode, threads: readonly CommentThreadMark[]): DecorationSet {
  const decorations: Decoration[] = [];
  doc.forEach((block, offset) => {
    const id = block.attrs.blockId as string | null | undefined;
    if (!id) return;
    for (const thread of threads.filter((each) => each.blockId === id)) {
      const range = thread.quote ? quoteRange(block, offset + 1, thread.quote) : null;
      if (range && range.to > range.from) {
        decorations.push(
          Decoration.inline(range.from, range.to, {
            class: thread.focused ? "composer-comment-hl is-focused" : "composer-comment-hl",
            "data-comment": thread.id,
          }),
        );
      } else {
        decorations.push(Decoration.widget(offset + 1, () => pin(thread.id), { key: `pin-${thread.id}`, side: -1 }));
      }
    }
  });
  return DecorationSet.create(doc, decorations);
}

declare module "@tiptap/core" {
  interface Commands<ReturnType> {
    commentMarks: { setCommentThreads: (threads: CommentThreadMark[]) => ReturnType };
  }
}

export const commentThreads = (state: EditorState): CommentThreadMark[] => commentKey.getState(state) ?? [];

export const CommentMarks = Extension.create<CommentMarksOptions>({
  name: "commentMarks",
  addOptions: () => ({ onOpen: () => undefined }),
  addCommands() {
    return {
      setCommentThreads:
        (threads) =>
        ({ tr, dispatch }) => {
          if (dispatch) tr.setMeta(commentKey, threads);
          return true;
        },
    };
  },
  addProseMirrorPlugins() {
    const { onOpen } = this.options;
    return [
      new Plugin<CommentThreadMark[]>({
        key: commentKey,
        state: {
          init: () => [],
          apply: (tr, value) => (tr.getMeta(commentKey) as CommentThreadMark[] | undefined) ?? value,
        },
        props: {
          decorations: (state) => commentDecorations(state.doc, commentThreads(state)),
          handleDOMEvents: {
            mousedown: (_view, event) => {
              const target = (event.target as HTMLElement | null)?.closest?.("[data-comment]");
              const id = target?.getAttribute("data-comment");
              if (!id) return false;
              onOpen(id);
              return false;
            },
          },
        },
      }),
    ];
  },
});
