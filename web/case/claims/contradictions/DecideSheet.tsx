import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import type { ContradictionStatus } from "../../../api/enums";
import { FormField, FormGrid, SelectInput, TextArea } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { useSheetSave } from "../pieces/useSheetSave";
import { useClaimsActions } from "../data/actions";
import type { ContradictionDetailView } from "../data/model";
import { claimsQueries } from "../data/reads";
import { contradictionStatusLabels, optionsOf } from "../data/vocabulary";

// Counsel's decision on a contradiction: explained, confirmed, dismissed, or open again.

const statusOptions = optionsOf(contradictionStatusLabels);

/** The status the sheet starts at: the one preselected, else "Explained" for an open contradiction, else its own. */
export const initialDecision = (current: ContradictionStatus, preselected: ContradictionStatus | null): ContradictionStatus =>
  preselected ?? (current === "OPEN" ? "EXPLAINED" : current);

/** A note is needed unless the contradiction goes back to open. */
export const canDecide = (status: ContradictionStatus, note: string): boolean => status === "OPEN" || note.trim() !== "";

interface Props {
  matterId: string;
  contradiction: ContradictionDetailView;
  initial: ContradictionStatus | null;
  close: () => void;
}

export function DecideSheet({ matterId, contradiction, initial, close }: Props) {
  const actions = useClaimsActions(matterId);
  const [status, setStatus] = useState<ContradictionStatus>(initialDecision(contradiction.status, initial));
  const [note, setNote] = useState(contradiction.attorneyNote ?? "");
  const { busy, save } = useSheetSave(close);
  const submit = () => save(() => actions.setContradiction(contradiction, { status, attorneyNote: note.trim() || null }));

  return (
    <Sheet title={`Decide ${contradiction.code}`} width={520} cancel={close} submit={() => void submit()} busy={busy} canSubmit={canDecide(status, note)}>
      <FormGrid>
        <FormField label="Status" wide>
          <SelectInput value={status} change={setStatus} options={statusOptions} />
        </FormField>
        <FormField label="Note" hint="Required unless reopening." wide>
          <TextArea value={note} change={setNote} rows={3} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}

/** Opens the sheet once the contradiction's detail (with its note) is loaded. */
export function DecideLoader({ matterId, id, initial, close }: { matterId: string; id: string; initial: ContradictionStatus | null; close: () => void }) {
  const c = useQuery(claimsQueries.contradiction(matterId, id));
  return c.data?.id === id ? <DecideSheet matterId={matterId} contradiction={c.data} initial={initial} close={close} /> : null;
}
