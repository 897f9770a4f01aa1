import { useQuery } from "@tanstack/react-query";
import { Calculator, DollarSign } from "lucide-react";
import { useState } from "react";
import { toRoman } from "../../../api/count-numerals";
import { claimedCents } from "../../../api/damages-totals";
import { formatCents } from "../../../api/money";
import type { ItemViewProps } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import { missing } from "../../../shell/kit/format";
import { inputDisplay } from "../shared/damagesMath";
import { EvidenceChip, EvidenceChips, ItemState, OpenWindowButton, Panel } from "../shared/pieces";
import { damagesQueries } from "../shared/queries";
import type { DamageView } from "../shared/records";
import { chronologyTexts, damageCategoryLabels, damagesTexts as t } from "../shared/texts";
import { calculatedFigure, claimedText, damageTitle } from "./damagesDisplay";
import { CalculatedValue, DamageActions, DamagePills, rangeText } from "./DamageInspector";
import { DamageSheets, type DamageSheet } from "./DamageSheets";
import { shownItem } from "../../../shell/frame/shownItem";

// One damages item: the claimed amount beside the calculated figure, the
// computation of a computed line, the inputs and what it is linked to.

export function DamageItem({ ctx, id, mode }: ItemViewProps) {
  const item = useQuery(damagesQueries.item(ctx.matterId, id));
  const all = useQuery(damagesQueries.list(ctx.matterId));
  const damage = shownItem(item, (found) => found.id === id);
  if (!damage) return <ItemState error={item.isError ? item.error : undefined} />;
  return <LoadedDamage ctx={ctx} item={damage} all={all.data?.items ?? [damage]} mode={mode} />;
}

function LoadedDamage({ ctx, item, all, mode }: { ctx: ItemViewProps["ctx"]; item: DamageView; all: readonly DamageView[]; mode: ItemViewProps["mode"] }) {
  const compact = mode === "compact";
  const [sheet, setSheet] = useState<DamageSheet>(null);
  const Icon = item.computed ? Calculator : DollarSign;
  const named = item.computed ? all.filter((d) => item.computed!.of.includes(d.id)) : [];
  const range = rangeText(item);
  return (
    <div className="chronology-item">
      <div className="item-head">
        <div className="chronology-head">
          <Icon className="i" aria-hidden />
          <h1>{item.theory}</h1>
          {!compact && <DamageActions ctx={ctx} item={item} all={all} open={setSheet} />}
          {mode === "tab" && <OpenWindowButton open={() => ctx.openWindow("damage", item.id, damageTitle(item))} />}
        </div>
        <div className="meta">
          <span className="mono">{item.code}</span>
          <Pill>{damageCategoryLabels[item.category]}</Pill>
          {item.counts.map((c) => (
            <Pill key={c.id} tone="brand">
              Count {toRoman(c.number)}
            </Pill>
          ))}
          <DamagePills item={item} />
        </div>
      </div>
      <div className="item-body">
        <Panel>
          <div className={item.computed ? "pr chronology-big computed" : "pr chronology-big"}>{claimedText(item, all)}</div>
          {range && <div className="pr muted">{`${t.range} ${range}`}</div>}
          {calculatedFigure(item) && (
            <div className="pr chronology-flow">
              <span className="muted">{t.calculated}</span>
              <CalculatedValue ctx={ctx} item={item} />
            </div>
          )}
          {item.calculation && <div className="pr">{item.calculation}</div>}
          {item.formula && (
            <div className="pr">
              <div className="chronology-formula">{item.formula}</div>
            </div>
          )}
        </Panel>
        {item.computed && (
          <Panel title={t.computation}>
            <table className="chronology-rows">
              <tbody>
                {named.map((d) => (
                  <tr key={d.id}>
                    <td className="mono">{d.code}</td>
                    <td>{d.theory}</td>
                    <td className="right chronology-money">{claimedText(d, all)}</td>
                  </tr>
                ))}
              </tbody>
              <tfoot>
                <tr>
                  <td colSpan={2}>{`${item.computed.multiplier} × ${formatCents(named.reduce((sum, d) => sum + (claimedCents(d, all) ?? 0), 0))}`}</td>
                  <td className="right chronology-money">{claimedText(item, all)}</td>
                </tr>
              </tfoot>
            </table>
          </Panel>
        )}
        <Panel title={t.inputs} count={item.inputs.length}>
          {item.inputs.length > 0 && (
            <table className="chronology-rows">
              <thead>
                <tr>
                  <th>{t.input}</th>
                  <th className="right">{t.value}</th>
                  {!compact && <th>{t.source}</th>}
                </tr>
              </thead>
              <tbody>
                {item.inputs.map((input) => (
                  <tr key={input.ordinal}>
                    <td>{input.note ? `${input.label} · ${input.note}` : input.label}</td>
                    <td className="right chronology-money">{inputDisplay(input)}</td>
                    {!compact && <td>{input.evidence ? <EvidenceChip ctx={ctx} evidence={input.evidence} /> : missing}</td>}
                  </tr>
                ))}
              </tbody>
            </table>
          )}
        </Panel>
        {!compact && (item.assumptions || item.notes) && (
          <div className="chronology-split">
            {item.assumptions && (
              <Panel title={t.assumptions}>
                <div className="pr">{item.assumptions}</div>
              </Panel>
            )}
            {item.notes && (
              <Panel title={chronologyTexts.notes}>
                <div className="pr">{item.notes}</div>
              </Panel>
            )}
          </div>
        )}
        {!compact && (item.evidence.length > 0 || item.witnesses.length > 0) && (
          <Panel title={chronologyTexts.linkedTo}>
            <div className="pr chronology-links">
              <EvidenceChips ctx={ctx} evidence={item.evidence} />
              {item.witnesses.map((w) => (
                <button key={w.id} type="button" className="chronology-chip" onClick={() => ctx.openItem("witness", w.id, w.label)}>
                  {w.label}
                </button>
              ))}
            </div>
          </Panel>
        )}
      </div>
      <DamageSheets ctx={ctx} sheet={sheet} all={all} close={() => setSheet(null)} />
    </div>
  );
}
