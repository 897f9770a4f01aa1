// Filling report pages from measured parts: each part is placed on the
// current page when it fits, else it starts a new one (a part taller than a
// page gets one of its own). A table's caption, header and first row move
// together, and a table that continues on a new page repeats its header.

export interface MeasuredTable {
  caption: number | null;
  header: number;
  rows: readonly number[];
  /** The "no records" line of a table without rows. */
  empty: number;
  note: number | null;
}

export type PagePart =
  | { kind: "head" }
  | { kind: "caption"; table: number }
  | { kind: "empty"; table: number }
  | { kind: "rows"; table: number; from: number; to: number }
  | { kind: "note"; table: number };

export function paginate(height: number, head: number, tables: readonly MeasuredTable[]): PagePart[][] {
  const pages: PagePart[][] = [[]];
  let used = 0;
  const page = () => pages[pages.length - 1]!;
  const newPage = () => {
    pages.push([]);
    used = 0;
  };
  const place = (part: PagePart, h: number) => {
    if (used + h > height && page().length > 0) newPage();
    page().push(part);
    used += h;
  };

  place({ kind: "head" }, head);
  tables.forEach((table, t) => {
    if (table.rows.length === 0) {
      if (table.caption !== null) place({ kind: "caption", table: t }, table.caption);
      place({ kind: "empty", table: t }, table.empty);
    } else {
      if (used + (table.caption ?? 0) + table.header + table.rows[0]! > height && page().length > 0) newPage();
      if (table.caption !== null) place({ kind: "caption", table: t }, table.caption);
      let run: { from: number; to: number } | null = null;
      table.rows.forEach((h, r) => {
        if (run && used + h > height) {
          page().push({ kind: "rows", table: t, ...run });
          run = null;
          newPage();
        }
        if (!run) {
          // a run starts with its own header row
          if (page().length > 0 && used + table.header + h > height) newPage();
          run = { from: r, to: r + 1 };
          used += table.header;
        } else run.to = r + 1;
        used += h;
      });
      if (run) page().push({ kind: "rows", table: t, ...(run as { from: number; to: number }) });
    }
    if (table.note !== null) place({ kind: "note", table: t }, table.note);
  });
  return pages;
}
