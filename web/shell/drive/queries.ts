import { queryOptions, skipToken } from "@tanstack/react-query";
import { appKeys, filesSettingsKeys } from "../queryKeys";
import { driveStatus } from "./commands";
import { getFilesSettings } from "./filesSettings";

// The firm-drive layer's queries: a matter's files settings, and a case
// folder's status (keyed by the folder, which two matters may share).

export const driveQueries = {
  filesSettings: (matterId: string) => queryOptions({ queryKey: filesSettingsKeys.item(matterId), queryFn: () => getFilesSettings(matterId) }),
  /** The files settings of every matter: the firm's, so a change made for one matter holds for all. */
  everyFilesSettings: filesSettingsKeys.inEveryMatter,
  /** Read only for a folder; without one it waits. */
  status: (folder: string | null) =>
    queryOptions({ queryKey: appKeys.driveStatus(folder ?? ""), queryFn: folder === null ? skipToken : () => driveStatus(folder) }),
};
