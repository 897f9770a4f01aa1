import { useState } from "react";
import { privilegeValues, type Privilege, type Significance } from "../../api/enums";
import { backend } from "../../shell/backend";
import { DateInput, FormField, FormGrid, SelectInput, TextArea, TextInput, useFormFields, type SelectOption } from "../../shell/kit/fields";
import { privilegeLabels } from "../../shell/kit/labels";
import { Sheet } from "../../shell/kit/Sheet";
import { useEvidenceActions } from "./actions";
import type { EvidenceValues } from "./changes";
import type { EvidencePermissions } from "./permissions";
import type { EvidenceRecord } from "./records";
import { editTexts } from "./texts";
import { useRecordAsOpened } from "../../shell/kit/recordAsOpened";

// The edit sheet of one item. Which fields it shows depends on the backend
// and the user's rights; fields not shown are not saved.

const significanceOptions: readonly SelectOption<Significance | "">[] = [
  { value: "", label: editTexts.notSet },
  { value: "CRITICAL", label: "Critical" },
  { value: "IMPORTANT", label: "Important" },
  { value: "SUPPORTING", label: "Supporting" },
];
const privilegeOptions = privilegeValues.map((value) => ({ value, label: privilegeLabels[value] }));

const orNull = (text: string) => (text.trim() === "" ? null : text.trim());

interface Draft {
  title: string;
  custodian: string;
  date: string;
  significance: Significance | "";
  privilege: Privilege;
  reason: string;
  description: string;
  authentication: string;
  notes: string;
}

const draftOf = (record: EvidenceRecord): Draft => ({
  title: record.title,
  custodian: record.custodian ?? "",
  date: record.dateCreated?.slice(0, 10) ?? "",
  significance: record.significance ?? "",
  privilege: record.privilege,
  reason: record.significanceNote ?? "",
  description: record.description ?? "",
  authentication: record.authenticationNote ?? "",
  notes: record.notes ?? "",
});

export interface EditFieldsShown {
  significance: boolean;
  privilege: boolean;
  reason: boolean;
  authentication: boolean;
  notes: boolean;
}

export function fieldsShown(live: boolean, can: Pick<EvidencePermissions, "flag" | "privilege">, significance: string): EditFieldsShown {
  return {
    significance: !live || can.flag,
    privilege: can.privilege,
    reason: live && can.flag && significance !== "",
    authentication: live,
    notes: !live,
  };
}

/** What saving the sheet passes to `update`: the shown fields, trimmed, with null for empty. */
export function sheetValues(record: EvidenceRecord, draft: Draft, shown: EditFieldsShown): EvidenceValues {
  const values: EvidenceValues = {
    title: draft.title.trim() || record.title,
    custodian: orNull(draft.custodian),
    dateCreated: draft.date ? `${draft.date}T00:00:00Z` : null,
    description: orNull(draft.description),
  };
  if (shown.significance) values.significance = draft.significance || null;
  if (shown.privilege) values.privilege = draft.privilege;
  if (shown.reason) values.significanceNote = orNull(draft.reason);
  if (shown.authentication) values.authenticationNote = orNull(draft.authentication);
  if (shown.notes) values.notes = orNull(draft.notes);
  return values;
}

export function EvidenceEditSheet({ matterId, record: current, can, close }: { matterId: string; record: EvidenceRecord; can: EvidencePermissions; close: () => void }) {
  const actions = useEvidenceActions(matterId);
  const live = backend().kind === "live";
  const record = useRecordAsOpened(current);
  const [draft, set] = useFormFields(() => draftOf(record));
  const [busy, setBusy] = useState(false);
  const shown = fieldsShown(live, can, draft.significance);
  const needsReason = live && shown.reason && draft.significance === "CRITICAL" && draft.reason.trim() === "";

  const save = async () => {
    setBusy(true);
    const saved = await actions.update(record, sheetValues(record, draft, shown));
    setBusy(false);
    if (saved) close();
  };

  return (
    <Sheet title={`Edit ${record.code}`} width={600} busy={busy} canSubmit={!needsReason} cancel={close} submit={() => void save()}>
      <FormGrid>
        <FormField label="Title" wide>
          <TextInput value={draft.title} change={set("title")} />
        </FormField>
        <FormField label="Custodian">
          <TextInput value={draft.custodian} change={set("custodian")} />
        </FormField>
        <FormField label="Date">
          <DateInput value={draft.date} change={set("date")} />
        </FormField>
        {shown.significance && (
          <FormField label="Significance">
            <SelectInput value={draft.significance} change={set("significance")} options={significanceOptions} />
          </FormField>
        )}
        {shown.privilege && (
          <FormField label="Privilege" hint={editTexts.privilegeHint}>
            <SelectInput value={draft.privilege} change={set("privilege")} options={privilegeOptions} />
          </FormField>
        )}
        {shown.reason && (
          <FormField label="Why it matters" wide hint={draft.significance === "CRITICAL" ? editTexts.criticalHint : undefined}>
            <TextArea rows={2} value={draft.reason} change={set("reason")} />
          </FormField>
        )}
        <FormField label="Description" wide>
          <TextArea rows={3} value={draft.description} change={set("description")} />
        </FormField>
        {shown.authentication && (
          <FormField label="Authentication" wide>
            <TextArea rows={2} value={draft.authentication} change={set("authentication")} />
          </FormField>
        )}
        {shown.notes && (
          <FormField label="Notes" wide hint={editTexts.notesHint}>
            <TextArea rows={3} value={draft.notes} change={set("notes")} />
          </FormField>
        )}
      </FormGrid>
    </Sheet>
  );
}
