import { useQuery } from "@tanstack/react-query";
import { ArrowDownLeft, ArrowUpRight } from "lucide-react";
import { useMemo, useState } from "react";
import { backendKind } from "../../../shell/backendChoice";
import type { ListViewProps, ViewContext } from "../../../shell/frame/viewContext";
import type { MenuEntry } from "../../../shell/kit/ContextMenu";
import { DataGrid, type Column } from "../../../shell/kit/DataGrid";
import { missing } from "../../../shell/kit/format";
import { ConfirmSheet } from "../../../shell/kit/Sheet";
import { useChronologyActions } from "../shared/actions";
import { AddButton, allowed, CellEvidenceChips, copyText, openers } from "../shared/pieces";
import { transactionQueries } from "../shared/queries";
import type { TransactionView } from "../shared/records";
import { SectionFrame } from "../shared/SectionFrame";
import { chronologyTexts, transactionKindLabels, transactionTexts as t } from "../shared/texts";
import { useSaving } from "../shared/useSaving";
import { amountCents, amountText, counterparty, describe, shortDate, transactionFilter, transactionStatus, transactionTitle } from "./transactionDisplay";
import { TransactionInspector } from "./TransactionInspector";
import { TransactionSheet } from "./TransactionSheet";

// The transactions section: the money and goods that moved between the
// parties, with their evidence, and the sums of a selection per currency.

type Sheet = { kind: "add" } | { kind: "edit"; transaction: TransactionView } | { kind: "delete"; list: TransactionView[] } | null;

function Counterparty({ tx, client }: { tx: TransactionView; client: string | null }) {
  const { name, incoming } = counterparty(tx, client);
  if (!name) return <>{missing}</>;
  const Icon = incoming ? ArrowDownLeft : ArrowUpRight;
  return (
    <span className={incoming ? "chronology-dir chronology-in" : "chronology-dir chronology-out"} title={incoming ? t.toClient : t.fromClient}>
      <Icon className="i" aria-hidden />
      <span className="ellipsis">{name}</span>
    </span>
  );
}

function columnsFor(ctx: Pick<ViewContext, "openItem">, client: string | null): Column<TransactionView>[] {
  const c = t.columns;
  return [
    { key: "code", label: c.code, width: "64px", className: "mono", render: (tx) => tx.code, sort: (tx) => tx.code },
    { key: "date", label: c.date, width: "112px", render: (tx) => shortDate(tx.occurredAt), sort: (tx) => tx.occurredAt ?? "" },
    { key: "description", label: c.description, width: "minmax(200px,1fr)", render: (tx) => tx.purpose || missing, sort: (tx) => tx.purpose ?? "" },
    { key: "amount", label: c.amount, width: "116px", align: "right", className: "chronology-money", render: amountText, sort: amountCents },
    { key: "type", label: c.type, width: "72px", className: "muted", render: (tx) => transactionKindLabels[tx.kind], sort: (tx) => transactionKindLabels[tx.kind] },
    { key: "counterparty", label: c.counterparty, width: "190px", render: (tx) => <Counterparty tx={tx} client={client} />, sort: (tx) => counterparty(tx, client).name ?? "" },
    { key: "evidence", label: c.evidence, width: "120px", render: (tx) => <CellEvidenceChips ctx={ctx} evidence={tx.evidence} /> },
  ];
}

const linkCount = (list: readonly TransactionView[]) => list.reduce((n, tx) => n + tx.evidence.length + tx.facts.length + tx.counts.length, 0);

export function TransactionsSection({ ctx }: ListViewProps) {
  const { matterId } = ctx;
  const list = useQuery(transactionQueries.list(matterId));
  const client = useQuery(transactionQueries.client(matterId)).data ?? null;
  const actions = useChronologyActions(matterId);
  const sample = backendKind() === "sample";
  const canEdit = allowed(ctx, "transaction.edit");
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const [sheet, setSheet] = useState<Sheet>(null);
  const { busy, save } = useSaving(() => setSheet(null));

  const rows = useMemo(() => list.data?.items ?? [], [list.data]);
  const filtered = useMemo(() => transactionFilter(rows), [rows]);
  const shown = useMemo(() => filtered(filter), [filtered, filter]);
  const picked = useMemo(() => shown.filter((tx) => selection.includes(tx.id)), [shown, selection]);
  const columns = useMemo(() => columnsFor(ctx, client), [ctx, client]);
  const single = picked.length === 1 ? picked[0]! : null;

  const menu = (chosen: TransactionView[]): MenuEntry[] => {
    const one = chosen.length === 1 ? chosen[0]! : null;
    const entries: MenuEntry[] = [];
    if (canEdit && one) entries.push({ label: t.editTransaction, onSelect: () => setSheet({ kind: "edit", transaction: one }) });
    if (one) {
      const focus = one.evidence[0] ? { evidenceId: one.evidence[0].id } : {};
      entries.push({
        label: chronologyTexts.askAiAbout,
        shortcut: chronologyTexts.askShortcut,
        onSelect: () => ctx.askAi(t.ask(one.code, describe(one), amountText(one)), { ...focus, label: one.code }),
      });
    }
    if (entries.length > 0) entries.push("sep");
    entries.push({ label: t.copyCodes(chosen.length), onSelect: () => copyText(chosen.map((tx) => tx.code).join("\n")) });
    if (canEdit) entries.push("sep", { label: t.deleteMenu(chosen.length), danger: true, onSelect: () => setSheet({ kind: "delete", list: chosen }) });
    return entries;
  };

  const remove = (chosen: TransactionView[]) =>
    save(async () => {
      await actions.deleteTransactions(chosen);
      setSelection([]);
      return true;
    });

  return (
    <SectionFrame
      ctx={ctx}
      title={t.title}
      total={list.data?.total ?? 0}
      extra={canEdit && <AddButton label={t.addTransaction} add={() => setSheet({ kind: "add" })} />}
      filter={filter}
      onFilter={setFilter}
      status={transactionStatus(picked, shown.length)}
      body={
        <DataGrid
          rows={shown}
          getId={(tx) => tx.id}
          selection={selection}
          onSelection={setSelection}
          columns={columns}
          defaultSort={{ key: "date", dir: "asc" }}
          label={t.title}
          minWidth={860}
          loading={list.isPending}
          empty={filter.trim() ? chronologyTexts.noMatches : t.noTransactions}
          {...openers(ctx, "transaction", transactionTitle)}
          menu={menu}
        />
      }
      inspector={single ? <TransactionInspector ctx={ctx} transaction={single} canEdit={canEdit} edit={() => setSheet({ kind: "edit", transaction: single })} /> : null}
    >
      {(sheet?.kind === "add" || sheet?.kind === "edit") && (
        <TransactionSheet
          matterId={matterId}
          transaction={sheet.kind === "edit" ? sheet.transaction : null}
          sample={sample}
          close={() => setSheet(null)}
          onSaved={(id) => setSelection([id])}
        />
      )}
      {sheet?.kind === "delete" && (
        <ConfirmSheet
          title={t.deleteAsk(sheet.list.map((tx) => tx.code))}
          confirmLabel={chronologyTexts.delete}
          cancel={() => setSheet(null)}
          confirm={() => void remove(sheet.list)}
          busy={busy}
        >
          <p>{sheet.list.map((tx) => `${tx.code} · ${amountText(tx)}`).join(", ")}</p>
          <p className="muted">{chronologyTexts.linksRemoved(linkCount(sheet.list))}</p>
        </ConfirmSheet>
      )}
    </SectionFrame>
  );
}
