import { useVirtualizer } from "@tanstack/react-virtual";
import { ArrowDown, ArrowUp } from "lucide-react";
import { useEffect, useLayoutEffect, useMemo, useRef, useState, type KeyboardEvent, type MouseEvent, type ReactNode } from "react";
import { modKey } from "../environment";
import { keyBelongsToControl } from "../keys";
import { ContextMenu, type MenuEntry } from "./ContextMenu";
import { useItemIds } from "./itemIds";
import { StateRow } from "./StateRow";
import { fitColumns, keySelect, nextSort, pressRow, rememberingSort, type GridKey, type GridSelection, type SortDir, type SortValue } from "./gridLogic";

// The list grid of every section: fitted columns, sorting, multi-selection
// with mouse and keys, a context menu, and virtualised rows so that render
// cost follows the visible rows rather than the list. The grid keeps the
// keyboard's focus while its keys move the selection, and names the first
// cell of its current row in aria-activedescendant so that a screen reader
// says each move: the desktop's screen reader reads a row's cells out for a
// cell, and nothing for a row.

export interface Column<R> {
  key: string;
  label: string;
  /** A grid track: "120px", "minmax(120px,1fr)" or "1fr". */
  width: string;
  render: (row: R) => ReactNode;
  sort?: (row: R) => SortValue;
  align?: "right";
  className?: string;
}

export interface DataGridProps<R> {
  rows: readonly R[];
  getId: (row: R) => string;
  selection: readonly string[];
  onSelection: (ids: string[]) => void;
  columns: readonly Column<R>[];
  defaultSort?: { key: string; dir: SortDir };
  label: string;
  minWidth?: number;
  loading?: boolean;
  empty?: ReactNode;
  onOpen?: (row: R) => void;
  onOpenWindow?: (row: R) => void;
  onQuickLook?: (row: R) => void;
  menu?: (selected: R[]) => MenuEntry[];
}

const rowHeight = 31;
const headerHeight = 32;
const gutter = 24;

const keyOf: Readonly<Record<string, GridKey>> = {
  ArrowDown: "down",
  ArrowUp: "up",
  Home: "home",
  End: "end",
  Escape: "clear",
};

export function DataGrid<R>(props: DataGridProps<R>) {
  const { rows, getId, selection, onSelection, columns, label, minWidth, loading, empty } = props;
  const scroller = useRef<HTMLDivElement>(null);
  const anchor = useRef<string | null>(null);
  const [width, setWidth] = useState<number | null>(null);
  const [sort, setSort] = useState(props.defaultSort);
  const [menuAt, setMenuAt] = useState<{ x: number; y: number } | null>(null);
  const cellId = useItemIds();

  useLayoutEffect(() => {
    const el = scroller.current;
    if (!el) return;
    const measure = () => setWidth(el.clientWidth > 0 ? el.clientWidth - gutter : null);
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(el);
    return () => observer.disconnect();
  }, []);

  const shown = useMemo(() => fitColumns(columns, width).map((i) => columns[i]!), [columns, width]);
  const template = shown.map((c) => c.width).join(" ");

  const [sortRows] = useState(() => rememberingSort<R>());
  const ordered = useMemo(() => {
    const column = sort && columns.find((c) => c.key === sort.key);
    return column?.sort ? sortRows(rows, column.sort, sort!.dir) : [...rows];
  }, [rows, columns, sort, sortRows]);
  // A row's id depends on the row alone, and sections pass a new getId with every render: mapping the
  // rows again for each new function would make every selection and keystroke cost the whole list.
  const order = useMemo(() => ordered.map(getId), [ordered]); // eslint-disable-line react-hooks/exhaustive-deps
  const indexOf = useMemo(() => {
    // a loop, not a list of pairs: thousands of rows would make as many arrays at every opening
    const places = new Map<string, number>();
    order.forEach((id, i) => places.set(id, i));
    return places;
  }, [order]);
  const selected = useMemo(() => new Set(selection), [selection]);

  const virtual = useVirtualizer({
    count: ordered.length,
    getScrollElement: () => scroller.current,
    estimateSize: () => rowHeight,
    overscan: 12,
    // The header row sits above the rows inside the scrolling element: the rows start its height down
    // (scrollMargin), and as it sticks to the top it covers that much of the view (scrollPaddingStart).
    // Without the margin a row is kept "in view" a header's height lower than it is drawn, below the bottom.
    scrollMargin: headerHeight,
    scrollPaddingStart: headerHeight,
  });

  const last = selection.at(-1);
  useEffect(() => {
    if (last === undefined) return;
    const i = indexOf.get(last);
    if (i !== undefined) virtual.scrollToIndex(i, { align: "auto" });
  }, [last, indexOf, virtual]);

  useEffect(() => {
    const el = scroller.current;
    const active = document.activeElement;
    if (el && el.offsetParent !== null && (active === null || active === document.body)) el.focus();
  }, []);

  const state = (): GridSelection => ({ ids: [...selection], anchor: anchor.current });
  const apply = (next: GridSelection) => {
    anchor.current = next.anchor;
    onSelection(next.ids);
  };
  const rowOf = (id: string | undefined) => (id === undefined ? undefined : ordered[indexOf.get(id) ?? -1]);

  const onPress = (event: MouseEvent, id: string) => {
    if (event.button === 1) return;
    apply(pressRow(state(), order, id, { right: event.button === 2, shift: event.shiftKey, mod: event.metaKey || event.ctrlKey }));
  };

  // A button or field in a cell keeps its own keys.
  const onKey = (event: KeyboardEvent) => {
    if (keyBelongsToControl(event)) return;
    const mod = event.metaKey || event.ctrlKey;
    const move = keyOf[event.key];
    const row = rowOf(last);
    if (move) apply(keySelect(state(), order, move, event.shiftKey));
    else if (mod && event.key.toLowerCase() === "a") apply(keySelect(state(), order, "all"));
    else if (event.key === "Enter" && row) (mod && props.onOpenWindow ? props.onOpenWindow : props.onOpen)?.(row);
    else if (event.key === " " && row) props.onQuickLook?.(row);
    else return;
    event.preventDefault();
  };

  const menuEntries = (): MenuEntry[] => {
    const picked = selection.map((id) => rowOf(id)).filter((r): r is R => r !== undefined);
    const one = picked.length === 1 ? picked[0] : undefined;
    const own: MenuEntry[] = [];
    const add = (label: string, shortcut: string, action?: (row: R) => void) => {
      if (action) own.push({ label, shortcut, disabled: !one, onSelect: () => one && action(one) });
    };
    add("Open", "↵", props.onOpen);
    add("Open in New Window", `${modKey}↵`, props.onOpenWindow);
    add("Quick Look", "Space", props.onQuickLook);
    const extra = props.menu?.(picked) ?? [];
    return own.length && extra.length ? [...own, "sep", ...extra] : [...own, ...extra];
  };

  // The current row is named only while it is drawn: a row scrolled out of the rendered range, or
  // filtered away, is no element of the page. Moving scrolls it in, and then it is named.
  const items = virtual.getVirtualItems();
  const current = !loading && last !== undefined && items.some((item) => item.index === indexOf.get(last)) ? cellId(last) : undefined;

  const body = loading ? (
    <StateRow className="grid-state" height={200}>
      Loading…
    </StateRow>
  ) : ordered.length === 0 ? (
    <StateRow className="grid-state empty" height={240}>
      {empty ?? "Nothing here yet"}
    </StateRow>
  ) : (
    <div className="grid-rows" style={{ height: virtual.getTotalSize(), minWidth: width === null ? minWidth : undefined }}>
      {items.map((item) => {
        const row = ordered[item.index]!;
        const id = order[item.index]!;
        const isSelected = selected.has(id);
        return (
          <div
            key={id}
            role="row"
            aria-selected={isSelected}
            aria-rowindex={item.index + 2}
            data-id={id}
            className={["grid-row", isSelected && "sel", id === last && "current"].filter(Boolean).join(" ")}
            style={{ gridTemplateColumns: template, transform: `translateY(${item.start - headerHeight}px)` }}
            onMouseDown={(e) => onPress(e, id)}
            onDoubleClick={() => props.onOpen?.(row)}
          >
            {shown.map((c, at) => (
              <div key={c.key} id={at === 0 ? cellId(id) : undefined} role="gridcell" className={[c.align === "right" && "right", c.className].filter(Boolean).join(" ") || undefined}>
                {c.render(row)}
              </div>
            ))}
          </div>
        );
      })}
    </div>
  );

  return (
    <div
      ref={scroller}
      className="grid"
      role="grid"
      aria-label={label}
      aria-multiselectable
      // while it loads, the grid does not know how many rows it will have
      aria-rowcount={loading ? -1 : ordered.length + 1}
      aria-activedescendant={current}
      tabIndex={0}
      onKeyDown={onKey}
      onContextMenu={(e) => {
        e.preventDefault();
        // a grid with neither actions nor items of its own has no menu to open
        if (selection.length > 0 && menuEntries().length > 0) setMenuAt({ x: e.clientX, y: e.clientY });
      }}
    >
      {(ordered.length > 0 || loading) && (
        <div className="grid-row head" role="row" aria-rowindex={1} style={{ gridTemplateColumns: template, minWidth: width === null ? minWidth : undefined }}>
          {shown.map((c) => {
            const dir = sort?.key === c.key ? sort.dir : undefined;
            const heading = (
              <>
                {c.label}
                {dir === "asc" && <ArrowUp className="i" aria-hidden />}
                {dir === "desc" && <ArrowDown className="i" aria-hidden />}
              </>
            );
            return (
              <div
                key={c.key}
                role="columnheader"
                aria-sort={dir === "asc" ? "ascending" : dir === "desc" ? "descending" : undefined}
                className={[c.sort && "sortable", c.align === "right" && "right"].filter(Boolean).join(" ") || undefined}
              >
                {/* a button, so that Tab reaches the sort and Enter and Space press it, drawn as the plain heading */}
                {c.sort ? (
                  <button
                    type="button"
                    className="sort"
                    // a press sorts and leaves the focus on the grid, as it always has, so the arrows go on moving its rows
                    onMouseDown={(e) => {
                      e.preventDefault();
                      scroller.current?.focus({ preventScroll: true });
                    }}
                    onClick={() => setSort(nextSort(sort, c.key))}
                  >
                    <span>{heading}</span>
                  </button>
                ) : (
                  heading
                )}
              </div>
            );
          })}
        </div>
      )}
      {body}
      {menuAt && <ContextMenu x={menuAt.x} y={menuAt.y} items={menuEntries()} close={() => setMenuAt(null)} label={label} />}
    </div>
  );
}
