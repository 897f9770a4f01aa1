import type { UploadProgress } from "../../api/transfer-events";
import { listenShell } from "../commands";
import { isDesktop } from "../desktop";
import { isUnfinished, updateUpload, uploadQueue, type UploadState } from "./items";

// The native upload reports its stages to every window; each window keeps
// only the events of its own items.

let listening = false;

export function listenUploadProgress(): void {
  if (!isDesktop || listening) return;
  listening = true;
  listenShell<UploadProgress>("upload", (event) => {
    const item = uploadQueue.get().find((i) => i.id === event.id);
    // the command's own answer, not its last event, finishes an item
    if (!item || !isUnfinished(item)) return;
    const state: UploadState = event.stage === "done" ? "finishing" : event.stage;
    updateUpload(item.id, { state, sent: event.sent, total: event.total });
  });
}
