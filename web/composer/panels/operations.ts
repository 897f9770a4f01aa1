import type { QueryClient } from "@tanstack/react-query";
import type { Exhibit, ExhibitStyle } from "../../api/composer";
import { performOperation } from "../../shell/stores/undo";
import {
  addComment,
  addExhibit,
  arrangeExhibits,
  deleteComment,
  describeExhibit,
  removeExhibit,
  resolveComment,
} from "../data/panels";
import { composerQueries } from "../data/queries";
import { panelTexts } from "./texts";

// The panels' changes on the service, each an undoable operation that
// refreshes the panels' queries of the matter afterwards (never the open
// document, whose text is the editor's).

export function panelOperations(matterId: string, docId: string, client: QueryClient) {
  const refresh = () => void client.invalidateQueries({ queryKey: composerQueries.panels(matterId) });
  const texts = panelTexts.operations;
  return {
    /** Adds a thread (or a reply with `parentId`); resolves to the new id, or null when it failed. */
    async comment(body: string, blockId: string | null, quote: string | null, parentId: string | null = null): Promise<string | null> {
      let id: string | null = null;
      const done = await performOperation({
        label: parentId ? texts.replied : texts.commented,
        run: async () => {
          id = (await addComment(matterId, docId, { body: body.trim(), blockId, quote, parentId })).id;
        },
        undo: () => (id ? deleteComment(matterId, docId, id) : Promise.resolve()),
        refresh,
      });
      return done ? id : null;
    },
    resolve(threadId: string, resolved: boolean): Promise<boolean> {
      return performOperation({
        label: resolved ? texts.resolved : texts.reopened,
        run: () => resolveComment(matterId, docId, threadId, resolved),
        undo: () => resolveComment(matterId, docId, threadId, !resolved),
        refresh,
      });
    },
    makeExhibit(evidenceId: string, code: string): Promise<boolean> {
      return performOperation({
        label: texts.madeExhibit(code),
        run: () => addExhibit(matterId, docId, evidenceId),
        undo: () => removeExhibit(matterId, docId, evidenceId),
        refresh,
      });
    },
    /** Removing puts the exhibit back in its place on undo: added again, then the old order. */
    removeExhibit(exhibit: Exhibit, order: readonly string[]): Promise<boolean> {
      return performOperation({
        label: texts.removedExhibit(exhibit.label),
        run: () => removeExhibit(matterId, docId, exhibit.evidenceId),
        undo: async () => {
          await addExhibit(matterId, docId, exhibit.evidenceId);
          await arrangeExhibits(matterId, docId, { order: [...order] });
        },
        refresh,
      });
    },
    move(code: string, direction: "up" | "down", order: readonly string[], moved: readonly string[]): Promise<boolean> {
      return performOperation({
        label: texts.moved(code, direction),
        run: () => arrangeExhibits(matterId, docId, { order: [...moved] }),
        undo: () => arrangeExhibits(matterId, docId, { order: [...order] }),
        refresh,
      });
    },
    style(style: ExhibitStyle, old: ExhibitStyle): Promise<boolean> {
      return performOperation({
        label: style === "letter" ? texts.lettered : texts.numbered,
        run: () => arrangeExhibits(matterId, docId, { style }),
        undo: () => arrangeExhibits(matterId, docId, { style: old }),
        refresh,
      });
    },
    describe(exhibit: Exhibit, description: string): Promise<boolean> {
      const next = description.trim() || null;
      return performOperation({
        label: texts.described(exhibit.label),
        run: () => describeExhibit(matterId, docId, exhibit.evidenceId, next),
        undo: () => describeExhibit(matterId, docId, exhibit.evidenceId, exhibit.description),
        refresh,
      });
    },
  };
}

export type PanelOperations = ReturnType<typeof panelOperations>;

/** The order after moving one exhibit a place up or down; the same order at the ends. */
export function movedOrder(order: readonly string[], evidenceId: string, direction: "up" | "down"): string[] {
  const at = order.indexOf(evidenceId);
  const to = direction === "up" ? at - 1 : at + 1;
  if (at < 0 || to < 0 || to >= order.length) return [...order];
  const next = [...order];
  [next[at], next[to]] = [next[to]!, next[at]!];
  return next;
}
