import type { EvidenceFields } from "../drive";
import { createStore } from "../stores/store";

// The upload queue's items: what each is and how far it has come, the
// store that holds a window's items and the one way to change an item.
// The queue adds and starts them; the transfers and the native progress
// events move them on.

export type UploadMode = "upload" | "drive" | "upload-later";
export type UploadState = "queued" | "hashing" | "sending" | "waiting" | "finishing" | "done" | "duplicate" | "failed";

export interface UploadItem {
  id: string;
  mode: UploadMode;
  matterId: string;
  evidenceId?: string;
  file: string;
  name: string;
  fields: EvidenceFields;
  state: UploadState;
  sent: number;
  total: number;
  code?: string;
  error?: string;
}

export const uploadQueue = createStore<UploadItem[]>([]);

const activeStates: readonly UploadState[] = ["hashing", "sending", "waiting", "finishing"];
export const isActive = (item: UploadItem): boolean => activeStates.includes(item.state);
export const isUnfinished = (item: UploadItem): boolean => item.state === "queued" || isActive(item);
export const isFinished = (item: UploadItem): boolean => item.state === "done" || item.state === "duplicate";

export function updateUpload(id: string, change: Partial<UploadItem>): void {
  uploadQueue.set((items) => items.map((item) => (item.id === id ? { ...item, ...change } : item)));
}
