import { useEffect, useState } from "react";
import type { MatterRole } from "../../api/enums";
import { formatAgo } from "../kit/format";
import { roleLabels } from "../kit/labels";
import { DriveStatusButton } from "../uploads/DriveStatusButton";
import { UploadStatus } from "../uploads/UploadStatus";
import { frameParts } from "./registry";
import { frameTexts as t, syncedRedrawMs } from "./texts";

interface Props {
  matterId: string;
  sample: boolean;
  /** The last periodic refetch of the matter failed. */
  offline: boolean;
  /** When the matter was last fetched, in milliseconds since 1970. */
  syncedAt: number;
  status: string | null;
  role: MatterRole;
}

/** "Synced {n} s ago" for the time since the last fetch. */
export const syncedText = (syncedAt: number, now: number): string => t.synced(formatAgo(syncedAt, now));

export function StatusBar({ matterId, sample, offline, syncedAt, status, role }: Props) {
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    const timer = setInterval(() => setNow(Date.now()), syncedRedrawMs);
    return () => clearInterval(timer);
  }, []);
  const TimerStatus = frameParts.TimerStatus;

  return (
    <div className="statusbar" role="status">
      {sample ? (
        <span className="state">
          <span className="dot amber" aria-hidden />
          {t.sampleCase}
        </span>
      ) : (
        <span className="state">
          <span className={offline ? "dot red" : "dot"} aria-hidden />
          {offline ? t.offline : t.connected}
        </span>
      )}
      <span className="synced">{syncedText(syncedAt, Math.max(now, syncedAt))}</span>
      <UploadStatus />
      {TimerStatus && <TimerStatus matterId={matterId} />}
      <span className="spacer" />
      <DriveStatusButton matterId={matterId} />
      {status && <span className="tab-status ellipsis">{status}</span>}
      <span className="role">{roleLabels[role]}</span>
    </div>
  );
}
