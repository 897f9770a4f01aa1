import { X } from "lucide-react";
import { useId, useMemo, useState, type ReactNode } from "react";
import { formatMoney } from "../../../api/money";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { Checkbox, TextInput } from "../../../shell/kit/fields";
import { missing } from "../../../shell/kit/format";
import { Sheet } from "../../../shell/kit/Sheet";
import { useDamagesActions } from "../shared/actions";
import { calculated, savedRow, type InputRow } from "../shared/damagesMath";
import { evaluateFormula } from "../shared/formula";
import type { DamageView } from "../shared/records";
import { damagesTexts as t } from "../shared/texts";
import { useSaving } from "../shared/useSaving";
import { useRecordAsOpened } from "../../../shell/kit/recordAsOpened";

// The inputs behind a damages figure, edited as one table, with the formula
// evaluated over the rows as they stand.

const clean = (row: InputRow): InputRow => ({
  ...row,
  label: row.label.trim(),
  value: row.value.trim(),
  unit: row.unit?.trim() || null,
  evidenceCode: row.evidenceCode?.trim().toUpperCase() || null,
  note: row.note?.trim() || null,
});

/** A cell of the inputs' table; the table's rows and cells draw no box of their own, their fields lie on its grid. */
const Cell = ({ children }: { children: ReactNode }) => <div role="cell">{children}</div>;

export function InputsSheet({ ctx, item: current, close }: { ctx: ViewContext; item: DamageView; close: () => void }) {
  const item = useRecordAsOpened(current);
  const actions = useDamagesActions(ctx.matterId);
  const [rows, setRows] = useState<InputRow[]>(() => item.inputs.map(savedRow));
  const saved = calculated(item);
  const [setClaimed, setSetClaimed] = useState(item.amountClaimed === null || (saved?.ok === true && saved.value === item.amountClaimed));
  const { busy, save: saving } = useSaving(close);
  // Each field takes its column's heading as its name.
  const headId = useId();
  const column = (at: number) => `${headId}-${at}`;

  const now = useMemo(
    () => evaluateFormula(item.formula, rows.map((r) => ({ label: r.label, value: r.value, unit: r.unit, evidence: r.evidenceCode || null }))),
    [item.formula, rows],
  );
  const offer = now.ok && rows.length > 0 && !item.computed;
  const complete = rows.every((r) => r.label.trim() !== "" && r.value.trim() !== "");

  const edit = (i: number, field: keyof InputRow, value: string) => setRows((list) => list.map((r, j) => (j === i ? { ...r, [field]: value } : r)));
  const addRow = () => {
    const highest = Math.max(0, ...item.inputs.map((i) => i.ordinal), ...rows.map((r) => r.ordinal));
    setRows((list) => [...list, { ordinal: highest + 1, isNew: true, label: "", value: "", unit: "USD", evidenceCode: null, note: null }]);
  };

  const save = () => saving(() => actions.saveInputs(item, rows.map(clean), offer && setClaimed ? now.value : undefined));

  return (
    <Sheet title={t.inputsTitle(item.code)} width={860} cancel={close} submit={() => void save()} busy={busy} canSubmit={complete}>
      {item.formula && <div className="chronology-formula">{item.formula}</div>}
      <div className="chronology-inputs" role="table" aria-label={t.inputs}>
        <div role="row">
          {[t.input, t.value, t.unit, t.source, t.note, ""].map((head, at) => (
            <span key={at} id={column(at)} role="columnheader" className="h">
              {head}
            </span>
          ))}
        </div>
        {rows.map((row, i) => (
          <div key={`${row.isNew ? "new" : "saved"}-${row.ordinal}`} role="row">
            <Cell>
              <TextInput value={row.label} change={(v) => edit(i, "label", v)} labelledBy={column(0)} />
            </Cell>
            <Cell>
              <TextInput value={row.value} change={(v) => edit(i, "value", v)} mono labelledBy={column(1)} />
            </Cell>
            <Cell>
              <TextInput value={row.unit ?? ""} change={(v) => edit(i, "unit", v)} placeholder="USD" labelledBy={column(2)} />
            </Cell>
            <Cell>
              <TextInput value={row.evidenceCode ?? ""} change={(v) => edit(i, "evidenceCode", v)} mono placeholder={t.sourcePlaceholder} labelledBy={column(3)} />
            </Cell>
            <Cell>
              <TextInput value={row.note ?? ""} change={(v) => edit(i, "note", v)} labelledBy={column(4)} />
            </Cell>
            <Cell>
              <button type="button" className="icon-btn" aria-label={t.removeInput(row.label.trim())} title={t.removeInput(row.label.trim())} onClick={() => setRows((list) => list.filter((_, j) => j !== i))}>
                <X className="i" />
              </button>
            </Cell>
          </div>
        ))}
      </div>
      <div className="chronology-calc">
        <button type="button" className="btn secondary" onClick={addRow}>
          {t.addInput}
        </button>
        <span className="muted">{t.calculated}</span>
        <span className="chronology-money" title={now.ok ? undefined : now.reason}>
          {now.ok ? formatMoney(now.value, item.currency) : missing}
        </span>
        {offer && <Checkbox label={t.setClaimed(formatMoney(now.value, item.currency))} checked={setClaimed} change={setSetClaimed} />}
      </div>
    </Sheet>
  );
}
