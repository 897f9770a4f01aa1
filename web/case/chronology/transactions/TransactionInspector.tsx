import { ArrowLeftRight } from "lucide-react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { Inspector, InspectorHead, KeyValueList, Prose } from "../../../shell/kit/inspector";
import { LinkedSections, TonePill } from "../shared/pieces";
import type { TransactionView } from "../shared/records";
import { chronologyTexts, transactionKindLabels, transactionStatusLabels, transactionTexts as t } from "../shared/texts";
import { amountText, shortDate } from "./transactionDisplay";

// The inspector of one transaction.

export const dateWithNote = (tx: Pick<TransactionView, "occurredAt" | "dateNote">): string => [shortDate(tx.occurredAt), tx.dateNote].filter(Boolean).join(" · ");

export function TransactionInspector({ ctx, transaction: tx, canEdit, edit }: { ctx: ViewContext; transaction: TransactionView; canEdit: boolean; edit: () => void }) {
  return (
    <Inspector>
      <InspectorHead icon={ArrowLeftRight} title={tx.purpose || tx.code} sub={`${tx.code} · ${transactionKindLabels[tx.kind]}`} />
      {canEdit && (
        <div className="chronology-actions">
          <button type="button" className="btn" onClick={edit}>
            {chronologyTexts.edit}
          </button>
        </div>
      )}
      <KeyValueList
        rows={[
          [t.amount, <span className="chronology-money">{amountText(tx)}</span>],
          [t.date, dateWithNote(tx)],
          [t.from, tx.senderText],
          [t.to, tx.receiverText],
          [t.bank, tx.bank],
          [t.account, tx.accountRef],
          [t.status, <TonePill of={transactionStatusLabels[tx.status]} />],
        ]}
      />
      {tx.notes && <Prose>{tx.notes}</Prose>}
      <LinkedSections ctx={ctx} evidence={tx.evidence} facts={tx.facts} counts={tx.counts} people={tx.people} />
    </Inspector>
  );
}
