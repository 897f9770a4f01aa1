import { useQuery } from "@tanstack/react-query";
import { HardDrive } from "lucide-react";
import { isDesktop } from "../desktop";
import { driveQueries, openPrefs, useCaseFolder } from "../drive";

/** The label of the firm-drive button for a folder and its status. */
export function driveStatusLabel(folder: string | null, online: boolean | undefined): string {
  if (folder === null) return "Set up firm drive";
  if (online === undefined) return "Firm drive";
  return online ? "Firm drive online" : "Firm drive offline";
}

/** The status-bar button of the matter's case folder; shown in the desktop shell when the firm drive is allowed. */
export function DriveStatusButton({ matterId }: { matterId: string }) {
  const settings = useQuery({ ...driveQueries.filesSettings(matterId), enabled: isDesktop }).data;
  const folder = useCaseFolder(matterId);
  const status = useQuery({ ...driveQueries.status(folder), enabled: isDesktop && settings?.allowFirmDrive === true, refetchInterval: 60_000 }).data;

  if (!isDesktop || settings?.allowFirmDrive !== true) return null;
  const offline = folder !== null && status?.online === false;
  return (
    <button type="button" className="status-btn" title={folder ?? undefined} onClick={() => void openPrefs("files", matterId)}>
      <HardDrive className="i" aria-hidden style={offline ? { color: "var(--red)" } : undefined} />
      {driveStatusLabel(folder, status?.online)}
    </button>
  );
}
