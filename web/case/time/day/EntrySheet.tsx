import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import type { EntityRef } from "../../../api/common";
import { clockTime, longDay } from "../../../api/days";
import type { TimeKeeper } from "../../../api/time";
import { backendKind } from "../../../shell/backendChoice";
import { Checkbox, DateInput, FormField, FormGrid, SelectInput, TextInput } from "../../../shell/kit/fields";
import { useRecordAsOpened } from "../../../shell/kit/recordAsOpened";
import { Sheet } from "../../../shell/kit/Sheet";
import { useSheetSave } from "../../claims/pieces/useSheetSave";
import type { TimeActions } from "../shared/actions";
import { formatHours } from "../shared/clock";
import { activityCodes, codeOptions, taskCodes } from "../shared/codes";
import { DeleteSheet } from "../shared/DeleteSheet";
import type { TimeRecord } from "../shared/model";
import { timeQueries } from "../shared/queries";
import { timeTexts } from "../shared/texts";
import { entryFormProblems, entryTimesOf, type EntryForm } from "./entryForm";

// The entry sheet ("Add Time Entry" / "Edit Time Entry") and the question
// before deleting an entry.

interface Props {
  matterId: string;
  actions: TimeActions;
  /** The entry to edit; null to add one on `day`. */
  entry: TimeRecord | null;
  day: string;
  /** The people the user may add time for (managing only); empty to add as oneself. */
  people: readonly TimeKeeper[];
  /** The signed-in user, whom the person choice starts at. */
  selfId: string | null;
  close: () => void;
}

const relatedKey = (item: EntityRef | null) => (item ? `${item.kind}:${item.id}` : "");

export function EntrySheet({ matterId, actions, entry: current, day, people, selfId, close }: Props) {
  const entry = useRecordAsOpened(current);
  const sample = backendKind() === "sample";
  const references = useQuery({ ...timeQueries.references(matterId), enabled: sample }).data ?? [];
  const [form, setForm] = useState<EntryForm>(() => ({
    narrative: entry?.narrative ?? "",
    day: entry?.day ?? day,
    start: entry ? clockTime(entry.startedAt) : "09:00",
    hours: entry ? formatHours(entry.minutes) : "",
    taskCode: entry?.taskCode ?? "",
    activityCode: entry?.activityCode ?? "",
    related: relatedKey(entry?.relatesTo ?? null),
    billable: entry?.billable ?? true,
  }));
  // the people and the signed-in user may arrive after the sheet opens: until the user picks, the person follows them
  const [pickedUser, setPickedUser] = useState<string | null>(null);
  const userId = pickedUser ?? (people.some((p) => p.id === selfId) ? selfId! : (people[0]?.id ?? ""));
  const { busy, save } = useSheetSave(close);
  const set = (changes: Partial<EntryForm>) => setForm((f) => ({ ...f, ...changes }));
  const problems = entryFormProblems(form);
  const canSubmit = Object.keys(problems).length === 0;

  const submit = async () => {
    const times = entryTimesOf(form, entry);
    if (!times) return;
    const fields = {
      day: form.day,
      ...times,
      narrative: form.narrative.trim(),
      billable: form.billable,
      taskCode: form.taskCode || null,
      activityCode: form.activityCode || null,
      // the items to relate to may not have been read yet: a choice left as it was keeps the entry's own item
      relatesTo: entry && form.related === relatedKey(entry.relatesTo) ? entry.relatesTo : (references.find((r) => relatedKey(r) === form.related) ?? null),
    };
    await save(() => (entry ? actions.updateEntry(entry, fields) : actions.addEntry(userId && userId !== selfId ? { ...fields, userId } : fields)));
  };

  return (
    <Sheet
      title={entry ? timeTexts.editTitle : timeTexts.addTitle}
      submitLabel={entry ? timeTexts.save : timeTexts.add}
      width={600}
      busy={busy}
      canSubmit={canSubmit}
      cancel={close}
      submit={() => void submit()}
    >
      <FormGrid>
        <FormField label={timeTexts.activity} wide>
          <TextInput value={form.narrative} change={(narrative) => set({ narrative })} />
        </FormField>
        <FormField label={timeTexts.date}>
          <DateInput value={form.day} change={(value) => set({ day: value })} />
        </FormField>
        {!entry && people.length > 0 && (
          <FormField label={timeTexts.person}>
            <SelectInput value={userId} change={setPickedUser} options={people.map((p) => ({ value: p.id, label: p.name }))} />
          </FormField>
        )}
        <FormField label={timeTexts.startField}>
          <TextInput type="time" value={form.start} change={(start) => set({ start })} />
        </FormField>
        <FormField label={timeTexts.hours} hint={timeTexts.hoursHint}>
          <TextInput value={form.hours} placeholder="1.5" change={(hours) => set({ hours })} />
          {problems.hours && (
            <span className="time-field-error" role="alert">
              {problems.hours}
            </span>
          )}
        </FormField>
        <FormField label={timeTexts.taskCode}>
          <SelectInput value={form.taskCode} change={(taskCode) => set({ taskCode })} options={codeOptions(taskCodes)} />
        </FormField>
        <FormField label={timeTexts.activityCode}>
          <SelectInput value={form.activityCode} change={(activityCode) => set({ activityCode })} options={codeOptions(activityCodes)} />
        </FormField>
        {sample && (
          <FormField label={timeTexts.relatesTo}>
            <SelectInput
              value={form.related}
              change={(related) => set({ related })}
              options={[{ value: "", label: timeTexts.nothingInParticular }, ...references.map((r) => ({ value: `${r.kind}:${r.id}`, label: r.label }))]}
            />
          </FormField>
        )}
        <FormField label={timeTexts.billing}>
          <Checkbox label={timeTexts.billable} checked={form.billable} change={(billable) => set({ billable })} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}

export const DeleteEntrySheet = ({ entry, actions, close }: { entry: TimeRecord; actions: TimeActions; close: () => void }) => (
  <DeleteSheet title={timeTexts.deleteTitle(formatHours(entry.minutes), longDay(entry.day))} text={entry.narrative} remove={() => actions.deleteEntry(entry)} close={close} />
);
