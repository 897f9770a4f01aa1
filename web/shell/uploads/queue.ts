import { backendKind } from "../backendChoice";
import { transferId } from "../commands";
import { queryClient } from "../queryClient";
import { detailKeys, evidenceKeys } from "../queryKeys";
import { notifyIfAway } from "../stores/notify";
import { errorText } from "../stores/toasts";
import type { EvidenceFields } from "../drive";
import { isActive, isFinished, isUnfinished, updateUpload, uploadQueue, type UploadItem } from "./items";
import { runTransfer } from "./transfers";

// The upload queue of one window: files added to a matter's evidence, at
// most two at a time, with their progress (the items themselves are kept
// in items.ts, which the transfers and the progress events update).

/** Uploads at once per window. */
export const uploadSlots = 2;

/** The id of an upload and of its "upload" events. */
export const newUploadId = (): string => transferId("up-");

/** The last part of a local path. */
export const fileName = (path: string): string => path.slice(Math.max(path.lastIndexOf("/"), path.lastIndexOf("\\")) + 1);

function enqueue(items: UploadItem[]): void {
  uploadQueue.set((queue) => [...queue.filter((item) => !isFinished(item)), ...items]);
  pump();
}

const emptyFields: EvidenceFields = { custodian: "", source: "" };

export function queueUploads(matterId: string, paths: readonly string[], fields: EvidenceFields = emptyFields, mode: "upload" | "drive" = "upload"): void {
  enqueue(
    paths.map((file) => ({ id: newUploadId(), mode, matterId, file, name: fileName(file), fields: { ...fields }, state: "queued", sent: 0, total: 0 })),
  );
}

/** Sends a file kept on the firm drive to the service. */
export function queueUploadLater(matterId: string, evidenceId: string, name: string, path: string): void {
  enqueue([{ id: newUploadId(), mode: "upload-later", matterId, evidenceId, file: path, name, fields: { ...emptyFields }, state: "queued", sent: 0, total: 0 }]);
}

export function retryUpload(id: string): void {
  if (!uploadQueue.get().some((item) => item.id === id && item.state === "failed")) return;
  updateUpload(id, { state: "queued", error: undefined });
  pump();
}

export function clearFinishedUploads(): void {
  uploadQueue.set((queue) => queue.filter((item) => !isFinished(item)));
}

/** Starts the oldest queued items until two are running. */
export function pump(): void {
  let active = uploadQueue.get().filter(isActive).length;
  for (const item of uploadQueue.get()) {
    if (active >= uploadSlots) break;
    if (item.state !== "queued") continue;
    active++;
    updateUpload(item.id, { state: "hashing" });
    void runItem({ ...item, state: "hashing" });
  }
}

async function runItem(item: UploadItem): Promise<void> {
  try {
    const answer = await runTransfer(item, backendKind());
    const duplicate = Boolean(answer.duplicateOf);
    updateUpload(item.id, { state: duplicate ? "duplicate" : "done", code: answer.code ?? undefined });
    void queryClient.invalidateQueries({ queryKey: evidenceKeys.all(item.matterId) });
    void queryClient.invalidateQueries({ queryKey: detailKeys.all(item.matterId) });
    const queue = uploadQueue.get();
    if (!queue.some(isUnfinished)) {
      const n = queue.filter((i) => i.state === "done").length;
      void notifyIfAway("Uploads finished", `${n} ${n === 1 ? "file" : "files"} added to evidence`, "upload");
    }
  } catch (error) {
    updateUpload(item.id, { state: "failed", error: errorText(error, "Upload failed.") });
  }
  pump();
}
