import type { MatterSummary } from "../../api/matters";

// The case list's decisions: which matters show, in which order, and where
// the selection goes.

const collator = new Intl.Collator(undefined, { sensitivity: "base" });

/** Open matters first, closed ones after, each group by name in locale order. */
export function orderMatters(matters: readonly MatterSummary[]): MatterSummary[] {
  return [...matters].sort((a, b) => {
    const closed = Number(a.closedAt !== null) - Number(b.closedAt !== null);
    return closed !== 0 ? closed : collator.compare(a.name, b.name);
  });
}

/** The filter, trimmed and lower-cased, must be in the name, case number, caption and firm joined by blanks. */
export function filterMatters(matters: readonly MatterSummary[], filter: string): MatterSummary[] {
  const wanted = filter.trim().toLowerCase();
  if (wanted === "") return [...matters];
  return matters.filter((m) => [m.name, m.caseNumber ?? "", m.caption, m.firm.name].join(" ").toLowerCase().includes(wanted));
}

/** The listed rows: filtered, then ordered. */
export const listedMatters = (matters: readonly MatterSummary[], filter: string): MatterSummary[] =>
  orderMatters(filterMatters(matters, filter));

/** The selected row: the chosen one while it is listed, else the first. */
export function selectedIn(rows: readonly MatterSummary[], chosen: string | null): MatterSummary | undefined {
  return rows.find((m) => m.id === chosen) ?? rows[0];
}

/** The row a step of Up (-1) or Down (+1) selects, stopping at either end. */
export function stepSelection(rows: readonly MatterSummary[], chosen: string | null, step: 1 | -1): string | null {
  if (rows.length === 0) return null;
  const at = rows.findIndex((m) => m.id === selectedIn(rows, chosen)?.id);
  return rows[Math.min(rows.length - 1, Math.max(0, at + step))]!.id;
}

/** The distinct firm names of the matters, in order of first appearance. */
export const firmNames = (matters: readonly MatterSummary[]): string[] => [...new Set(matters.map((m) => m.firm.name))];
