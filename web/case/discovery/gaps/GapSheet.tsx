import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import type { GapKind, Severity } from "../../../api/enums";
import { backendKind } from "../../../shell/backendChoice";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { FormField, FormGrid, SelectInput, TextArea, TextInput } from "../../../shell/kit/fields";
import { ConfirmSheet, Sheet } from "../../../shell/kit/Sheet";
import { errorText, toast } from "../../../shell/stores/toasts";
import { optionsOf } from "../../claims/data/vocabulary";
import { resolveFactNumber } from "../calls";
import type { GapRow } from "../model";
import { discoveryQueries } from "../queries";
import { discoveryTexts, gapTexts } from "../texts";
import { useDiscoveryOperations } from "../useOperations";
import { gapKindLabels, gapSeverities, gapStatuses } from "../vocabulary";
import { factNumberChanged, gapFieldsOf, gapFormOf, type GapForm } from "./gapForm";

// Adding or editing a gap, and removing one.

const kindOptions = optionsOf(gapKindLabels);
const severityOptions = optionsOf(gapSeverities);

export function GapSheet({ ctx, gap, close, onSaved }: { ctx: ViewContext; gap: GapRow | null; close: () => void; onSaved: (id: string) => void }) {
  const operations = useDiscoveryOperations(ctx.matterId);
  const options = useQuery(discoveryQueries.counts(ctx.matterId)).data ?? [];
  const [form, setForm] = useState<GapForm>(() => gapFormOf(gap, options));
  const [busy, setBusy] = useState(false);
  const sample = backendKind() !== "live";
  const set = <K extends keyof GapForm>(key: K) => (value: GapForm[K]) => setForm((f) => ({ ...f, [key]: value }));

  const save = async () => {
    setBusy(true);
    let fact = gap?.fact ?? null;
    if (factNumberChanged(gap, form)) {
      try {
        fact = form.factNumber.trim() === "" ? null : await resolveFactNumber(ctx.matterId, form.factNumber);
      } catch (error) {
        toast(errorText(error), { tone: "error" });
        setBusy(false);
        return;
      }
    }
    const fields = gapFieldsOf(gap, form, options, fact, sample);
    const id = gap ? ((await operations.gaps.edit(gap, fields)) ? gap.id : null) : await operations.gaps.create(fields);
    setBusy(false);
    if (id) {
      onSaved(id);
      close();
    }
  };

  return (
    <Sheet
      title={gap ? gapTexts.editGap : gapTexts.addGap}
      submitLabel={gap ? discoveryTexts.save : discoveryTexts.add}
      width={600}
      cancel={close}
      submit={() => void save()}
      busy={busy}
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
          <SelectInput value={form.countId} change={set("countId")} options={[{ value: "", label: discoveryTexts.none }, ...options.map((o) => ({ value: o.id, label: o.label }))]} />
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
  const [busy, setBusy] = useState(false);
  const confirm = async () => {
    setBusy(true);
    const done = await operations.gaps.remove(gap);
    setBusy(false);
    if (done) close();
  };
  return (
    <ConfirmSheet title={gapTexts.removeQuestion(gap.title)} confirmLabel={gapTexts.remove} cancel={close} confirm={() => void confirm()} busy={busy}>
      <p className="muted">
        {gapStatuses[gap.status].label} · {gapKindLabels[gap.kind]}
      </p>
    </ConfirmSheet>
  );
}
