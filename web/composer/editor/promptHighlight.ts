import { Extension } from "@tiptap/core";
import type { Node as PmNode } from "@tiptap/pm/model";
import { Plugin, PluginKey } from "@tiptap/pm/state";
import { Decoration, DecorationSet } from "@tiptap/pm/view";
import { prompt } from "../model/outline";
import type { ChangeRange } from "./changes";

export const promptKey = new PluginKey<DecorationSet>("promptHighlight");

/** The bracketed drafting prompts inside single text nodes. */
export function promptRanges(doc: PmNode): ChangeRange[] {
  const ranges: ChangeRange[] = [];
  doc.descendants((node, pos) => {
    if (!node.isText) return true;
    for (const match of (node.text ?? "").matchAll(new RegExp(prompt, "gu"))) {
      ranges.push({ from: pos + match.index, to: pos + match.index + match[0].length });
    }
    return false;
  });
  return ranges;
}

const decorate = (doc: PmNode) =>
  DecorationSet.create(
    doc,
    promptRanges(doc).map((range) => Decoration.inline(range.from, range.to, { class: "composer-prompt" })),
  );

/** Marks every "[…]" prompt left to fill in. */
export const PromptHighlight = Extension.create({
  name: "promptHighlight",
  addProseMirrorPlugins: () => [
    new Plugin<DecorationSet>({
      key: promptKey,
      state: {
        init: (_config, state) => decorate(state.doc),
        apply: (tr, value) => (tr.docChanged ? decorate(tr.doc) : value),
      },
      props: { decorations: (state) => promptKey.getState(state) },
    }),
  ],
});
