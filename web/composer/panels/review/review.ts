import { cut } from "../../../shell/kit/cut";
import type { CommentThread } from "../../data/panels";
import type { TrackedChange } from "../../editor/changes";
import { panelTexts } from "../texts";

// The Review panel's decisions: what a change card says, which threads show
// and in what order, and what a new comment quotes.

export const changeLine = (change: Pick<TrackedChange, "kind" | "text">): string =>
  change.kind === "insertion" ? panelTexts.review.added(cut(change.text, 90)) : panelTexts.review.deleted(cut(change.text, 90));

export const openThreads = (threads: readonly CommentThread[]): CommentThread[] => threads.filter((thread) => !thread.resolvedAt);

export type Which = "open" | "resolved";

/** The threads of the switch's side, the focused one first. */
export function shownThreads(threads: readonly CommentThread[], which: Which, focused: string | null): CommentThread[] {
  const side = threads.filter((thread) => (which === "open") === !thread.resolvedAt);
  const first = side.filter((thread) => thread.id === focused);
  return [...first, ...side.filter((thread) => thread.id !== focused)];
}

/** The quote of a new comment: the selected text trimmed and cut to 500 characters, or null when nothing is selected. */
export function commentQuote(selected: string): string | null {
  const trimmed = selected.trim();
  return trimmed ? [...trimmed].slice(0, 500).join("") : null;
}

/** What a thread card shows above its messages: the quote, "Paragraph" for a block without a quote, or nothing. */
export function threadHead(thread: Pick<CommentThread, "quote" | "blockId">): string | null {
  if (thread.quote) return panelTexts.quoted(cut(thread.quote, 120));
  return thread.blockId ? panelTexts.review.paragraph : null;
}
