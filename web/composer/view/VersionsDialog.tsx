import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { FormField, TextInput } from "../../shell/kit/fields";
import { formatDateTime } from "../../shell/kit/format";
import { Sheet } from "../../shell/kit/Sheet";
import type { VersionEntry } from "../data/mapping";
import { composerQueries } from "../data/queries";
import { viewTexts } from "./texts";

const texts = viewTexts.versions;

interface Props {
  matterId: string;
  docId: string;
  canEdit: boolean;
  /** Saves a named version; answers whether it was saved. */
  save: (name: string) => Promise<boolean>;
  restore: (version: VersionEntry) => void;
  close: () => void;
}

/** The document's versions, newest first, with a named save and restore for editors. */
export function VersionsDialog({ matterId, docId, canEdit, save, restore, close }: Props) {
  const versions = useQuery(composerQueries.versions(matterId, docId));
  const [name, setName] = useState("");
  const [busy, setBusy] = useState(false);
  const rows = [...(versions.data ?? [])].sort((a, b) => b.createdAt.localeCompare(a.createdAt));
  const submit = () => {
    setBusy(true);
    void save(name.trim()).then((saved) => {
      setBusy(false);
      if (saved) close();
    });
  };
  return (
    <Sheet title={texts.title} cancel={close} submit={submit} submitLabel={texts.save} busy={busy} canSubmit={canEdit && name.trim() !== ""} width={560}>
      {canEdit && (
        <FormField label={texts.name} hint={texts.nameTip} wide>
          <TextInput value={name} change={setName} placeholder={texts.example} />
        </FormField>
      )}
      <ul className="composer-versions" aria-label={texts.title}>
        {versions.isSuccess && rows.length === 0 && <li className="muted">{texts.none}</li>}
        {rows.map((version) => (
          <li key={version.id} className="composer-version">
            <span className="grow">{version.label || texts.autosave}</span>
            <span className="muted figures">{formatDateTime(version.createdAt)}</span>
            <span className="muted">{version.createdBy}</span>
            {canEdit && (
              <button type="button" className="btn secondary" onClick={() => restore(version)}>
                {texts.restore}
              </button>
            )}
          </li>
        ))}
      </ul>
    </Sheet>
  );
}
