import { useState } from "react";
import { sampleTransactionKinds, transactionKinds, transactionStatuses, type AnyTransactionKind, type TransactionStatus } from "../../../api/enums";
import { parseAmount } from "../../../api/money";
import { DateInput, FormField, FormGrid, SelectInput, TextArea, TextInput } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { useChronologyActions, type TransactionForm } from "../shared/actions";
import { parseCodes } from "../shared/forms";
import type { TransactionView } from "../shared/records";
import { chronologyTexts, transactionKindLabels, transactionStatusLabels, transactionTexts as t } from "../shared/texts";
import { useSaving } from "../shared/useSaving";
import { useRecordAsOpened } from "../../../shell/kit/recordAsOpened";

// Adding or editing a transaction. Amounts are typed as text and kept exact.

interface Props {
  matterId: string;
  transaction: TransactionView | null;
  sample: boolean;
  close: () => void;
  onSaved: (id: string) => void;
}

/** The type choice: every kind in sample mode; the service's kinds and the record's own against the service. */
export function kindChoices(sample: boolean, current: AnyTransactionKind | null): AnyTransactionKind[] {
  if (sample) return [...sampleTransactionKinds];
  const kinds: AnyTransactionKind[] = [...transactionKinds];
  return current && !kinds.includes(current) ? [...kinds, current] : kinds;
}

const statusOptions = transactionStatuses.map((value) => ({ value, label: transactionStatusLabels[value].label }));
const orNull = (text: string) => (text.trim() === "" ? null : text.trim());

export function TransactionSheet({ matterId, transaction, sample, close, onSaved }: Props) {
  const record = useRecordAsOpened(transaction);
  const actions = useChronologyActions(matterId);
  const [purpose, setPurpose] = useState(record?.purpose ?? "");
  const [amount, setAmount] = useState(record?.amount ?? "");
  const [currency, setCurrency] = useState(record ? (record.currency ?? "") : "USD");
  const [kind, setKind] = useState<AnyTransactionKind>(record?.kind ?? "FIAT_WIRE");
  const [status, setStatus] = useState<TransactionStatus>(record?.status ?? "UNVERIFIED");
  const [date, setDate] = useState(record?.occurredAt ?? "");
  const [dateNote, setDateNote] = useState(record?.dateNote ?? "");
  const [from, setFrom] = useState(record?.senderText ?? "");
  const [to, setTo] = useState(record?.receiverText ?? "");
  const [bank, setBank] = useState(record?.bank ?? "");
  const [account, setAccount] = useState(record?.accountRef ?? "");
  const [codes, setCodes] = useState(record?.evidence.map((e) => e.label).join(", ") ?? "");
  const [notes, setNotes] = useState(record?.notes ?? "");
  const { busy, save: saving } = useSaving(close);

  // an amount left as it was keeps the record's own value: the service may hold more decimals than can be typed
  const parsed = record && amount === (record.amount ?? "") ? record.amount : parseAmount(amount);
  const canSave = parsed !== undefined && (parsed !== null || purpose.trim() !== "");
  const kinds = kindChoices(sample, record?.kind ?? null).map((value) => ({ value, label: transactionKindLabels[value] }));

  const save = async () => {
    if (parsed === undefined) return;
    const form: TransactionForm = {
      kind,
      status,
      occurredAt: date || null,
      dateNote: orNull(dateNote),
      amount: parsed,
      currency: orNull(currency)?.toUpperCase() ?? null,
      senderText: orNull(from),
      receiverText: orNull(to),
      bank: orNull(bank),
      accountRef: orNull(account),
      purpose: orNull(purpose),
      notes: orNull(notes),
      evidenceCodes: parseCodes(codes),
    };
    const saved = await saving(async () => (record ? (await actions.editTransaction(record, form)) && record : actions.addTransaction(form)));
    if (saved) onSaved(saved.id);
  };

  return (
    <Sheet
      title={record ? t.sheetEdit(record.code) : t.addTransaction}
      submitLabel={record ? chronologyTexts.save : chronologyTexts.add}
      width={620}
      cancel={close}
      submit={() => void save()}
      busy={busy}
      canSubmit={canSave}
    >
      <FormGrid>
        <FormField label={t.description} wide>
          <TextInput value={purpose} change={setPurpose} />
        </FormField>
        <FormField label={t.amount} hint={chronologyTexts.exactToCent}>
          <span className={parsed === undefined ? "chronology-invalid" : undefined}>
            <TextInput value={amount} change={setAmount} mono placeholder="0.00" />
          </span>
        </FormField>
        <FormField label={t.currency}>
          <TextInput value={currency} change={setCurrency} />
        </FormField>
        <FormField label={t.type}>
          <SelectInput value={kind} change={(v) => setKind(v as AnyTransactionKind)} options={kinds} />
        </FormField>
        <FormField label={t.status}>
          <SelectInput value={status} change={(v) => setStatus(v as TransactionStatus)} options={statusOptions} />
        </FormField>
        <FormField label={t.date}>
          <DateInput value={date} change={setDate} />
        </FormField>
        <FormField label={t.dateNote}>
          <TextInput value={dateNote} change={setDateNote} placeholder={t.dateNotePlaceholder} />
        </FormField>
        <FormField label={t.from}>
          <TextInput value={from} change={setFrom} />
        </FormField>
        <FormField label={t.to}>
          <TextInput value={to} change={setTo} />
        </FormField>
        <FormField label={t.bank}>
          <TextInput value={bank} change={setBank} />
        </FormField>
        <FormField label={t.account}>
          <TextInput value={account} change={setAccount} />
        </FormField>
        <FormField label={chronologyTexts.evidence} hint={chronologyTexts.codesHint} wide>
          <TextInput value={codes} change={setCodes} mono placeholder={chronologyTexts.codesPlaceholder} />
        </FormField>
        <FormField label={chronologyTexts.notes} wide>
          <TextArea value={notes} change={setNotes} rows={2} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}
