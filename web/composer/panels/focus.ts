import { createStore, useStore } from "../../shell/stores/store";

// The comment thread a document's Review panel focuses, set when a highlight
// or pin in the text is pressed. Kept per document for the page's life.

const focused = createStore<Readonly<Record<string, string | null>>>({});

export function focusComment(documentId: string, threadId: string | null): void {
  focused.set((all) => ({ ...all, [documentId]: threadId }));
}

export function useFocusedComment(documentId: string): string | null {
  return useStore(focused)[documentId] ?? null;
}

/** What pressing a comment highlight or pin in the text does: the Review panel opens on that thread. */
export function openCommentThread(documentId: string, threadId: string, openPanel: (keys: readonly string[]) => void): void {
  focusComment(documentId, threadId);
  openPanel(["comments", "review"]);
}
