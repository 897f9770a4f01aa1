import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { parseAmount } from "../../../api/money";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { Checkbox, FormField, FormGrid, TextArea, TextInput } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { useDamagesActions } from "../shared/actions";
import { countChoices } from "../shared/damagesMath";
import { damagesQueries } from "../shared/queries";
import type { DamageView } from "../shared/records";
import { chronologyTexts, damagesTexts as t } from "../shared/texts";
import { useSaving } from "../shared/useSaving";
import { CountChecks } from "./CountChecks";
import { useRecordAsOpened } from "../../../shell/kit/recordAsOpened";

// Editing a damages item: its text, formula, amounts, counts and, for a
// computed line, its multiplier and the lines it multiplies.

const orNull = (text: string) => (text.trim() === "" ? null : text.trim());

function AmountField({ label, value, change, hint }: { label: string; value: string; change: (v: string) => void; hint?: string }) {
  return (
    <FormField label={label} hint={hint}>
      <span className={parseAmount(value) === undefined ? "chronology-invalid" : undefined}>
        <TextInput value={value} change={change} mono placeholder="0.00" />
      </span>
    </FormField>
  );
}

export function DamageEditSheet({ ctx, item: current, all, close }: { ctx: ViewContext; item: DamageView; all: readonly DamageView[]; close: () => void }) {
  const item = useRecordAsOpened(current);
  const actions = useDamagesActions(ctx.matterId);
  const counts = useQuery(damagesQueries.counts(ctx.matterId));
  const [theory, setTheory] = useState(item.theory);
  const [calculation, setCalculation] = useState(item.calculation ?? "");
  const [formula, setFormula] = useState(item.formula ?? "");
  const [claimed, setClaimed] = useState(item.amountClaimed ?? "");
  const [low, setLow] = useState(item.amountMin ?? "");
  const [high, setHigh] = useState(item.amountMax ?? "");
  const [picked, setPicked] = useState(item.counts.map((c) => c.number));
  const [assumptions, setAssumptions] = useState(item.assumptions ?? "");
  const [expert, setExpert] = useState(item.expertNeeded);
  const [notes, setNotes] = useState(item.notes ?? "");
  const [multiplier, setMultiplier] = useState(String(item.computed?.multiplier ?? 3));
  const [of, setOf] = useState<string[]>(item.computed?.of ?? []);
  const { busy, save: saving } = useSaving(close);

  const computed = item.computed !== null;
  const hasInputs = item.inputs.length > 0;
  const amounts = [hasInputs && !computed ? claimed : "", low, high].map(parseAmount);
  const factor = Number(multiplier);
  const validMultiplier = !computed || (multiplier.trim() !== "" && Number.isFinite(factor) && factor > 0);
  const canSave = theory.trim() !== "" && amounts.every((a) => a !== undefined) && validMultiplier;
  const others = all.filter((d) => !d.computed && d.id !== item.id);

  const save = () =>
    saving(() =>
      actions.update(
      item,
      {
        theory: theory.trim(),
        calculation: orNull(calculation),
        formula: orNull(formula),
        ...(hasInputs && !computed ? { amountClaimed: amounts[0] ?? null } : {}),
        amountMin: amounts[1] ?? null,
        amountMax: amounts[2] ?? null,
        assumptions: orNull(assumptions),
        expertNeeded: expert,
        notes: orNull(notes),
        countNumbers: picked,
      },
      computed ? { multiplier: factor, of } : undefined,
      ),
    );

  return (
    <Sheet title={t.editTitle(item.code)} width={640} cancel={close} submit={() => void save()} busy={busy} canSubmit={canSave}>
      <FormGrid>
        <FormField label={t.item} wide>
          <TextInput value={theory} change={setTheory} />
        </FormField>
        <FormField label={t.basis} wide>
          <TextInput value={calculation} change={setCalculation} />
        </FormField>
        <FormField label={t.formula} hint={t.formulaHint} wide>
          <TextInput value={formula} change={setFormula} mono />
        </FormField>
        {computed ? (
          <>
            <FormField label={t.multiplier}>
              <span className={validMultiplier ? undefined : "chronology-invalid"}>
                <TextInput value={multiplier} change={setMultiplier} mono />
              </span>
            </FormField>
            <FormField label={t.appliedTo} wide>
              <div className="chronology-checks">
                {others.map((d) => (
                  <Checkbox key={d.id} label={`${d.code} · ${d.theory}`} checked={of.includes(d.id)} change={(on) => setOf(on ? [...of, d.id] : of.filter((x) => x !== d.id))} />
                ))}
              </div>
            </FormField>
          </>
        ) : hasInputs ? (
          <AmountField label={t.claimedAmount} value={claimed} change={setClaimed} hint={chronologyTexts.exactToCent} />
        ) : (
          <FormField label={t.claimedAmount} hint={t.noInputsHint}>
            <span className="muted">—</span>
          </FormField>
        )}
        <AmountField label={t.rangeLow} value={low} change={setLow} />
        <AmountField label={t.rangeHigh} value={high} change={setHigh} />
        <FormField label={chronologyTexts.counts} wide>
          <CountChecks choices={countChoices(counts.data ?? null, all)} picked={picked} change={setPicked} />
        </FormField>
        <FormField label={t.assumptions} wide>
          <TextArea value={assumptions} change={setAssumptions} rows={2} />
        </FormField>
        <FormField label={t.expert}>
          <Checkbox label={t.expertNeeded} checked={expert} change={setExpert} />
        </FormField>
        <FormField label={chronologyTexts.notes} wide>
          <TextArea value={notes} change={setNotes} rows={2} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}
