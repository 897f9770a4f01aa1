import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import type { GapKind, Severity } from "../../../api/enums";
import { backendKind } from "../../../shell/backendChoice";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { FormField, FormGrid, SelectInput, TextArea, TextInput, useFormFields } from "../../../shell/kit/fields";
import { ConfirmSheet, Sheet } from "../../../shell/kit/Sheet";
import { errorText, toast } from "../../../shell/stores/toasts";
import { optionsOf } from "../../claims/data/vocabulary";
import { useSheetSave } from "../../claims/pieces/useSheetSave";
import { resolveFactNumber } from "../calls";
import type { GapRow } from "../model";
import { discoveryQueries } from "../queries";
import { discoveryTexts, gapTexts } from "../texts";
import { useDiscoveryOperations } from "../useOperations";
import { gapKindLabels, gapSeverities, gapStatuses } from "../vocabulary";
import { countOptionOf, factNumberChanged, gapFieldsOf, gapFormOf, type GapForm } from "./gapForm";

// Adding or editing a gap, and removing one.

const kindOptions = optionsOf(gapKindLabels);
const severityOptions = optionsOf(gapSeverities);

export function GapSheet({ ctx, gap, close, onSaved }: { ctx: ViewContext; gap: GapRow | null; close: () => void; onSaved: (id: string) => void }) {
  const operations = useDiscoveryOperations(ctx.matterId);
  const options = useQuery(discoveryQueries.counts(ctx.matterId)).data ?? [];
  const [fields, set] = useFormFields<GapForm>(() => gapFormOf(gap, options));
  // the count options may arrive after the sheet opens: until the user picks, the count follows the gap's own
  const [countPicked, setCountPicked] = useState<string | null>(null);
  const form: GapForm = { ...fields, countId: countPicked ?? countOptionOf(gap, options) };
  const sheet = useSheetSave(close);
  const sample = backendKind() !== "live";

  /** The gap's id once saved; null (the sheet stays open) when the fact lookup or the save failed. */
  const run = async (): Promise<string | null> => {
    let fact = gap?.fact ?? null;
    if (factNumberChanged(gap, form)) {
      try {
        fact = form.factNumber.trim() === "" ? null : await resolveFactNumber(ctx.matterId, form.factNumber);
      } catch (error) {
        toast(errorText(error), { tone: "error" });
        return null;
      }
    }
    const fields = gapFieldsOf(gap, form, options, fact, sample);
    return gap ? ((await operations.gaps.edit(gap, fields)) ? gap.id : null) : operations.gaps.create(fields);
  };
  const save = async () => {
    const id = await sheet.save(run);
    if (id) onSaved(id);
  };

  return (
    <Sheet
      title={gap ? gapTexts.editGap : gapTexts.addGap}
      submitLabel={gap ? discoveryTexts.save : discoveryTexts.add}
      width={600}
      cancel={close}
      submit={() => void save()}
      busy={sheet.busy}
      canSubmit={form.title.trim() !== "" && form.description.trim() !== ""}
    >
      <FormGrid>
        <FormField label="Title" hint={gapTexts.titleHint} wide>
          <TextInput value={form.title} change={set("title")} />
        </FormField>
        <FormField label="Kind">
          <SelectInput<GapKind> value={form.kind} change={set("kind")} options={kindOptions} />
        </FormField>
        <FormField label="Severity">
          <SelectInput<Severity> value={form.severity} change={set("severity")} options={severityOptions} />
        </FormField>
        <FormField label="Description" hint={gapTexts.descriptionHint} wide>
          <TextArea value={form.description} change={set("description")} rows={3} />
        </FormField>
        <FormField label="Next step" wide>
          <TextArea value={form.nextStep} change={set("nextStep")} rows={2} />
        </FormField>
        <FormField label="Count">
          <SelectInput value={form.countId} change={setCountPicked} options={[{ value: "", label: discoveryTexts.none }, ...options.map((o) => ({ value: o.id, label: o.label }))]} />
        </FormField>
        <FormField label="Fact number">
          <TextInput value={form.factNumber} change={set("factNumber")} placeholder={gapTexts.factPlaceholder} />
        </FormField>
        {sample && (
          <FormField label="Evidence" hint={gapTexts.evidenceHint} wide>
            <TextInput value={form.evidence} change={set("evidence")} mono />
          </FormField>
        )}
      </FormGrid>
    </Sheet>
  );
}

export function RemoveGapSheet({ ctx, gap, close }: { ctx: ViewContext; gap: GapRow; close: () => void }) {
  const operations = useDiscoveryOperations(ctx.matterId);
  const { busy, save } = useSheetSave(close);
  const confirm = () => save(() => operations.gaps.remove(gap));
  return (
    <ConfirmSheet title={gapTexts.removeQuestion(gap.title)} confirmLabel={gapTexts.remove} cancel={close} confirm={() => void confirm()} busy={busy}>
      <p className="muted">
        {gapStatuses[gap.status].label} · {gapKindLabels[gap.kind]}
      </p>
    </ConfirmSheet>
  );
}
