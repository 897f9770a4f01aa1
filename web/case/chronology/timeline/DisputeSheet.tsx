import { useState } from "react";
import { FormField, FormGrid, TextArea } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { useChronologyActions } from "../shared/actions";
import type { EventView } from "../shared/records";
import { timelineTexts } from "../shared/texts";
import { useSaving } from "../shared/useSaving";

// Marking an event disputed, with what disputes it (sample mode).

export function DisputeSheet({ matterId, event, close }: { matterId: string; event: EventView; close: () => void }) {
  const actions = useChronologyActions(matterId);
  const [note, setNote] = useState("");
  const { busy, save } = useSaving(close);
  return (
    <Sheet title={timelineTexts.disputeTitle(event.title)} submitLabel={timelineTexts.markDisputed} cancel={close} submit={() => void save(() => actions.setDispute(event, true, note.trim() || null))} busy={busy}>
      <FormGrid>
        <FormField label={timelineTexts.disputedBy} hint={timelineTexts.disputedByHint} wide>
          <TextArea value={note} change={setNote} rows={3} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}
