import type { BackendKind } from "../backendChoice";
import { uploadFile } from "../commands";
import { addToCaseFolder, mimeForFile, screened, type AddedEvidence } from "../drive";
import { updateUpload, type UploadItem } from "./items";
import { listenUploadProgress } from "./progress";

// How one queued file travels: through the native upload, onto the firm
// drive, or, in sample mode, as a simulated transfer into the sample list.

const evidenceSample = () => import("../../api/sample/evidence");

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

const orNull = (text: string) => (text.trim() === "" ? null : text);

/** Progress in steps of `step` bytes, `ms` apart, up to `total`. */
async function simulate(id: string, total: number, step: number, ms: number): Promise<void> {
  updateUpload(id, { state: "sending", sent: 0, total });
  for (let sent = step; sent < total + step; sent += step) {
    await sleep(ms);
    updateUpload(id, { sent: Math.min(sent, total) });
  }
  updateUpload(id, { state: "finishing", sent: total });
}

async function sampleUpload(item: UploadItem): Promise<AddedEvidence> {
  const total = 1_200_000 + Math.floor(Math.random() * 3_000_001);
  await simulate(item.id, total, 400_000, 140);
  const file = { name: item.name, size: total, mimeType: mimeForFile(item.name) };
  return { code: (await evidenceSample()).sampleAddUploaded(item.matterId, file, item.fields), duplicateOf: null };
}

async function sampleUploadLater(item: UploadItem): Promise<AddedEvidence> {
  await simulate(item.id, 1_000_000, 250_000, 120);
  return { code: (await evidenceSample()).sampleKeepOnService(item.matterId, item.evidenceId ?? ""), duplicateOf: null };
}

/**
 * The native upload answers the new item (with its id), or, for a file the
 * matter already holds, only the existing item's code and id; both are null
 * when the user is screened from that item, which is still a duplicate.
 */
export function uploadAnswer(answer: { id?: unknown; code?: unknown; duplicateOf?: unknown }): AddedEvidence {
  const code = typeof answer.code === "string" ? answer.code : null;
  if (answer.duplicateOf) return { code, duplicateOf: typeof answer.duplicateOf === "string" ? answer.duplicateOf : screened };
  if (typeof answer.id === "string" && answer.id !== "") return { code, duplicateOf: null };
  return { code, duplicateOf: screened };
}

async function liveUpload(item: UploadItem): Promise<AddedEvidence> {
  listenUploadProgress();
  const fields =
    item.mode === "upload-later"
      ? { custodian: null, source: null }
      : { custodian: orNull(item.fields.custodian), source: orNull(item.fields.source) };
  return uploadAnswer(await uploadFile({ id: item.id, matterId: item.matterId, file: item.file, fields }));
}

export function runTransfer(item: UploadItem, kind: BackendKind): Promise<AddedEvidence> {
  if (item.mode === "drive") return addToCaseFolder(item.matterId, item.file, item.fields);
  if (kind === "live") return liveUpload(item);
  return item.mode === "upload-later" ? sampleUploadLater(item) : sampleUpload(item);
}
