import { useState } from "react";
import type { IssueKind, Severity } from "../../../api/enums";
import { FormField, FormGrid, SelectInput, TextArea, TextInput } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { useSheetSave } from "../pieces/useSheetSave";
import { useClaimsActions } from "../data/actions";
import { issueKindLabels, optionsOf, severityLabels } from "../data/vocabulary";
import { newIssueFields } from "./issueDisplay";

// Raising an issue about the matter.

const kindOptions = optionsOf(issueKindLabels);
const severityOptions = optionsOf(severityLabels);

export function AddIssueSheet({ matterId, close, onCreated }: { matterId: string; close: () => void; onCreated: (id: string) => void }) {
  const actions = useClaimsActions(matterId);
  const [title, setTitle] = useState("");
  const [kind, setKind] = useState<IssueKind>("OTHER");
  const [severity, setSeverity] = useState<Severity>("MEDIUM");
  const [note, setNote] = useState("");
  const { busy, save } = useSheetSave(close);

  const add = async () => {
    const issue = await save(() => actions.addIssue(newIssueFields({ title, note, kind, severity })));
    if (issue) onCreated(issue.id);
  };

  return (
    <Sheet title="Add issue" submitLabel="Add" cancel={close} submit={() => void add()} busy={busy} canSubmit={title.trim() !== ""}>
      <FormGrid>
        <FormField label="Title" wide>
          <TextInput value={title} change={setTitle} />
        </FormField>
        <FormField label="Kind">
          <SelectInput value={kind} change={setKind} options={kindOptions} />
        </FormField>
        <FormField label="Severity">
          <SelectInput value={severity} change={setSeverity} options={severityOptions} />
        </FormField>
        <FormField label="Note" wide>
          <TextArea value={note} change={setNote} rows={3} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}
