import type { DamageInput, DamageInputCreate, DamageInputUpdate } from "../../../api/chronology-damages";
import { formatMoney } from "../../../api/money";
import { evaluateFormula, type FormulaResult } from "./formula";
import type { DamageView } from "./records";

// The damages section's decisions: the calculated figure, inputs as shown,
// and the calls that save the inputs sheet (claimed cents and the totals
// with trebling are in web/api/damages-totals.ts).

/** The formula over the item's inputs, for lines that are not computed and have a formula and inputs; null otherwise. */
export function calculated(item: Pick<DamageView, "computed" | "formula" | "inputs">): FormulaResult | null {
  if (item.computed || !item.formula || item.inputs.length === 0) return null;
  return evaluateFormula(item.formula, item.inputs);
}

/** An input's value as shown: money for "USD", a percentage for "%", else the value and its unit. */
export function inputDisplay(input: Pick<DamageInput, "value" | "unit">): string {
  if (input.unit === "USD") return formatMoney(input.value.replace(/[$,\s]/g, ""));
  if (input.unit === "%") return `${input.value}%`;
  return input.unit ? `${input.value} ${input.unit}` : input.value;
}

/** A row of the inputs sheet: kept rows carry their saved ordinal, new rows none. */
export interface InputRow {
  ordinal: number;
  isNew: boolean;
  label: string;
  value: string;
  unit: string | null;
  evidenceCode: string | null;
  note: string | null;
}

/** A saved input in the row form (its evidence by code). */
export const savedRow = (input: DamageInput): InputRow => ({
  ordinal: input.ordinal,
  isNew: false,
  label: input.label,
  value: input.value,
  unit: input.unit,
  evidenceCode: input.evidence?.label ?? null,
  note: input.note,
});

const rowFields = ["label", "value", "unit", "evidenceCode", "note"] as const;

export interface InputPlan {
  removed: InputRow[];
  changed: { ordinal: number; next: DamageInputUpdate; back: DamageInputUpdate }[];
  added: DamageInputCreate[];
  /** The claimed amount to send, with the item's old one. */
  claimed: { next: string | null; back: string | null } | null;
}

/** What saving the sheet's rows does to the item; null when nothing changes. */
export function planInputs(item: Pick<DamageView, "inputs" | "amountClaimed">, rows: readonly InputRow[], claimed: string | null | undefined): InputPlan | null {
  const saved = item.inputs.map(savedRow);
  const kept = new Set(rows.filter((r) => !r.isNew).map((r) => r.ordinal));
  const removed = saved.filter((s) => !kept.has(s.ordinal));
  const changed = rows.flatMap((row) => {
    const was = row.isNew ? undefined : saved.find((s) => s.ordinal === row.ordinal);
    if (!was) return [];
    const next: Record<string, string | null> = {};
    const back: Record<string, string | null> = {};
    for (const field of rowFields) {
      if (row[field] === was[field]) continue;
      next[field] = row[field];
      back[field] = was[field];
    }
    return Object.keys(next).length === 0 ? [] : [{ ordinal: row.ordinal, next: next as DamageInputUpdate, back: back as DamageInputUpdate }];
  });
  const added = rows
    .filter((r) => r.isNew)
    .map((r) => ({ label: r.label, value: r.value, unit: r.unit, evidenceCode: r.evidenceCode, note: r.note, ordinal: r.ordinal }));
  const claimedChange = claimed !== undefined && claimed !== item.amountClaimed ? { next: claimed, back: item.amountClaimed } : null;
  if (removed.length === 0 && changed.length === 0 && added.length === 0 && !claimedChange) return null;
  return { removed, changed, added, claimed: claimedChange };
}

/** The ordinal a new input was given: the one the answer's list gained, else the one asked for. */
export function gainedOrdinal(before: readonly { ordinal: number }[], after: readonly { ordinal: number }[], asked: number): number {
  const had = new Set(before.map((i) => i.ordinal));
  return after.find((i) => !had.has(i.ordinal))?.ordinal ?? asked;
}

/** The matter's count numbers (1, 2 and 3 until known) and every number an item uses, each once, ascending. */
export function countChoices(matterCounts: readonly number[] | null, items: readonly Pick<DamageView, "counts">[]): number[] {
  const numbers = new Set(matterCounts ?? [1, 2, 3]);
  for (const item of items) for (const c of item.counts) numbers.add(c.number);
  return [...numbers].sort((a, b) => a - b);
}
