import type { BackendKind } from "../backendChoice";
import { uploadFile } from "../commands";
import { notFoundError } from "../errors";
import { firmDrive, sampleEvidenceUploads, type UploadAnswer } from "./firmDrive";
import { listenUploadProgress } from "./progress";
import { updateUpload, type UploadItem } from "./queue";

// How one queued file travels: through the native upload, onto the firm
// drive, or, in sample mode, as a simulated transfer into the sample list.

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

function sampleTarget() {
  const target = sampleEvidenceUploads();
  if (!target) throw notFoundError;
  return target;
}

async function sampleUpload(item: UploadItem): Promise<UploadAnswer> {
  const total = 1_200_000 + Math.floor(Math.random() * 3_000_001);
  await simulate(item.id, total, 400_000, 140);
  return { code: sampleTarget().addUploaded(item.matterId, { name: item.name, size: total }, item.fields), duplicateOf: null };
}

async function sampleUploadLater(item: UploadItem): Promise<UploadAnswer> {
  await simulate(item.id, 1_000_000, 250_000, 120);
  return { code: sampleTarget().keepOnService(item.matterId, item.evidenceId ?? ""), duplicateOf: null };
}

async function liveUpload(item: UploadItem): Promise<UploadAnswer> {
  listenUploadProgress();
  const fields =
    item.mode === "upload-later"
      ? { custodian: null, source: null }
      : { custodian: orNull(item.fields.custodian), source: orNull(item.fields.source) };
  return uploadFile({ id: item.id, matterId: item.matterId, file: item.file, fields });
}

async function driveCopy(item: UploadItem): Promise<UploadAnswer> {
  const layer = firmDrive();
  if (!layer) throw { status: 0, code: "drive", message: "The firm drive needs the desktop app." };
  return layer.addToCaseFolder(item.matterId, item.file, item.fields);
}

export function runTransfer(item: UploadItem, kind: BackendKind): Promise<UploadAnswer> {
  if (item.mode === "drive") return driveCopy(item);
  if (kind === "live") return liveUpload(item);
  return item.mode === "upload-later" ? sampleUploadLater(item) : sampleUpload(item);
}
