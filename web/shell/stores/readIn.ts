import { createStore } from "./store";

// Through these a section asks the case window to read in a pleading.

export const readInAvailable = createStore(false);
export const readInRequest = createStore<{ evidenceId: string; title: string } | null>(null);

export function requestReadIn(evidenceId: string, title: string): void {
  readInRequest.set({ evidenceId, title });
}

/** True when a section asked for the read-in dialog without a document, for the user to choose one. */
export const readInChooserRequest = createStore(false);

export function requestReadInChooser(): void {
  readInChooserRequest.set(true);
}

const pleadingTypes = new Set([
  "application/pdf",
  "application/msword",
  "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
]);

export const isPleadingFileType = (mimeType: string): boolean => pleadingTypes.has(mimeType);
