import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import type { FactStatus } from "../../../api/enums";
import { DateInput, FormField, FormGrid, SelectInput, TextArea } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { useSheetSave } from "../pieces/useSheetSave";
import { useClaimsActions } from "../data/actions";
import type { FactDetailView } from "../data/model";
import { elementRef } from "../data/numbering";
import { claimsQueries } from "../data/reads";
import { factStatusLabels, optionsOf } from "../data/vocabulary";
import { useRecordAsOpened } from "../../../shell/kit/recordAsOpened";

// Adding a fact, or editing one.

const statusOptions = optionsOf(factStatusLabels);
const day = (value: string | null | undefined) => (value ? value.slice(0, 10) : "");

interface Props {
  matterId: string;
  /** The fact being edited; none when adding. */
  fact: FactDetailView | null;
  close: () => void;
  onCreated?: (id: string) => void;
}

export function FactSheet({ matterId, fact: current, close, onCreated }: Props) {
  const fact = useRecordAsOpened(current);
  const actions = useClaimsActions(matterId);
  const elements = useQuery(claimsQueries.elements(matterId));
  const [statement, setStatement] = useState(fact?.statement ?? "");
  const [date, setDate] = useState(day(fact?.occurredAt));
  const [status, setStatus] = useState<FactStatus>(fact?.status ?? "ALLEGED");
  const [elementId, setElementId] = useState("");
  const [notes, setNotes] = useState(fact?.attorneyNotes ?? "");
  const { busy, save } = useSheetSave(close);

  const submit = async () => {
    const fields = {
      statement: statement.trim(),
      status,
      // an unchanged date passes the fact's own value, so it is not sent as a change
      occurredAt: fact && date === day(fact.occurredAt) ? fact.occurredAt : date ? `${date}T00:00:00Z` : null,
      attorneyNotes: notes.trim() || null,
    };
    if (fact) {
      await save(() => actions.updateFact(fact, fields));
      return;
    }
    const created = await save(() => actions.addFact({ ...fields, elementId: elementId || null }));
    if (created) onCreated?.(created.id);
  };

  const elementOptions = [
    { value: "", label: "None" },
    ...(elements.data?.items ?? []).map((e) => ({ value: e.id, label: `${elementRef(e.countNumber, e.ordinal)} ${e.title}` })),
  ];

  return (
    <Sheet
      title={fact ? `Edit Fact ${fact.number}` : "Add fact"}
      submitLabel={fact ? "Save" : "Add"}
      width={600}
      cancel={close}
      submit={() => void submit()}
      busy={busy}
      canSubmit={statement.trim() !== ""}
    >
      <FormGrid>
        <FormField
          label="Statement"
          hint="One proposition that must be established. Support comes from linked evidence and testimony, never from a pleading."
          wide
        >
          <TextArea value={statement} change={setStatement} rows={3} />
        </FormField>
        <FormField label="Date">
          <DateInput value={date} change={setDate} />
        </FormField>
        <FormField label="Status" hint="The posture of the record, not whether it is true.">
          <SelectInput value={status} change={setStatus} options={statusOptions} />
        </FormField>
        {!fact && (
          <FormField label="Element" wide>
            <SelectInput value={elementId} change={setElementId} options={elementOptions} />
          </FormField>
        )}
        <FormField label="Notes" hint="Work product." wide>
          <TextArea value={notes} change={setNotes} rows={2} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}
