import { useState } from "react";
import { isDay, today } from "../../../api/days";
import type { Rate, TimeKeeper } from "../../../api/time";
import { backendKind } from "../../../shell/backendChoice";
import { DateInput, FormField, FormGrid, SelectInput, TextInput } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { useSheetSave } from "../../claims/pieces/useSheetSave";
import type { TimeActions } from "../shared/actions";
import { timeTexts } from "../shared/texts";
import { formatDollars, parseRate } from "../shared/units";

// The rate sheet ("Set Rate" / "Edit Rate"). Who a rate is for and where it
// applies are chosen when it is set; with the live service an edit changes
// only the rate, its day and its note, which is what the service's edit takes.

interface Props {
  matterId: string;
  actions: TimeActions;
  rate: Rate | null;
  people: readonly TimeKeeper[];
  close: () => void;
}

export function RateSheet({ matterId, actions, rate, people, close }: Props) {
  const [amount, setAmount] = useState(rate ? formatDollars(rate.centsPerHour) : "");
  // the user's own calendar day: in UTC an American evening is already tomorrow
  const [effectiveFrom, setEffectiveFrom] = useState(rate ? rate.effectiveFrom.slice(0, 10) : today());
  const [userId, setUserId] = useState(rate?.userId ?? "");
  const [thisCase, setThisCase] = useState(rate ? rate.matterId !== null : false);
  // the service's rate edit changes neither whom a rate is for nor where it applies
  const owned = !rate || backendKind() === "sample";
  const [note, setNote] = useState(rate?.note ?? "");
  const { busy, save } = useSheetSave(close);
  const cents = parseRate(amount);
  const canSubmit = cents.ok && isDay(effectiveFrom);

  const submit = async () => {
    if (!cents.ok) return;
    const fields = { centsPerHour: cents.value, effectiveFrom, note: note.trim() || null };
    const owner = { userId: userId || null, matterId: thisCase ? matterId : null };
    await save(() => (rate ? actions.updateRate(rate, owned ? { ...fields, ...owner } : fields) : actions.addRate({ ...fields, ...owner })));
  };

  return (
    <Sheet title={rate ? timeTexts.editRateTitle : timeTexts.setRateTitle} submitLabel={rate ? timeTexts.save : timeTexts.setRateButton} busy={busy} canSubmit={canSubmit} cancel={close} submit={() => void submit()}>
      <FormGrid>
        <FormField label={timeTexts.hourlyRate}>
          <TextInput value={amount} placeholder="450.00" change={setAmount} />
          {!cents.ok && amount.trim() !== "" && (
            <span className="time-field-error" role="alert">
              {cents.error}
            </span>
          )}
        </FormField>
        <FormField label={timeTexts.effectiveFrom} hint={timeTexts.effectiveHint}>
          <DateInput value={effectiveFrom} change={setEffectiveFrom} />
        </FormField>
        {owned && (
          <FormField label={timeTexts.person}>
            <SelectInput value={userId} change={setUserId} options={[{ value: "", label: timeTexts.everyoneInFirm }, ...people.map((p) => ({ value: p.id, label: p.name }))]} />
          </FormField>
        )}
        {owned && (
          <FormField label={timeTexts.appliesTo}>
            <SelectInput
              value={thisCase ? "case" : "every"}
              change={(v) => setThisCase(v === "case")}
              options={[
                { value: "case", label: timeTexts.thisCase },
                { value: "every", label: timeTexts.everyCase },
              ]}
            />
          </FormField>
        )}
        <FormField label={timeTexts.note} wide>
          <TextInput value={note} change={setNote} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}
