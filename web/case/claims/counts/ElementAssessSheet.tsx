import { useState } from "react";
import type { ElementStatus } from "../../../api/enums";
import { FormField, FormGrid, SelectInput, TextArea } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { useSheetSave } from "../pieces/useSheetSave";
import { useClaimsActions } from "../data/actions";
import type { ElementDetailView } from "../data/model";
import { elementRef } from "../data/numbering";
import { elementStatusLabels, optionsOf } from "../data/vocabulary";
import { countTexts } from "../texts";

// An attorney's assessment of an element: its status and a note.

const statusOptions = optionsOf(elementStatusLabels);

export function ElementAssessSheet({ matterId, element, close }: { matterId: string; element: ElementDetailView; close: () => void }) {
  const actions = useClaimsActions(matterId);
  const ref = elementRef(element.countNumber, element.ordinal);
  const [status, setStatus] = useState<ElementStatus>(element.status);
  const [assessment, setAssessment] = useState(element.attorneyAssessment ?? "");
  const { busy, save } = useSheetSave(close);
  const submit = () => save(() => actions.updateElement(element, { status, attorneyAssessment: assessment.trim() || null }, countTexts.assessedElement(ref)));

  return (
    <Sheet title={`Assess ${ref} ${element.title}`} width={560} cancel={close} submit={() => void submit()} busy={busy}>
      <FormGrid>
        <FormField label="Assessment" wide>
          <SelectInput value={status} change={setStatus} options={statusOptions} />
        </FormField>
        <FormField label="Attorney assessment" wide>
          <TextArea value={assessment} change={setAssessment} rows={4} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}
