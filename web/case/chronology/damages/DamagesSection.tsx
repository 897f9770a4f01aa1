import { useQuery } from "@tanstack/react-query";
import { memo, useMemo, useState } from "react";
import { claimedCents, damagesTotals } from "../../../api/damages-totals";
import { formatCents, formatSums } from "../../../api/money";
import type { ListViewProps } from "../../../shell/frame/viewContext";
import type { MenuEntry } from "../../../shell/kit/ContextMenu";
import { DataGrid, type Column } from "../../../shell/kit/DataGrid";
import { missing } from "../../../shell/kit/format";
import { useDamagesActions } from "../shared/actions";
import { AddButton, CellEvidenceChips, copyText, openers, romanCounts } from "../shared/pieces";
import { damagesQueries } from "../shared/queries";
import type { DamageView } from "../shared/records";
import { SectionFrame } from "../shared/SectionFrame";
import { chronologyTexts, damagesTexts as t } from "../shared/texts";
import { askAboutDamage, canApproveDamages, canEditDamages, claimedText, damageTitle, damagesStatus, damagesFilter, mayDelete, trebleLine } from "./damagesDisplay";
import { DamageInspector } from "./DamageInspector";
import { DamageSheets, type DamageSheet } from "./DamageSheets";

// The damages section: what is claimed and on what basis, each figure tied
// to its inputs, with the totals with and without trebling.

const evidenceNumber = (d: DamageView) => Number(d.evidence[0]?.label.replace(/\D/g, "") ?? Infinity);

function columnsFor(ctx: ListViewProps["ctx"], all: readonly DamageView[]): Column<DamageView>[] {
  const c = t.columns;
  return [
    { key: "code", label: c.code, width: "56px", className: "mono", render: (d) => d.code, sort: (d) => Number(d.code.replace(/\D/g, "")) },
    { key: "item", label: c.item, width: "minmax(220px,1fr)", render: (d) => d.theory, sort: (d) => d.theory },
    { key: "counts", label: c.counts, width: "72px", render: (d) => romanCounts(d.counts), sort: (d) => d.counts[0]?.number ?? Infinity },
    {
      key: "basis",
      label: c.basis,
      width: "190px",
      className: "muted",
      render: (d) => (
        <span className="ellipsis" title={d.formula ?? undefined}>
          {d.calculation || missing}
        </span>
      ),
    },
    { key: "evidence", label: c.evidence, width: "150px", render: (d) => <CellEvidenceChips ctx={ctx} evidence={d.evidence} />, sort: evidenceNumber },
    {
      key: "amount",
      label: c.amount,
      width: "136px",
      align: "right",
      className: "chronology-money",
      render: (d) => <span className={d.computed ? "chronology-money computed" : "chronology-money"}>{claimedText(d, all)}</span>,
      sort: (d) => claimedCents(d, all) ?? -Infinity,
    },
  ];
}

/** The totals of every line: summed again only when the lines change, not at a keystroke or a selection. */
const Totals = memo(function Totals({ items }: { items: readonly DamageView[] }) {
  const totals = damagesTotals(items);
  return (
    <div className="chronology-totals" role="group" aria-label="Totals">
      <div className="chronology-total">
        <span>{t.compensatory}</span>
        <span className="chronology-money">{formatSums(totals.compensatory)}</span>
      </div>
      {totals.computed.map((line) => (
        <div key={line.item.id}>
          <div className="chronology-total">
            <span>{trebleLine(line.item.code, line.item.counts, line.multiplier, line.base, line.currency)}</span>
            <span className="chronology-money">{formatCents(line.amount, line.currency)}</span>
          </div>
          <div className="chronology-total muted">
            <span>{t.addedByTrebling}</span>
            <span className="chronology-money">+{formatCents(line.extra, line.currency)}</span>
          </div>
        </div>
      ))}
      {totals.withTrebling !== null && (
        <div className="chronology-total grand">
          <span>{t.totalWithTrebling}</span>
          <span className="chronology-money">{formatSums(totals.withTrebling)}</span>
        </div>
      )}
    </div>
  );
});

export function DamagesSection({ ctx }: ListViewProps) {
  const { matterId } = ctx;
  const list = useQuery(damagesQueries.list(matterId));
  const actions = useDamagesActions(matterId);
  const canEdit = canEditDamages(ctx);
  const canApprove = canApproveDamages(ctx);
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const [sheet, setSheet] = useState<DamageSheet>(null);

  const items = useMemo(() => list.data?.items ?? [], [list.data]);
  const filtered = useMemo(() => damagesFilter(items), [items]);
  const shown = useMemo(() => filtered(filter), [filtered, filter]);
  const picked = useMemo(() => shown.filter((d) => selection.includes(d.id)), [shown, selection]);
  const columns = useMemo(() => columnsFor(ctx, items), [ctx, items]);
  const single = picked.length === 1 ? picked[0]! : null;

  const menu = (chosen: DamageView[]): MenuEntry[] => {
    const one = chosen.length === 1 ? chosen[0]! : null;
    const entries: MenuEntry[] = [];
    if (one && canEdit) {
      entries.push({ label: t.editItem, onSelect: () => setSheet({ kind: "edit", item: one }) });
      if (!one.computed) entries.push({ label: t.editInputs, onSelect: () => setSheet({ kind: "inputs", item: one }) });
    }
    if (one && canApprove) {
      entries.push({
        label: one.attorneyApproved ? t.withdrawApproval : t.approveFigure,
        onSelect: () => void actions.approve(one, !one.attorneyApproved, one.disclosureReady),
      });
    }
    if (one) entries.push({ label: chronologyTexts.askAiAbout, shortcut: chronologyTexts.askShortcut, onSelect: () => askAboutDamage(ctx, one, items) });
    if (entries.length > 0) entries.push("sep");
    entries.push({ label: chronologyTexts.copy, onSelect: () => copyText(chosen.map((d) => [d.code, d.theory, claimedText(d, items)].join("\t")).join("\n")) });
    if (mayDelete(ctx, chosen)) entries.push("sep", { label: t.deleteMenu(chosen.length), danger: true, onSelect: () => setSheet({ kind: "delete", items: chosen }) });
    return entries;
  };

  return (
    <SectionFrame
      ctx={ctx}
      title={t.title}
      total={list.data?.total ?? 0}
      extra={canEdit && <AddButton label={t.addItem} add={() => setSheet({ kind: "add" })} />}
      filter={filter}
      onFilter={setFilter}
      status={damagesStatus(picked, items, shown.length)}
      body={
        <DataGrid
          rows={shown}
          getId={(d) => d.id}
          selection={selection}
          onSelection={setSelection}
          columns={columns}
          defaultSort={{ key: "code", dir: "asc" }}
          label={t.title}
          minWidth={820}
          loading={list.isPending}
          empty={filter.trim() ? chronologyTexts.noMatches : t.noDamages}
          {...openers(ctx, "damage", damageTitle)}
          menu={menu}
        />
      }
      below={items.length > 0 && <Totals items={items} />}
      inspector={single ? <DamageInspector ctx={ctx} item={single} all={items} open={setSheet} /> : null}
    >
      <DamageSheets ctx={ctx} sheet={sheet} all={items} close={() => setSheet(null)} onAdded={(id) => setSelection([id])} onDeleted={() => setSelection([])} />
    </SectionFrame>
  );
}
