import { useQuery, useQueryClient } from "@tanstack/react-query";
import type { FileLocation } from "../../api/enums";
import type { FilesSettingsUpdate, MatterSummary } from "../../api/matters";
import { isDesktop } from "../desktop";
import { chooseCaseFolder, driveQueries, setCaseFolder, updateFilesSettings, useCaseFolder } from "../drive";
import { Pill, PrefsRow, Switch } from "../kit/bars";
import { SelectInput } from "../kit/fields";
import { formatBytes } from "../kit/format";
import { userQueries } from "../queries";
import { errorText, toast } from "../stores/toasts";
import { AdminPill, Radios, Section } from "./pieces";
import { useFirmScope } from "./scope";
import { prefsTexts } from "./texts";

// Where each open matter's case folder lies on this computer, and the firm's
// files settings of the focus matter.

const locations = [
  { value: "FIRM_DRIVE", label: "Firm drive" },
  { value: "HALVANTO", label: "Brivan QOR" },
  { value: "ASK", label: "Ask each time" },
] as const;

const fingerprintChoices = [
  { value: "OPEN", label: "Every time a file opens" },
  { value: "DAILY", label: "Once a day" },
] as const;

export function FilesPane({ matterId }: { matterId: string | null }) {
  const scope = useFirmScope(matterId);
  const matters = useQuery(userQueries.matters());
  const open = (matters.data ?? []).filter((m) => m.closedAt === null);
  return (
    <div className="prefs-form">
      <Section title="Case folders on this computer" />
      {matters.isPending ? (
        <div className="muted">{prefsTexts.loading}</div>
      ) : open.length === 0 ? (
        <div className="muted">{prefsTexts.noOpenCases}</div>
      ) : (
        open.map((matter) => <CaseFolderRow key={matter.id} matter={matter} focus={matter.id === scope.matterId} />)
      )}
      {scope.matterId && <FirmFiles matterId={scope.matterId} canManage={scope.can("firm.manage")} />}
    </div>
  );
}

function CaseFolderRow({ matter, focus }: { matter: MatterSummary; focus: boolean }) {
  const folder = useCaseFolder(matter.id);
  const status = useQuery({ ...driveQueries.status(folder), enabled: isDesktop, refetchInterval: 30_000 }).data;
  const choose = async () => {
    const chosen = await chooseCaseFolder();
    if (chosen) setCaseFolder(matter.id, chosen);
  };
  return (
    <div className={focus ? "prefs-case hl" : "prefs-case"} data-matter={matter.id}>
      <div className="prefs-case-main">
        <b>{matter.name}</b>
        {folder ? (
          <div className="mono ellipsis" title={folder}>
            {folder}
          </div>
        ) : (
          <div className="muted">Not set on this computer</div>
        )}
      </div>
      {folder && status && (status.online ? <Pill tone="green">Online · {formatBytes(status.bytes)}</Pill> : <Pill tone="red">Offline</Pill>)}
      <button type="button" className="btn secondary" disabled={!isDesktop} onClick={() => void choose()}>
        Choose…
      </button>
      {folder && (
        <button type="button" className="btn secondary" onClick={() => setCaseFolder(matter.id, null)}>
          Clear
        </button>
      )}
    </div>
  );
}

function FirmFiles({ matterId, canManage }: { matterId: string; canManage: boolean }) {
  const client = useQueryClient();
  const settings = useQuery(driveQueries.filesSettings(matterId)).data;
  if (!settings) return null;

  const save = async (change: FilesSettingsUpdate) => {
    try {
      const answer = await updateFilesSettings(matterId, change);
      client.setQueryData(driveQueries.filesSettings(matterId).queryKey, answer);
      void client.invalidateQueries({ predicate: driveQueries.everyFilesSettings });
      toast(prefsTexts.savedForFirm);
    } catch (error) {
      toast(errorText(error), { tone: "error" });
    }
  };
  const locked = !canManage;
  const driveOff = !settings.allowFirmDrive;

  return (
    <>
      <Section title="For the firm" extra={locked ? <AdminPill /> : undefined} />
      <PrefsRow
        label="Keep files on the firm drive"
        hint="Off: every file is uploaded to Brivan QOR."
        control={<Switch label="Keep files on the firm drive" on={settings.allowFirmDrive} disabled={locked} change={(on) => void save({ allowFirmDrive: on })} />}
      />
      <PrefsRow
        label="New files go to"
        control={<Radios name="New files go to" value={settings.defaultFileLocation} choices={locations} disabled={locked || driveOff} change={(v: FileLocation) => void save({ defaultFileLocation: v })} />}
      />
      <PrefsRow
        label="Composer drafts save to"
        control={<Radios name="Composer drafts save to" value={settings.composerDraftLocation} choices={locations} disabled={locked || driveOff} change={(v: FileLocation) => void save({ composerDraftLocation: v })} />}
      />
      <PrefsRow
        label="AI can read firm-drive files"
        hint={prefsTexts.firmDriveAiHint}
        control={<Switch label="AI can read firm-drive files" on={settings.aiOnLocalFiles} disabled={locked || driveOff} change={(on) => void save({ aiOnLocalFiles: on })} />}
      />
      <PrefsRow
        label="Check fingerprints"
        control={(labelId) => (
          <div style={{ width: 220 }}>
            <SelectInput
              value={settings.fingerprintCheck}
              options={fingerprintChoices}
              labelledBy={labelId}
              change={(v) => {
                if (!locked) void save({ fingerprintCheck: v });
              }}
            />
          </div>
        )}
      />
    </>
  );
}
