import { claimedCents } from "../../../api/damages-totals";
import { formatCents, formatMoney, formatSums } from "../../../api/money";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { listFilter, missing } from "../../../shell/kit/format";
import { calculated } from "../shared/damagesMath";
import { allowed, romanCounts } from "../shared/pieces";
import type { DamageView } from "../shared/records";
import { chronologyTexts, damageCategoryLabels, damagesTexts } from "../shared/texts";

// How the damages section shows its items: amounts, the calculated figure,
// the filter, the selection's sums and what a delete touches.

export function claimedText(item: DamageView, all: readonly DamageView[]): string {
  const cents = claimedCents(item, all);
  return cents === null ? missing : formatCents(cents, item.currency);
}

export interface CalculatedFigure {
  /** The figure as money, or "—". */
  text: string;
  /** The formula's value, when it has one. */
  value: string | null;
  /** Why there is no figure. */
  reason: string | null;
  /** The figure differs from the claimed amount. */
  differs: boolean;
}

/** The calculated figure of a line that is not computed and has a formula and inputs; null otherwise. */
export function calculatedFigure(item: DamageView): CalculatedFigure | null {
  const result = calculated(item);
  if (!result) return null;
  if (!result.ok) return { text: missing, value: null, reason: result.reason, differs: false };
  return { text: formatMoney(result.value, item.currency), value: result.value, reason: null, differs: result.value !== item.amountClaimed };
}

/** The damages' filter: code, theory, basis, formula, category and the evidence cited. */
export const damagesFilter = (items: readonly DamageView[]) =>
  listFilter(items, (d) => [d.code, d.theory, d.calculation, d.formula, damageCategoryLabels[d.category], ...d.evidence.map((e) => e.label)]);

/** Sums per currency of the selected lines that are not computed. */
function selectedSums(selected: readonly DamageView[], all: readonly DamageView[]): Map<string, number> {
  const sums = new Map<string, number>();
  for (const d of selected) {
    if (d.computed) continue;
    const code = (d.currency || "USD").toUpperCase();
    sums.set(code, (sums.get(code) ?? 0) + (claimedCents(d, all) ?? 0));
  }
  return sums;
}

export function damagesStatus(selected: readonly DamageView[], all: readonly DamageView[], shown: number): string {
  if (selected.length > 1) return `${chronologyTexts.selected(selected.length)} · ${formatSums(selectedSums(selected, all))}`;
  if (selected.length === 1) return chronologyTexts.selected(1);
  return chronologyTexts.items(shown);
}

/** Deleting needs an open matter and, for each item, "damages.approve" when it is approved, else "damages.edit". */
export const mayDelete = (ctx: Pick<ViewContext, "can" | "readOnly">, items: readonly DamageView[]): boolean =>
  !ctx.readOnly && items.every((d) => ctx.can(d.attorneyApproved ? "damages.approve" : "damages.edit"));

/** The codes of computed lines that include any of the items. */
export const linesIncluding = (all: readonly DamageView[], items: readonly DamageView[]): string[] =>
  all.filter((d) => d.computed?.of.some((id) => items.some((i) => i.id === id)) && !items.includes(d)).map((d) => d.code);

export const askAboutDamage = (ctx: Pick<ViewContext, "askAi">, item: DamageView, all: readonly DamageView[]): void => {
  const focus = item.counts[0] ? { countId: item.counts[0].id } : {};
  ctx.askAi(damagesTexts.ask(item.code, item.theory, claimedText(item, all)), { ...focus, label: item.code });
};

export const damageTitle = (d: DamageView): string => `${d.code} · ${d.theory}`;

export const canEditDamages = (ctx: Pick<ViewContext, "can" | "readOnly">): boolean => allowed(ctx, "damages.edit");
export const canApproveDamages = (ctx: Pick<ViewContext, "can" | "readOnly">): boolean => allowed(ctx, "damages.approve");

/** "D-5 · Count II treble · 3 × $139,875.00". */
export const trebleLine = (code: string, counts: DamageView["counts"], multiplier: number, base: number, currency: string = "USD"): string =>
  damagesTexts.treble(code, romanCounts(counts), multiplier, formatCents(base, currency));
