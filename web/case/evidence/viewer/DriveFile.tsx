import { useQuery } from "@tanstack/react-query";
import { HardDrive } from "lucide-react";
import { useState, type ReactNode } from "react";
import { backend } from "../../../shell/backend";
import { isDesktop } from "../../../shell/desktop";
import { chooseCaseFolder, requestUpload, setCaseFolder, useCaseFolder, type DriveOpen } from "../../../shell/drive";
import { formatDate } from "../../../shell/kit/format";
import { errorText, toast } from "../../../shell/stores/toasts";
import type { EvidenceRecord } from "../records";
import { viewerTexts } from "../texts";
import { DeskNote, FileDisplay, Paper } from "./FileDisplay";
import type { EvidenceFileKind } from "./fileKind";
import { viewerQueries } from "./queries";
import { SampleDocument } from "./SampleDocument";
import type { ViewState } from "./viewState";

// A file kept on the firm drive: shown in place after a fingerprint check,
// or, when this computer cannot show it, a panel that says why and offers to
// have it uploaded.

interface Props {
  matterId: string;
  record: EvidenceRecord;
  kind: EvidenceFileKind;
  view: ViewState;
}

function RequestUpload({ matterId, id }: { matterId: string; id: string }) {
  const [notified, setNotified] = useState<number | null>(null);
  const [busy, setBusy] = useState(false);
  const ask = async () => {
    setBusy(true);
    try {
      const answer = await requestUpload(matterId, id);
      setNotified(answer.notified);
      toast(`${answer.notified} notified`);
    } catch (error) {
      toast(errorText(error), { tone: "error" });
    } finally {
      setBusy(false);
    }
  };
  if (notified !== null) {
    return (
      <button type="button" className="btn secondary" disabled>
        Upload requested · {notified} notified
      </button>
    );
  }
  return (
    <button type="button" className="btn secondary" disabled={busy} onClick={() => void ask()}>
      {viewerTexts.requestUpload}
    </button>
  );
}

function DrivePanel({ title, matterId, record, action }: { title: string; matterId: string; record: EvidenceRecord; action?: ReactNode }) {
  return (
    <div className="empty ev-drive-panel" role="note">
      <HardDrive className="i" aria-hidden />
      <div className="t">{title}</div>
      {record.path && <div className="mono">{record.path}</div>}
      <div className="ev-drive-actions">
        {action}
        <RequestUpload matterId={matterId} id={record.id} />
      </div>
    </div>
  );
}

function ChooseFolder({ matterId }: { matterId: string }) {
  const choose = async () => {
    const path = await chooseCaseFolder();
    if (path) setCaseFolder(matterId, path);
  };
  return (
    <button type="button" className="btn" onClick={() => void choose()}>
      {viewerTexts.chooseFolder}
    </button>
  );
}

/** The file's text on a paper page, for kinds the web view cannot show itself. */
function DriveText({ matterId, record, folder, zoom }: { matterId: string; record: EvidenceRecord; folder: string; zoom: number }) {
  const text = useQuery(viewerQueries.driveText(matterId, record, folder));
  // an extraction that fails says so rather than reading on for ever
  const body = text.isError ? viewerTexts.cantReadText : text.data === undefined ? viewerTexts.reading : text.data.trim() === "" ? viewerTexts.noText : text.data;
  return (
    <Paper zoom={zoom}>
      <div className="ev-text">{body}</div>
    </Paper>
  );
}

function Shown({ open, folder, ...props }: Props & { open: Extract<DriveOpen, { path: string }>; folder: string }) {
  const { matterId, record, kind, view } = props;
  return (
    <div className="ev-shown">
      {open.state === "changed" && (
        <div className="drive-warn" role="alert">
          {viewerTexts.mismatch}
          {formatDate(record.uploadedAt)}
        </div>
      )}
      {kind === "office" || kind === "other" ? (
        <DriveText matterId={matterId} record={record} folder={folder} zoom={view.zoom} />
      ) : (
        <FileDisplay kind={kind} path={open.path} view={view} title={record.title} />
      )}
    </div>
  );
}

export function DriveFile(props: Props) {
  const { matterId, record, view } = props;
  const folder = useCaseFolder(matterId);
  const sample = backend().kind === "sample";
  const check = useQuery({ ...viewerQueries.driveOpen(matterId, record, folder), enabled: isDesktop });
  const sampleDocument = <SampleDocument record={record} page={view.page} zoom={view.zoom} />;
  const panel = (title: string, action?: ReactNode) => <DrivePanel title={title} matterId={matterId} record={record} action={action} />;

  if (!isDesktop) return sample ? sampleDocument : panel(viewerTexts.onDrive);
  if (check.isError) return panel(viewerTexts.cantReadDrive);
  if (!check.data) return <DeskNote>{viewerTexts.checkingDrive}</DeskNote>;
  switch (check.data.state) {
    case "no-folder":
      return sample ? sampleDocument : panel(viewerTexts.onDrive, <ChooseFolder matterId={matterId} />);
    case "offline":
      return panel(viewerTexts.driveOffline);
    case "missing":
    case "browser":
      return sample ? sampleDocument : panel(viewerTexts.notInFolder);
    default:
      return <Shown {...props} open={check.data} folder={folder!} />;
  }
}
