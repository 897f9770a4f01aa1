import { useQuery } from "@tanstack/react-query";
import { HardDrive } from "lucide-react";
import { isDesktop } from "../desktop";
import { queryKeys } from "../queryKeys";
import { createStore, useStore } from "../stores/store";
import { firmDrive } from "./firmDrive";

const noChanges = createStore(0);

/** The label of the firm-drive button for a folder and its status. */
export function driveStatusLabel(folder: string | null, online: boolean | undefined): string {
  if (folder === null) return "Set up firm drive";
  if (online === undefined) return "Firm drive";
  return online ? "Firm drive online" : "Firm drive offline";
}

/** The status-bar button of the matter's case folder; shown in the desktop shell when the firm drive is allowed. */
export function DriveStatusButton({ matterId }: { matterId: string }) {
  const drive = firmDrive();
  const shown = drive !== null && isDesktop;
  const settings = useQuery({
    queryKey: queryKeys.filesSettings(matterId),
    queryFn: () => drive!.getFilesSettings(matterId),
    enabled: shown,
  }).data;
  useStore(drive?.caseFolderChanges ?? noChanges);
  const folder = drive?.caseFolder(matterId) ?? null;
  const status = useQuery({
    queryKey: queryKeys.driveStatus(folder ?? ""),
    queryFn: () => drive!.driveStatus(folder!),
    enabled: shown && folder !== null && settings?.allowFirmDrive === true,
    refetchInterval: 60_000,
  }).data;

  if (!shown || settings?.allowFirmDrive !== true) return null;
  const offline = folder !== null && status?.online === false;
  return (
    <button type="button" className="status-btn" title={folder ?? undefined} onClick={() => drive.openPrefs("files", matterId)}>
      <HardDrive className="i" aria-hidden style={offline ? { color: "var(--red)" } : undefined} />
      {driveStatusLabel(folder, status?.online)}
    </button>
  );
}
