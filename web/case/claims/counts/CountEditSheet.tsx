import { useState } from "react";
import { FormField, FormGrid, TextArea, TextInput } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { useSheetSave } from "../pieces/useSheetSave";
import { useClaimsActions } from "../data/actions";
import type { CountDetailView } from "../data/model";

// Editing a count's title, claim, theory and notes.

const orNull = (text: string) => text.trim() || null;

export function CountEditSheet({ matterId, count, close }: { matterId: string; count: CountDetailView; close: () => void }) {
  const actions = useClaimsActions(matterId);
  const [title, setTitle] = useState(count.title);
  const [claim, setClaim] = useState(count.claimText);
  const [theory, setTheory] = useState(count.theory ?? "");
  const [notes, setNotes] = useState(count.notes ?? "");
  const { busy, save } = useSheetSave(close);
  const submit = () => save(() => actions.updateCount(count, { title: title.trim(), claimText: claim.trim(), theory: orNull(theory), notes: orNull(notes) }));

  return (
    <Sheet title={`Edit Count ${count.number}`} width={620} cancel={close} submit={() => void submit()} busy={busy} canSubmit={title.trim() !== "" && claim.trim() !== ""}>
      <FormGrid>
        <FormField label="Title" wide>
          <TextInput value={title} change={setTitle} />
        </FormField>
        <FormField label="Claim" wide>
          <TextArea value={claim} change={setClaim} rows={3} />
        </FormField>
        <FormField label="Theory" wide>
          <TextArea value={theory} change={setTheory} rows={3} />
        </FormField>
        <FormField label="Notes" hint="Work product." wide>
          <TextArea value={notes} change={setNotes} rows={2} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}
