import { formatMoney, formatSums, sumByCurrency, toCents } from "../../../api/money";
import { listFilter, missing } from "../../../shell/kit/format";
import type { TransactionView } from "../shared/records";
import { chronologyTexts, transactionKindLabels } from "../shared/texts";

// How the transactions list shows its rows: dates, the counterparty and
// the direction, titles, the filter and the selection's sums.

const dayFormat = new Intl.DateTimeFormat("en-US", { month: "short", day: "numeric", year: "numeric", timeZone: "UTC" });

/** "Mar 29, 2024" in UTC, or "—". */
export const shortDate = (day: string | null): string => (day ? dayFormat.format(new Date(`${day.slice(0, 10)}T00:00:00Z`)) : missing);

/** Incoming when the client receives it: then the counterparty is the sender; otherwise the receiver. */
export function counterparty(t: Pick<TransactionView, "senderText" | "receiverText">, client: string | null): { name: string | null; incoming: boolean } {
  const incoming = client !== null && t.receiverText === client;
  return { name: (incoming ? t.senderText : t.receiverText) || null, incoming };
}

export const describe = (t: Pick<TransactionView, "purpose" | "kind">): string => t.purpose || transactionKindLabels[t.kind];

/** "{code} · {description, else type}". */
export const transactionTitle = (t: TransactionView): string => `${t.code} · ${describe(t)}`;

export const amountText = (t: Pick<TransactionView, "amount" | "currency">): string => formatMoney(t.amount, t.currency);

export const amountCents = (t: Pick<TransactionView, "amount">): number => toCents(t.amount);

/** The transactions' filter: code, purpose, the two parties, kind, the amount as sent and as shown, and the evidence cited. */
export const transactionFilter = (rows: readonly TransactionView[]) =>
  listFilter(rows, (t) => [t.code, t.purpose, t.senderText, t.receiverText, transactionKindLabels[t.kind], t.amount, amountText(t), ...t.evidence.map((r) => r.label)]);

/** "{n} selected · " and each currency's sum for more than one, "1 selected" for one, else "{shown} items". */
export function transactionStatus(selected: readonly TransactionView[], shown: number): string {
  if (selected.length > 1) return `${chronologyTexts.selected(selected.length)} · ${formatSums(sumByCurrency(selected))}`;
  if (selected.length === 1) return chronologyTexts.selected(1);
  return chronologyTexts.items(shown);
}
