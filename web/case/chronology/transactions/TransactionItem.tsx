import { useQuery } from "@tanstack/react-query";
import { ArrowRight } from "lucide-react";
import { useState } from "react";
import { toRoman } from "../../../api/count-numerals";
import { backendKind } from "../../../shell/backendChoice";
import type { ItemViewProps } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import { missing } from "../../../shell/kit/format";
import { EvidenceChips, ItemState, OpenWindowButton, Panel, TonePill, allowed } from "../shared/pieces";
import { transactionQueries } from "../shared/queries";
import type { TransactionView } from "../shared/records";
import { chronologyTexts, transactionKindLabels, transactionStatusLabels, transactionTexts as t } from "../shared/texts";
import { amountText, transactionTitle } from "./transactionDisplay";
import { dateWithNote } from "./TransactionInspector";
import { TransactionSheet } from "./TransactionSheet";
import { shownItem } from "../../../shell/frame/shownItem";

// One transaction: its amount, date and parties, its evidence and what it is linked to.

export function TransactionItem({ ctx, id, mode }: ItemViewProps) {
  const item = useQuery(transactionQueries.item(ctx.matterId, id));
  const tx = shownItem(item, (found) => found.id === id);
  if (!tx) return <ItemState error={item.isError ? item.error : undefined} />;
  return <LoadedTransaction ctx={ctx} tx={tx} mode={mode} />;
}

function LoadedTransaction({ ctx, tx, mode }: { ctx: ItemViewProps["ctx"]; tx: TransactionView; mode: ItemViewProps["mode"] }) {
  const compact = mode === "compact";
  const canEdit = !compact && allowed(ctx, "transaction.edit");
  const [editing, setEditing] = useState(false);
  const linked = tx.facts.length + tx.counts.length + tx.people.length;
  return (
    <div className="chronology-item">
      <div className="item-head">
        <div className="chronology-head">
          <h1>{tx.purpose || tx.code}</h1>
          {canEdit && (
            <button type="button" className="btn" onClick={() => setEditing(true)}>
              {chronologyTexts.edit}
            </button>
          )}
          {mode === "tab" && <OpenWindowButton open={() => ctx.openWindow("transaction", tx.id, transactionTitle(tx))} />}
        </div>
        <div className="meta">
          <span className="mono">{tx.code}</span>
          <Pill>{transactionKindLabels[tx.kind]}</Pill>
          <TonePill of={transactionStatusLabels[tx.status]} />
        </div>
      </div>
      <div className="item-body">
        <Panel>
          <div className="pr chronology-big">{amountText(tx)}</div>
          <div className="pr muted">{dateWithNote(tx) || missing}</div>
          <div className="pr chronology-flow">
            <span>{tx.senderText || missing}</span>
            <ArrowRight className="i" aria-hidden />
            <span>{tx.receiverText || missing}</span>
          </div>
          {!compact && tx.bank && <div className="pr muted">{`${t.bank} ${tx.bank}${tx.accountRef ? ` · ${tx.accountRef}` : ""}`}</div>}
          {tx.notes && <div className="pr">{tx.notes}</div>}
        </Panel>
        <Panel title={chronologyTexts.evidence} count={tx.evidence.length}>
          <div className="pr">{tx.evidence.length > 0 ? <EvidenceChips ctx={ctx} evidence={tx.evidence} /> : <span className="muted">{chronologyTexts.none}</span>}</div>
        </Panel>
        {!compact && linked > 0 && (
          <Panel title={chronologyTexts.linkedTo}>
            <div className="pr chronology-links">
              {tx.facts.map((f) => (
                <button key={f.id} type="button" className="chronology-fact" onClick={() => ctx.openItem("fact", f.id, f.label)}>
                  {f.label}
                </button>
              ))}
              {tx.counts.map((c) => (
                <Pill key={c.id} tone="brand">
                  Count {toRoman(c.number)}
                </Pill>
              ))}
              {tx.people.length > 0 && <span className="muted">{tx.people.map((p) => p.label).join(", ")}</span>}
            </div>
          </Panel>
        )}
      </div>
      {editing && <TransactionSheet matterId={ctx.matterId} transaction={tx} sample={backendKind() === "sample"} close={() => setEditing(false)} onSaved={() => undefined} />}
    </div>
  );
}
