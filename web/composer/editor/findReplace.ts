import { Extension } from "@tiptap/core";
import type { Node as PmNode } from "@tiptap/pm/model";
import { type EditorState, Plugin, PluginKey, TextSelection } from "@tiptap/pm/state";
import { Decoration, DecorationSet } from "@tiptap/pm/view";
import type { ChangeRange } from "./changes";

// Find and replace over the document's text nodes.

export interface FindState {
  term: string;
  matches: ChangeRange[];
  current: number;
}

export const findKey = new PluginKey<FindState>("findReplace");

const escapeRegExp = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

/**
 * Case-insensitive matches of the term, left to right and not overlapping,
 * each inside one text node: a match never crosses a change of formatting, a
 * citation or a line break. Text struck through as a tracked deletion is not
 * searched: it is no longer part of the document's wording, and a replace
 * under tracking would otherwise find its own struck-through original again.
 */
export function findMatches(doc: PmNode, term: string): ChangeRange[] {
  if (term === "") return [];
  const pattern = new RegExp(escapeRegExp(term), "giu");
  const matches: ChangeRange[] = [];
  doc.descendants((node, pos) => {
    if (!node.isText) return true;
    if (node.marks.some((mark) => mark.type.name === "deletion")) return false;
    for (const match of (node.text ?? "").matchAll(pattern)) {
      matches.push({ from: pos + match.index, to: pos + match.index + match[0].length });
    }
    return false;
  });
  return matches;
}

/** The match after (or before) the current one, wrapping at either end; -1 when there is none. */
export function nextMatch(current: number, count: number, backwards: boolean): number {
  if (count === 0) return -1;
  if (backwards) return current <= 0 ? count - 1 : current - 1;
  return (current + 1) % count;
}

const clampCurrent = (current: number, count: number) => (count === 0 ? -1 : Math.min(current, count - 1));

type FindMeta = { term: string } | { current: number };

export function findState(state: EditorState): FindState {
  return findKey.getState(state) ?? { term: "", matches: [], current: -1 };
}

declare module "@tiptap/core" {
  interface Commands<ReturnType> {
    findReplace: {
      setSearch: (term: string) => ReturnType;
      findNext: (backwards?: boolean) => ReturnType;
      replaceCurrent: (text: string) => ReturnType;
      replaceAll: (text: string) => ReturnType;
    };
  }
}

export const FindReplace = Extension.create({
  name: "findReplace",
  addCommands() {
    return {
      setSearch:
        (term) =>
        ({ tr, dispatch }) => {
          if (dispatch) tr.setMeta(findKey, { term } satisfies FindMeta);
          return true;
        },
      findNext:
        (backwards = false) =>
        ({ state, tr, dispatch }) => {
          const { matches, current } = findState(state);
          const next = nextMatch(current, matches.length, backwards);
          const match = matches[next];
          if (!match) return false;
          if (dispatch) {
            tr.setMeta(findKey, { current: next } satisfies FindMeta);
            tr.setSelection(TextSelection.create(tr.doc, match.from, match.to)).scrollIntoView();
          }
          return true;
        },
      replaceCurrent:
        (text) =>
        ({ state, tr, dispatch }) => {
          const { matches, current } = findState(state);
          const match = matches[current];
          if (!match) return false;
          if (dispatch) {
            if (text === "") tr.delete(match.from, match.to);
            else tr.insertText(text, match.from, match.to);
            tr.setMeta(findKey, { current: current - 1 } satisfies FindMeta);
          }
          return true;
        },
      replaceAll:
        (text) =>
        ({ state, tr, dispatch }) => {
          const { matches } = findState(state);
          if (matches.length === 0) return false;
          if (dispatch) {
            for (const match of [...matches].reverse()) {
              if (text === "") tr.delete(match.from, match.to);
              else tr.insertText(text, match.from, match.to);
            }
            tr.setMeta(findKey, { current: -1 } satisfies FindMeta);
          }
          return true;
        },
    };
  },
  addProseMirrorPlugins() {
    return [
      new Plugin<FindState>({
        key: findKey,
        state: {
          init: () => ({ term: "", matches: [], current: -1 }),
          apply: (tr, value, _old, state) => {
            const meta = tr.getMeta(findKey) as FindMeta | undefined;
            if (meta && "term" in meta) return { term: meta.term, matches: findMatches(state.doc, meta.term), current: -1 };
            const current = meta && "current" in meta ? meta.current : value.current;
            if (!tr.docChanged) return current === value.current ? value : { ...value, current };
            const matches = findMatches(state.doc, value.term);
            return { term: value.term, matches, current: clampCurrent(current, matches.length) };
          },
        },
        props: {
          decorations: (state) => {
            const { matches, current } = findState(state);
            if (matches.length === 0) return null;
            return DecorationSet.create(
              state.doc,
              matches.map((match, index) =>
                Decoration.inline(match.from, match.to, {
                  class: index === current ? "composer-match composer-match-current" : "composer-match",
                }),
              ),
            );
          },
        },
      }),
    ];
  },
});
