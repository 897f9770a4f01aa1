import { createStore } from "./store";

// Through these a section asks the case window to read in a pleading.

export const readInAvailable = createStore(false);
export const readInRequest = createStore<{ evidenceId: string; title: string } | null>(null);

export function requestReadIn(evidenceId: string, title: string): void {
  readInRequest.set({ evidenceId, title });
}

/** Counts the requests to open the read-in dialog without a document, so that the user chooses one. */
export const readInChooserRequests = createStore(0);

export function requestReadInChooser(): void {
  readInChooserRequests.set((n) => n + 1);
}

const pleadingTypes = new Set([
  "application/pdf",
  "application/msword",
  "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
]);

export const isPleadingFileType = (mimeType: string): boolean => pleadingTypes.has(mimeType);
