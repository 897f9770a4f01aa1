import type { FilesSettings } from "../../api/matters";
import type { Store } from "../stores/store";

// What the upload queue needs from the evidence area: the firm-drive layer
// (case folder, files settings, copying a file in and registering it) and, in
// sample mode, the sample evidence list that receives the simulated uploads.
// The evidence area provides both when it loads; until then the firm drive is
// not offered and sample uploads find no evidence list.

export interface UploadFields {
  custodian: string;
  source: string;
}

/** What adding one file answers: the evidence code, and the existing item's id for a duplicate. */
export interface UploadAnswer {
  code?: string | null;
  duplicateOf?: unknown;
}

export interface FirmDriveLayer {
  getFilesSettings(matterId: string): Promise<FilesSettings>;
  caseFolder(matterId: string): string | null;
  caseFolderChanges: Store<number>;
  chooseCaseFolder(): Promise<string | null>;
  setCaseFolder(matterId: string, path: string | null): void;
  driveStatus(root: string): Promise<{ online: boolean }>;
  addToCaseFolder(matterId: string, file: string, fields: UploadFields): Promise<UploadAnswer>;
  openPrefs(pane?: string, matterId?: string): void;
}

export interface SampleEvidenceUploads {
  /** Adds a sample evidence row for an uploaded file; answers the new code. */
  addUploaded(matterId: string, file: { name: string; size: number }, fields: UploadFields): string;
  /** Marks a sample firm-drive item as kept on the service; answers its code. */
  keepOnService(matterId: string, evidenceId: string): string;
}

let drive: FirmDriveLayer | null = null;
let sampleEvidence: SampleEvidenceUploads | null = null;

export const provideFirmDrive = (layer: FirmDriveLayer | null): void => {
  drive = layer;
};
export const firmDrive = (): FirmDriveLayer | null => drive;

export const provideSampleEvidence = (target: SampleEvidenceUploads | null): void => {
  sampleEvidence = target;
};
export const sampleEvidenceUploads = (): SampleEvidenceUploads | null => sampleEvidence;
