import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { damageCategories, sampleDamageCategories, type AnyDamageCategory } from "../../../api/enums";
import { backendKind } from "../../../shell/backendChoice";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { Checkbox, FormField, FormGrid, SelectInput, TextArea, TextInput } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { useDamagesActions } from "../shared/actions";
import { countChoices } from "../shared/damagesMath";
import { damagesQueries, transactionQueries } from "../shared/queries";
import type { DamageView } from "../shared/records";
import { chronologyTexts, damageCategoryLabels, damagesTexts as t } from "../shared/texts";
import { useSaving } from "../shared/useSaving";
import { CountChecks } from "./CountChecks";

// Adding a damages item: its theory first; the amount comes with its inputs.

export function DamageAddSheet({ ctx, all, close, onAdded }: { ctx: ViewContext; all: readonly DamageView[]; close: () => void; onAdded?: (id: string) => void }) {
  const sample = backendKind() === "sample";
  const actions = useDamagesActions(ctx.matterId);
  const counts = useQuery(damagesQueries.counts(ctx.matterId));
  const [theory, setTheory] = useState("");
  const [category, setCategory] = useState<AnyDamageCategory>("OTHER");
  // the claimant starts as the client where the client is known (the sample case)
  const client = useQuery(transactionQueries.client(ctx.matterId)).data ?? "";
  const [typed, setClaimant] = useState<string | null>(null);
  const claimant = typed ?? client;
  const [picked, setPicked] = useState<number[]>([]);
  const [expert, setExpert] = useState(false);
  const [notes, setNotes] = useState("");
  const { busy, save } = useSaving(close);
  const categories = (sample ? sampleDamageCategories : damageCategories).map((value) => ({ value, label: damageCategoryLabels[value] }));

  const add = async () => {
    const item = await save(() =>
      actions.add({
      category,
      theory: theory.trim(),
      claimantText: claimant.trim() || null,
      countNumbers: picked,
      expertNeeded: expert,
        notes: notes.trim() || null,
      }),
    );
    if (item) onAdded?.(item.id);
  };

  return (
    <Sheet title={t.addTitle} submitLabel={chronologyTexts.add} width={560} cancel={close} submit={() => void add()} busy={busy} canSubmit={theory.trim() !== ""}>
      <FormGrid>
        <FormField label={t.item} hint={t.addHint} wide>
          <TextInput value={theory} change={setTheory} placeholder={t.addPlaceholder} />
        </FormField>
        <FormField label={t.category}>
          <SelectInput value={category} change={(v) => setCategory(v as AnyDamageCategory)} options={categories} />
        </FormField>
        <FormField label={t.claimant}>
          <TextInput value={claimant} change={setClaimant} />
        </FormField>
        <FormField label={chronologyTexts.counts} wide>
          <CountChecks choices={countChoices(counts.data ?? null, all)} picked={picked} change={setPicked} />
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
