import { useState } from "react";
import type { DocumentMeta } from "../../composer/data/mapping";
import { documentStatusInfo, type DocumentStatus, userStatuses } from "../../composer/model/status";
import { FormField, SelectInput } from "../../shell/kit/fields";
import { Sheet } from "../../shell/kit/Sheet";
import { composerTexts } from "./texts";

const texts = composerTexts.statusDialog;

export const userStatusOptions = userStatuses.map((status) => ({ value: status, label: documentStatusInfo[status].label }));

export function StatusDialog({ meta, onCancel, onSave }: { meta: DocumentMeta; onCancel: () => void; onSave: (status: DocumentStatus) => void }) {
  const [status, setStatus] = useState<DocumentStatus>(meta.status);
  const save = () => {
    if (status !== meta.status) onSave(status);
    onCancel();
  };
  return (
    <Sheet title={texts.title} cancel={onCancel} submit={save} width={420}>
      <FormField label={texts.field} hint={texts.hint} wide>
        <SelectInput value={status} change={setStatus} options={userStatusOptions} />
      </FormField>
    </Sheet>
  );
}
