import { Extension } from "@tiptap/core";
import { Plugin, PluginKey } from "@tiptap/pm/state";
import { newBlockId } from "../model/ids";
import { blockKinds } from "../model/tree";
import { textAttribute } from "./attrs";

export const blockIdsKey = new PluginKey("blockIds");

/**
 * Every top-level block carries an id of its own: after a change, a block
 * without one, or with the id of an earlier block (a split, a paste, a
 * duplicate), gets a fresh id. The first holder keeps its id.
 */
export const BlockIds = Extension.create({
  name: "blockIds",
  addGlobalAttributes: () => [{ types: [...blockKinds], attributes: { blockId: textAttribute("blockId") } }],
  addProseMirrorPlugins() {
    return [
      new Plugin({
        key: blockIdsKey,
        appendTransaction: (transactions, _old, state) => {
          if (!transactions.some((tr) => tr.docChanged)) return null;
          const tr = state.tr;
          const seen = new Set<string>();
          state.doc.forEach((block, offset) => {
            if (!("blockId" in block.attrs)) return;
            const id = block.attrs.blockId as string | null;
            if (id && !seen.has(id)) {
              seen.add(id);
              return;
            }
            const fresh = newBlockId();
            seen.add(fresh);
            tr.setNodeAttribute(offset, "blockId", fresh);
          });
          if (!tr.docChanged) return null;
          return tr.setMeta("trackChanges$skip", true);
        },
      }),
    ];
  },
});
