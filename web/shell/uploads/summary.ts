import { formatBytes } from "../kit/format";
import { isFinished, isUnfinished, type UploadItem } from "./items";

// What the status-bar button and its popover say about the queue.

export interface UploadSummary {
  label: string;
  /** Red alert: items failed and none is still running or waiting. */
  alert: boolean;
  /** Percentage of bytes done while items are unfinished, else null. */
  percent: number | null;
}

export function uploadSummary(items: readonly UploadItem[]): UploadSummary | null {
  if (items.length === 0) return null;
  const n = items.length;
  const unfinished = items.filter(isUnfinished).length;
  const failed = items.filter((i) => i.state === "failed").length;
  if (unfinished > 0) {
    const total = items.reduce((sum, i) => sum + i.total, 0);
    const done = items.reduce((sum, i) => sum + (isFinished(i) ? i.total : i.sent), 0);
    return { label: `Uploading ${n - unfinished + 1} of ${n}`, alert: false, percent: total > 0 ? Math.round((100 * done) / total) : 5 };
  }
  if (failed > 0) return { label: `${failed} ${failed === 1 ? "upload" : "uploads"} failed`, alert: true, percent: null };
  return { label: `${n} added`, alert: false, percent: null };
}

/** The line under a file's name in the popover. */
export function uploadRowText(item: UploadItem): string {
  switch (item.state) {
    case "done":
      return item.code ?? "";
    case "duplicate":
      // a duplicate the user is screened from comes without its code
      return item.code ? `Already in evidence as ${item.code}` : "Already in evidence";
    case "failed":
      return item.error ?? "Upload failed.";
    case "queued":
      return "Waiting";
    case "hashing":
      return "Fingerprinting";
    case "waiting":
      return "Connection dropped · retrying";
    case "sending":
    case "finishing":
      return `${formatBytes(item.sent)} of ${formatBytes(item.total)}`;
  }
}
