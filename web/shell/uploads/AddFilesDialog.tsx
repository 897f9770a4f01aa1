import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import type { FileLocation } from "../../api/enums";
import type { FilesSettings } from "../../api/matters";
import { isDesktop } from "../desktop";
import { FormField, FormGrid, TextInput } from "../kit/fields";
import { Sheet } from "../kit/Sheet";
import { chooseCaseFolder, driveQueries, setCaseFolder, useCaseFolder } from "../drive";
import { fileName, queueUploads } from "./queue";

type Destination = Exclude<FileLocation, "ASK">;

/** Where the files go at first: the firm drive's default when it is offered, nothing for "ASK", else the service. */
export function initialDestination(offered: boolean, settings: Pick<FilesSettings, "defaultFileLocation"> | undefined): Destination | null {
  if (!offered) return "HALVANTO";
  if (settings?.defaultFileLocation === "FIRM_DRIVE") return "FIRM_DRIVE";
  if (settings?.defaultFileLocation === "ASK") return null;
  return "HALVANTO";
}

const listed = 8;

/** The sheet that adds local files to a matter's evidence. */
export function AddFilesDialog({ matterId, paths, close }: { matterId: string; paths: readonly string[]; close: () => void }) {
  const settings = useQuery(driveQueries.filesSettings(matterId)).data;
  const folder = useCaseFolder(matterId);
  const offered = isDesktop && settings?.allowFirmDrive === true;

  const [custodian, setCustodian] = useState("");
  const [source, setSource] = useState("");
  const [choice, setChoice] = useState<Destination | null | undefined>(undefined);
  const destination = choice === undefined ? initialDestination(offered, settings) : offered ? choice : "HALVANTO";
  const toDrive = destination === "FIRM_DRIVE";
  const canSubmit = destination !== null && (!toDrive || folder !== null);

  const chooseFolder = async () => {
    const path = await chooseCaseFolder();
    if (path) setCaseFolder(matterId, path);
  };

  return (
    <Sheet
      title={paths.length === 1 ? "Add 1 file to evidence" : `Add ${paths.length} files to evidence`}
      submitLabel="Add"
      canSubmit={canSubmit}
      cancel={close}
      submit={() => {
        queueUploads(matterId, paths, { custodian, source }, toDrive ? "drive" : "upload");
        close();
      }}
    >
      <div>
        {paths.slice(0, listed).map((path) => (
          <div key={path} className="mono ellipsis" title={path}>
            {fileName(path)}
          </div>
        ))}
        {paths.length > listed && <div className="muted">and {paths.length - listed} more</div>}
      </div>
      <FormGrid>
        <FormField label="Custodian" hint="Whose files these were when collected.">
          <TextInput value={custodian} change={setCustodian} />
        </FormField>
        <FormField label="Source" hint="Where they came from: a production, a client's laptop, an email account.">
          <TextInput value={source} change={setSource} />
        </FormField>
        {offered && (
          <FormField
            label="Keep on"
            wide
            hint="Firm drive: the files stay on the firm's own drive and only their record goes to Brivan QOR. They can be uploaded later."
          >
            <div className="radios" role="radiogroup">
              <label className="radio">
                <input type="radio" name="keep-on" checked={destination === "FIRM_DRIVE"} onChange={() => setChoice("FIRM_DRIVE")} />
                Firm drive
              </label>
              <label className="radio">
                <input type="radio" name="keep-on" checked={destination === "HALVANTO"} onChange={() => setChoice("HALVANTO")} />
                Upload to Brivan QOR
              </label>
            </div>
          </FormField>
        )}
        {offered && toDrive && folder === null && (
          <FormField label="Case folder" wide>
            <div style={{ display: "flex", alignItems: "center", gap: 10 }}>
              <span className="muted">Not set on this computer</span>
              <button type="button" className="btn secondary" onClick={() => void chooseFolder()}>
                Choose…
              </button>
            </div>
          </FormField>
        )}
      </FormGrid>
    </Sheet>
  );
}
