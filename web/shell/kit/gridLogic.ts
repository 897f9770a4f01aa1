// The decisions of the data grid, kept apart from its view: which columns
// fit, how many chips fit in a cell, the row order, and how presses and keys
// change the selection.

export type SortValue = number | string | null | undefined;
export type SortDir = "asc" | "desc";

export interface ColumnTrack {
  width: string;
}

/** A column's least width: its pixels, the first value of a minmax(), at least 240 for a flexible track. */
export function columnMinimum(width: string): number {
  const minmax = /^minmax\(\s*(\d+(?:\.\d+)?)px/.exec(width);
  const px = /^(\d+(?:\.\d+)?)px$/.exec(width.trim());
  const base = minmax ? Number(minmax[1]) : px ? Number(px[1]) : 0;
  return width.includes("fr") ? Math.max(base, 240) : base;
}

/**
 * The indexes of the columns that fit `available` pixels: columns are dropped
 * from the second-last towards the second, skipping flexible ones; the first
 * and the last always stay. Before the width is known every column shows.
 */
export function fitColumns(columns: readonly ColumnTrack[], available: number | null): number[] {
  const shown = columns.map((_, i) => i);
  if (available === null) return shown;
  const mins = columns.map((c) => columnMinimum(c.width));
  let sum = mins.reduce((a, b) => a + b, 0);
  for (let i = columns.length - 2; i >= 1 && sum > available; i--) {
    if (columns[i]!.width.includes("fr")) continue;
    sum -= mins[i]!;
    shown.splice(shown.indexOf(i), 1);
  }
  return shown;
}

/**
 * How many chips of the given widths fit on one line of `room` pixels, `gap` apart: all of them when
 * they fit, else as many as leave room after them for the "+n" chip of width `more`.
 */
export function chipsThatFit(widths: readonly number[], room: number, gap: number, more: number): number {
  const ends: number[] = [];
  for (const width of widths) ends.push((ends.length > 0 ? ends.at(-1)! + gap : 0) + width);
  if ((ends.at(-1) ?? 0) <= room) return widths.length;
  let shown = widths.length - 1;
  while (shown > 0 && ends[shown - 1]! + gap + more > room) shown--;
  return shown;
}

const collator = new Intl.Collator(undefined, { numeric: true });

function compareValues(a: number | string, b: number | string): number {
  if (typeof a === "number" && typeof b === "number") return a - b;
  return collator.compare(String(a), String(b));
}

/** The rows with their values, in a stable order by the value; null values last in either direction. */
function sortedByValue<R>(rows: readonly R[], value: (row: R) => SortValue, dir: SortDir): { row: R; key: SortValue }[] {
  const keyed = rows.map((row) => ({ row, key: value(row) }));
  const present = keyed.filter((k) => k.key !== null && k.key !== undefined) as { row: R; key: number | string }[];
  const absent = keyed.filter((k) => k.key === null || k.key === undefined);
  const sign = dir === "asc" ? 1 : -1;
  present.sort((a, b) => sign * compareValues(a.key, b.key));
  return [...present, ...absent];
}

/** Stable order by the value; null values last in either direction. */
export function sortRows<R>(rows: readonly R[], value: (row: R) => SortValue, dir: SortDir): R[] {
  return sortedByValue(rows, value, dir).map((k) => k.row);
}

/**
 * `sortRows` that remembers the places it gave the rows of the last list it compared: a list of those same
 * rows by the same value and direction (a filter's subset of them, or the whole list back when the filter
 * is cleared) is put in order by those places, with no value compared anew. Comparing thousands of texts
 * is most of a keystroke in a long list's filter. Rows of equal value share a place, and the sort is
 * stable, so equal rows keep the order they come in, as `sortRows` keeps it.
 */
export function rememberingSort<R>(): (rows: readonly R[], value: (row: R) => SortValue, dir: SortDir) => R[] {
  let last: { value: (row: R) => SortValue; dir: SortDir; place: Map<R, number> } | null = null;
  return (rows, value, dir) => {
    const known = last?.value === value && last.dir === dir ? last.place : null;
    if (known && rows.every((row) => known.has(row))) return [...rows].sort((a, b) => known.get(a)! - known.get(b)!);
    const sorted = sortedByValue(rows, value, dir);
    const place = new Map<R, number>();
    sorted.forEach(({ row, key }, i) => {
      const absent = key === null || key === undefined;
      const previous = i > 0 ? sorted[i - 1]! : null;
      const same = previous !== null && !absent && previous.key !== null && previous.key !== undefined && compareValues(previous.key, key) === 0;
      place.set(row, absent ? sorted.length : same ? place.get(previous.row)! : i);
    });
    last = { value, dir, place };
    return sorted.map((k) => k.row);
  };
}

/** Sorting by a clicked header: ascending, or descending when it already sorts ascending by it. */
export function nextSort(current: { key: string; dir: SortDir } | undefined, key: string): { key: string; dir: SortDir } {
  return current?.key === key && current.dir === "asc" ? { key, dir: "desc" } : { key, dir: "asc" };
}

/** Selection state: ids in the order they were chosen (the last is the "last selected"), and the range anchor. */
export interface GridSelection {
  ids: string[];
  anchor: string | null;
}

/** The ids from the anchor to the target in displayed order, ending with the target. */
function range(order: readonly string[], anchor: string, target: string): string[] {
  const a = order.indexOf(anchor);
  const t = order.indexOf(target);
  if (a < 0 || t < 0) return [target];
  const step = t >= a ? 1 : -1;
  const ids: string[] = [];
  for (let i = a; i !== t + step; i += step) ids.push(order[i]!);
  return ids;
}

export interface PressModifiers {
  right?: boolean;
  shift?: boolean;
  mod?: boolean;
}

/** A mouse press on a row. */
export function pressRow(state: GridSelection, order: readonly string[], id: string, m: PressModifiers): GridSelection {
  if (m.right) return state.ids.includes(id) ? state : { ids: [id], anchor: id };
  if (m.shift && state.anchor !== null && order.includes(state.anchor)) {
    return { ids: range(order, state.anchor, id), anchor: state.anchor };
  }
  if (m.mod) {
    const ids = state.ids.includes(id) ? state.ids.filter((x) => x !== id) : [...state.ids, id];
    return { ids, anchor: id };
  }
  return { ids: [id], anchor: id };
}

export type GridKey = "down" | "up" | "home" | "end" | "all" | "clear";

/** A selection key; moves start from the last selected row and stop at the ends. */
export function keySelect(state: GridSelection, order: readonly string[], key: GridKey, shift = false): GridSelection {
  if (order.length === 0) return state;
  if (key === "all") return { ids: [...order], anchor: state.anchor };
  if (key === "clear") return { ids: [], anchor: null };
  const last = state.ids.at(-1);
  const at = last === undefined ? -1 : order.indexOf(last);
  let target: number;
  if (key === "home") target = 0;
  else if (key === "end") target = order.length - 1;
  else if (at < 0) target = 0;
  else target = Math.min(order.length - 1, Math.max(0, at + (key === "down" ? 1 : -1)));
  const id = order[target]!;
  if (shift && state.anchor !== null && order.includes(state.anchor) && (key === "down" || key === "up")) {
    return { ids: range(order, state.anchor, id), anchor: state.anchor };
  }
  return { ids: [id], anchor: id };
}
