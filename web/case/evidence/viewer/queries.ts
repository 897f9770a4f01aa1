import { queryOptions, skipToken } from "@tanstack/react-query";
import { fetchFile } from "../../../shell/commands";
import { driveText, openDriveFile } from "../../../shell/drive";
import { matterFamily } from "../../../shell/queryKeys";
import { matterPath } from "../../../shell/request";
import type { EvidenceRecord } from "../records";
import { driveCheckMs } from "../texts";
import { serviceFileSuffix, type EvidenceFileKind } from "./fileKind";

// The viewer's queries of an item's file. Each is a family of its own, so
// that an evidence edit, which refreshes the "evidence" family, fetches no
// file again; the folder in the firm-drive keys makes a newly chosen folder
// read afresh.

const serviceFileKeys = matterFamily("evidence-file");
const driveOpenKeys = matterFamily("drive-open");
const driveTextKeys = matterFamily("drive-text");

type FileRecord = Pick<EvidenceRecord, "id" | "path" | "sha256">;

export const viewerQueries = {
  /** A service file fetched into the temporary folder, once per item and kind: never stale. */
  serviceFile: (matterId: string, id: string, kind: EvidenceFileKind) =>
    queryOptions({
      queryKey: serviceFileKeys.item(matterId, id, kind),
      queryFn: () => fetchFile(matterPath(matterId, `/evidence/${encodeURIComponent(id)}/${serviceFileSuffix(kind)}`)),
      staleTime: Infinity,
    }),
  /** The firm-drive file after its fingerprint check. */
  driveOpen: (matterId: string, record: FileRecord, folder: string | null) =>
    queryOptions({
      queryKey: driveOpenKeys.item(matterId, record.id, folder),
      queryFn: () => openDriveFile(matterId, { id: record.id, path: record.path, sha256: record.sha256 }),
      staleTime: driveCheckMs,
    }),
  /** The text of a firm-drive file, for kinds the web view cannot show itself. */
  driveText: (matterId: string, record: FileRecord, folder: string) => {
    const path = record.path;
    return queryOptions({
      queryKey: driveTextKeys.item(matterId, record.id, folder),
      queryFn: path === null ? skipToken : () => driveText(matterId, path),
      staleTime: driveCheckMs,
    });
  },
};
