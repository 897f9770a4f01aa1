import type { FilesSettings, FilesSettingsUpdate } from "../../api/matters";
import { apiGet, apiWrite, matterPath } from "../request";

// The matter's files settings on the service: whether the firm drive may be
// used, where new files and drafts go, whether AI may read firm-drive files,
// how often fingerprints are checked. Read through `driveQueries.filesSettings`.

const filesSettingsSample = () => import("../../api/sample/files-settings");

export function getFilesSettings(matterId: string): Promise<FilesSettings> {
  return apiGet(matterPath(matterId, "/files-settings"), async () => (await filesSettingsSample()).sampleFilesSettings());
}

/** Sends any subset of the fields; answers the whole settings. */
export function updateFilesSettings(matterId: string, change: FilesSettingsUpdate): Promise<FilesSettings> {
  return apiWrite("PATCH", matterPath(matterId, "/files-settings"), change, async () => (await filesSettingsSample()).sampleUpdateFilesSettings(change));
}
