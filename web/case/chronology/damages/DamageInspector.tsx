import { Calculator, DollarSign, Sparkles } from "lucide-react";
import { formatMoney } from "../../../api/money";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import { Checkbox } from "../../../shell/kit/fields";
import { Inspector, InspectorHead, InspectorSection, KeyValueList, LinkRow } from "../../../shell/kit/inspector";
import { useDamagesActions } from "../shared/actions";
import { inputDisplay } from "../shared/damagesMath";
import { LinkedSections } from "../shared/pieces";
import type { DamageView } from "../shared/records";
import { chronologyTexts, damageCategoryLabels, damagesTexts as t } from "../shared/texts";
import { askAboutDamage, calculatedFigure, canApproveDamages, canEditDamages, claimedText } from "./damagesDisplay";
import type { DamageSheet } from "./DamageSheets";

// The inspector of one damages item, and the pills and calculated figure the item view shares.

export function DamagePills({ item }: { item: DamageView }) {
  return (
    <>
      {item.computed && <Pill tone="brand">{t.computed}</Pill>}
      {item.attorneyApproved && <Pill tone="green">{t.attorneyApproved}</Pill>}
      {item.disclosureReady && <Pill tone="green">{t.disclosureReady}</Pill>}
      {item.expertNeeded && <Pill tone="violet">{t.expert}</Pill>}
    </>
  );
}

/** The calculated figure with its "Differs" pill and, for editors, "Use". */
export function CalculatedValue({ ctx, item }: { ctx: ViewContext; item: DamageView }) {
  const actions = useDamagesActions(ctx.matterId);
  const figure = calculatedFigure(item);
  if (!figure) return null;
  return (
    <span className="chronology-figure">
      <span className="chronology-money" title={figure.reason ?? undefined}>
        {figure.text}
      </span>
      {figure.differs && <Pill tone="amber">{t.differs}</Pill>}
      {figure.differs && figure.value && canEditDamages(ctx) && (
        <button type="button" className="btn chronology-toggle" onClick={() => void actions.useCalculated(item, figure.value!)}>
          {t.use}
        </button>
      )}
    </span>
  );
}

export const rangeText = (item: DamageView): string | null =>
  item.amountMin || item.amountMax ? t.rangeText(formatMoney(item.amountMin, item.currency), formatMoney(item.amountMax, item.currency)) : null;

export function DamageActions({ ctx, item, all, open }: { ctx: ViewContext; item: DamageView; all: readonly DamageView[]; open: (sheet: DamageSheet) => void }) {
  const canEdit = canEditDamages(ctx);
  return (
    <div className="chronology-actions">
      <button type="button" className="icon-btn" aria-label={chronologyTexts.askAi} title={chronologyTexts.askAi} onClick={() => askAboutDamage(ctx, item, all)}>
        <Sparkles className="i" />
      </button>
      {canEdit && !item.computed && (
        <button type="button" className="btn secondary" onClick={() => open({ kind: "inputs", item })}>
          {t.inputs}
        </button>
      )}
      {canEdit && (
        <button type="button" className="btn" onClick={() => open({ kind: "edit", item })}>
          {chronologyTexts.edit}
        </button>
      )}
    </div>
  );
}

export function DamageInspector({ ctx, item, all, open }: { ctx: ViewContext; item: DamageView; all: readonly DamageView[]; open: (sheet: DamageSheet) => void }) {
  const actions = useDamagesActions(ctx.matterId);
  return (
    <Inspector>
      <InspectorHead icon={item.computed ? Calculator : DollarSign} title={item.theory} sub={`${item.code} · ${damageCategoryLabels[item.category]}`} />
      <div className="chronology-pills">
        <DamagePills item={item} />
      </div>
      <DamageActions ctx={ctx} item={item} all={all} open={open} />
      <KeyValueList
        rows={[
          [t.amount, <span className="chronology-money">{claimedText(item, all)}</span>],
          [t.calculated, calculatedFigure(item) && <CalculatedValue ctx={ctx} item={item} />],
          [t.range, rangeText(item)],
          [t.claimant, item.claimantText],
          [t.basis, item.calculation],
          [t.formula, item.formula && <span className="mono">{item.formula}</span>],
          [chronologyTexts.notes, item.notes],
        ]}
      />
      {item.inputs.length > 0 && (
        <InspectorSection title={t.inputs} count={item.inputs.length}>
          {item.inputs.map((input) => (
            <LinkRow key={input.ordinal} icon={Calculator} label={input.label} detail={inputDisplay(input)} />
          ))}
        </InspectorSection>
      )}
      {canApproveDamages(ctx) && (
        <InspectorSection title={t.approval}>
          <div className="chronology-approval">
            <Checkbox label={t.attorneyApproved} checked={item.attorneyApproved} change={(on) => void actions.approve(item, on, item.disclosureReady)} />
            <Checkbox label={t.disclosureReady} checked={item.disclosureReady} change={(on) => void actions.approve(item, item.attorneyApproved, on)} />
          </div>
        </InspectorSection>
      )}
      <LinkedSections ctx={ctx} evidence={item.evidence} counts={item.counts} people={item.witnesses} peopleTitle={chronologyTexts.witnesses} />
    </Inspector>
  );
}
