import type { ReportCell } from "../../api/reports";

// The share of a table's width each column gets: enough for its longest
// word (cut at 14 letters) and, up to a point, for its longest cell.

export const cellText = (cell: ReportCell): string => (cell === null ? "" : String(cell));

const longestWord = (text: string): number => Math.max(0, ...text.split(/\s+/).map((w) => w.length));

/** Each column's width in percent of the table, to two decimals. */
export function columnWidths(columns: readonly string[], rows: readonly (readonly ReportCell[])[]): number[] {
  const raw = columns.map((header, i) => {
    const cells = rows.map((r) => cellText(r[i] ?? null));
    const longest = Math.max(header.length, ...cells.map((c) => c.length));
    const word = Math.max(0, ...cells.map(longestWord));
    const c = Math.max(longestWord(header), Math.min(word, 14)) + 2;
    return Math.max(c, 5, Math.min(longest, 46));
  });
  const sum = raw.reduce((a, b) => a + b, 0);
  return raw.map((w) => Math.round((w / sum) * 10_000) / 100);
}
