import { useState } from "react";
import { eventCategories, type EventCategory } from "../../../api/chronology";
import { Checkbox, DateInput, FormField, FormGrid, SelectInput, TextArea, TextInput } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { useChronologyActions } from "../shared/actions";
import { composeDate, dateParts, parseCodes, type DateChoice } from "../shared/forms";
import type { EventView } from "../shared/records";
import { categoryLabels, chronologyTexts, dateChoiceLabels, monthNames, timelineTexts } from "../shared/texts";
import { useSaving } from "../shared/useSaving";

// Adding or editing a timeline event: its title, its date as exactly as it
// is known, kind (sample mode), status, description, sources and people.

interface Props {
  matterId: string;
  event: EventView | null;
  sample: boolean;
  people: readonly { id: string; label: string }[];
  close: () => void;
  onSaved: (id: string) => void;
}

const choices = (Object.keys(dateChoiceLabels) as DateChoice[]).map((value) => ({ value, label: dateChoiceLabels[value] }));
const monthOptions = monthNames.map((label, i) => ({ value: String(i + 1), label }));
const kindOptions = eventCategories.map((value) => ({ value, label: categoryLabels[value].label }));
const orNull = (text: string) => (text.trim() === "" ? null : text);

export function EventSheet({ matterId, event, sample, people, close, onSaved }: Props) {
  const actions = useChronologyActions(matterId);
  const start = dateParts(event?.occurredAt ?? null, event?.precision ?? "DAY");
  const [title, setTitle] = useState(event?.title ?? "");
  const [choice, setChoice] = useState<DateChoice>(event ? start.choice : "DAY");
  const [day, setDay] = useState(start.day);
  const [month, setMonth] = useState(start.month);
  const [year, setYear] = useState(start.year);
  const [category, setCategory] = useState<EventCategory>(event?.category ?? "EVENT");
  const [confirmed, setConfirmed] = useState(event?.confirmed ?? true);
  const [description, setDescription] = useState(event?.description ?? "");
  const [codes, setCodes] = useState(event?.evidence.map((e) => e.label).join(", ") ?? "");
  const [picked, setPicked] = useState<string[]>(event?.people.map((p) => p.id) ?? []);
  const [sourceNote, setSourceNote] = useState(event?.sourceNote ?? "");
  const { busy, save: saving } = useSaving(close);

  const date = composeDate({ choice, day, month, year }, event?.precision ?? null);
  const canSave = title.trim() !== "" && date !== null;

  const save = async () => {
    if (!date) return;
    const form = {
      occurredAt: date.occurredAt,
      precision: date.precision,
      title: title.trim(),
      description: orNull(description),
      sourceNote: orNull(sourceNote),
      confirmed,
      evidenceCodes: parseCodes(codes),
      peopleIds: picked,
    };
    const kind = sample ? category : undefined;
    const saved = await saving(async () => (event ? (await actions.editEvent(event, form, kind)) && event : actions.addEvent(form, kind)));
    if (saved) onSaved(saved.id);
  };

  const toggle = (id: string, on: boolean) => setPicked((list) => (on ? [...list, id] : list.filter((p) => p !== id)));

  return (
    <Sheet
      title={event ? timelineTexts.sheetEdit : timelineTexts.sheetAdd}
      submitLabel={event ? chronologyTexts.save : chronologyTexts.add}
      width={620}
      cancel={close}
      submit={() => void save()}
      busy={busy}
      canSubmit={canSave}
    >
      <FormGrid>
        <FormField label={timelineTexts.fieldTitle} wide>
          <TextInput value={title} change={setTitle} />
        </FormField>
        <FormField label={timelineTexts.dateKnownTo}>
          <SelectInput value={choice} change={(v) => setChoice(v as DateChoice)} options={choices} />
        </FormField>
        {choice === "DAY" && (
          <FormField label={timelineTexts.dateField}>
            <DateInput value={day} change={setDay} />
          </FormField>
        )}
        {choice === "MONTH" && (
          <>
            <FormField label={timelineTexts.month}>
              <SelectInput value={String(month)} change={(v) => setMonth(Number(v))} options={monthOptions} />
            </FormField>
            <FormField label={timelineTexts.year}>
              <TextInput value={year} change={setYear} placeholder={timelineTexts.year} />
            </FormField>
          </>
        )}
        {choice === "YEAR" && (
          <FormField label={timelineTexts.year}>
            <TextInput value={year} change={setYear} placeholder={timelineTexts.yearPlaceholder} />
          </FormField>
        )}
        {sample && (
          <FormField label={timelineTexts.kind} hint={timelineTexts.kindHint}>
            <SelectInput value={category} change={(v) => setCategory(v as EventCategory)} options={kindOptions} />
          </FormField>
        )}
        <FormField label={timelineTexts.status}>
          <Checkbox label={timelineTexts.confirmed} checked={confirmed} change={setConfirmed} />
        </FormField>
        <FormField label={timelineTexts.description} wide>
          <TextArea value={description} change={setDescription} rows={3} />
        </FormField>
        <FormField label={timelineTexts.sources} hint={chronologyTexts.codesHint} wide>
          <TextInput value={codes} change={setCodes} mono placeholder={chronologyTexts.codesPlaceholder} />
        </FormField>
        <FormField label={chronologyTexts.people} wide>
          <div className="chronology-checks">
            {people.map((p) => (
              <Checkbox key={p.id} label={p.label} checked={picked.includes(p.id)} change={(on) => toggle(p.id, on)} />
            ))}
          </div>
        </FormField>
        <FormField label={timelineTexts.sourceNote} wide>
          <TextInput value={sourceNote} change={setSourceNote} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}
