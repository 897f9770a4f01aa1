import { defaultRangeExtractor, useVirtualizer, type Range, type VirtualItem, type Virtualizer } from "@tanstack/react-virtual";
import { TriangleAlert } from "lucide-react";
import { memo, useCallback, useEffect, useId, useMemo, useRef, useState, type KeyboardEvent, type MouseEvent } from "react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { keyBelongsToControl } from "../../../shell/keys";
import { Pill } from "../../../shell/kit/bars";
import { ContextMenu, type MenuEntry } from "../../../shell/kit/ContextMenu";
import { EvidenceChips } from "../shared/pieces";
import type { EventView } from "../shared/records";
import { categoryLabels, chronologyTexts, timelineTexts } from "../shared/texts";
import { eventDate, isApproximate, monthRows, railMark, type MonthEvent, type MonthHead, type MonthRow } from "./timelineDisplay";

// The timeline view: events by month on a rail, one selected at a time,
// moved with the arrow keys, with the context menu at the pointer. It is a
// listbox of the months' groups, each named by its heading, and their events
// as options. An option's content is presentational, so its evidence chips
// are for the pointer only; the selected event's inspector lists the same
// evidence as buttons.
//
// Only the rows in view and a few around them are in the page. Each month
// drawn is a box as tall as all its rows, at its place in the list, so that
// its heading sticks to the top while its events pass under it, and the
// events drawn stand inside it where their measured heights put them. The
// selected event is always drawn, so that the list can point at it, and each
// option tells its place among all the events shown.

interface Props {
  ctx: Pick<ViewContext, "openItem">;
  /** The events shown, by date. */
  events: readonly EventView[];
  loading: boolean;
  empty: string;
  selection: readonly string[];
  onSelection: (ids: string[]) => void;
  onOpen: (event: EventView) => void;
  menu: (picked: EventView[]) => MenuEntry[];
}

/** A heading's height until it is measured; the sticking heading covers as much of the list's top. */
const headingHeight = 35;
const eventHeight = 84;

/**
 * A row's height as laid out, fractions kept, so that the rows stand where the page's own flow would put
 * them. A row of a hidden tab has no layout: it keeps the height it had.
 */
const measure = (element: Element, entry: ResizeObserverEntry | undefined, list: Virtualizer<HTMLDivElement, Element>): number => {
  if (element.getClientRects().length === 0) {
    const index = list.indexFromElement(element);
    return list.itemSizeCache.get(list.options.getItemKey(index)) ?? list.options.estimateSize(index);
  }
  return entry?.borderBoxSize[0]?.blockSize ?? element.getBoundingClientRect().height;
};

/** Whether the row stands wholly in the list's view, below the heading that sticks over its top. */
function inView(row: Element, list: Element): boolean {
  const shown = list.getBoundingClientRect();
  const { top, bottom } = row.getBoundingClientRect();
  return top >= shown.top + headingHeight && bottom <= shown.bottom;
}

/** A press's target when it lies in the list: the context menu is portalled out of it, but its presses bubble here through React. */
const targetIn = (event: MouseEvent<HTMLElement>): Element | null => {
  const target = event.target instanceof Element ? event.target : null;
  return target && event.currentTarget.contains(target) ? target : null;
};
/** The event whose row holds the target, if any. */
const eventOf = (target: Element | null): string | null => target?.closest<HTMLElement>(".chronology-event")?.dataset.id ?? null;

export function EventPills({ event }: { event: EventView }) {
  const category = event.category ? categoryLabels[event.category] : null;
  return (
    <>
      {category?.tone && <Pill tone={category.tone}>{category.label}</Pill>}
      {event.disputed && (
        <Pill tone="red">
          <TriangleAlert className="i" aria-hidden /> {timelineTexts.disputed}
        </Pill>
      )}
      {event.dateConflicts.length > 0 && <Pill tone="red">{timelineTexts.datesConflict}</Pill>}
      {!event.confirmed && <Pill tone="amber">{timelineTexts.unconfirmed}</Pill>}
      {event.aiGenerated && <Pill tone="violet">{timelineTexts.aiProposed}</Pill>}
    </>
  );
}

interface EventRowProps {
  ctx: Pick<ViewContext, "openItem">;
  event: EventView;
  /** The option's id, its place and the number of events shown. */
  id: string;
  at: number;
  count: number;
  /** Its row, as the list measures it, and its place in its month's box. */
  index: number;
  top: number;
  selected: boolean;
  measured: (element: HTMLElement | null) => void;
}

/** One event: drawn again only when it, its place or its selection changes. */
const EventRow = memo(function EventRow({ ctx, event: e, id, at, count, index, top, selected, measured }: EventRowProps) {
  return (
    <div
      ref={measured}
      id={id}
      data-index={index}
      data-id={e.id}
      role="option"
      aria-selected={selected}
      aria-posinset={at + 1}
      aria-setsize={count}
      className={selected ? "chronology-event sel" : "chronology-event"}
      style={{ top }}
    >
      <div className={isApproximate(e) ? "chronology-date approx" : "chronology-date"}>{eventDate(e)}</div>
      <div className="chronology-rail">
        <span className={`chronology-mark ${railMark(e)}`} />
      </div>
      <div className="chronology-body">
        <div className="chronology-title">
          <span>{e.title}</span>
          <EventPills event={e} />
        </div>
        {e.description && <div className="chronology-desc">{e.description}</div>}
        {(e.evidence.length > 0 || e.facts.length > 0 || e.people.length > 0) && (
          <div className="chronology-links">
            {e.evidence.length > 0 && <EvidenceChips ctx={ctx} evidence={e.evidence} pointerOnly />}
            {e.facts.map((f) => (
              <span key={f.id} className="chronology-fact">
                {f.label}
              </span>
            ))}
            {e.people.length > 0 && <span className="muted">{e.people.map((p) => p.label).join(", ")}</span>}
          </div>
        )}
      </div>
    </div>
  );
});

/** The drawn rows month by month: each month's heading with the events drawn under it. */
function drawnMonths(items: readonly VirtualItem[], rows: readonly MonthRow[]): { head: VirtualItem; drawn: VirtualItem[] }[] {
  const months: { head: VirtualItem; drawn: VirtualItem[] }[] = [];
  for (const item of items) {
    if (rows[item.index]!.kind === "month") months.push({ head: item, drawn: [] });
    else months.at(-1)?.drawn.push(item);
  }
  return months;
}

export function TimelineMonths({ ctx, events, loading, empty, selection, onSelection, onOpen, menu }: Props) {
  const { rows, groups, rowOf } = useMemo(() => monthRows(events), [events]);
  const [menuAt, setMenuAt] = useState<{ x: number; y: number } | null>(null);
  const list = useRef<HTMLDivElement>(null);
  const ids = useId();
  const current = selection.length === 1 ? selection[0]! : null;
  const currentRow = current === null ? undefined : rowOf().get(current);
  const at = currentRow === undefined ? -1 : (rows[currentRow] as MonthEvent).at;
  const optionId = (place: number) => `${ids}-e${place}`;

  // the rows in view and around them, the selected event, and the heading of each month they stand in
  const rangeExtractor = useCallback(
    (range: Range) => {
      const drawn = new Set(defaultRangeExtractor(range));
      if (currentRow !== undefined) drawn.add(currentRow);
      for (const index of [...drawn]) drawn.add(groups[rows[index]!.group]!.first);
      return [...drawn].sort((a, b) => a - b);
    },
    [currentRow, rows, groups],
  );
  const estimateSize = useCallback((index: number) => (rows[index]?.kind === "month" ? headingHeight : eventHeight), [rows]);
  const getItemKey = useCallback((index: number) => rows[index]!.key, [rows]);
  const virtual = useVirtualizer({
    count: rows.length,
    getScrollElement: () => list.current,
    estimateSize,
    getItemKey,
    rangeExtractor,
    measureElement: measure,
    overscan: 8,
    // the month's heading sticks over the list's top: an event scrolled to the top stands below it
    scrollPaddingStart: headingHeight,
  });

  // The selected event is brought to the nearest edge unless it is in full view as the page lays it out
  // now: the list may not have heard yet of a scroll made in this same frame.
  useEffect(() => {
    if (currentRow === undefined) return;
    const box = list.current;
    const row = box?.querySelector(`[data-index="${currentRow}"]`);
    if (!box || !row || !inView(row, box)) virtual.scrollToIndex(currentRow, { align: "auto" });
  }, [currentRow, virtual]);

  if (loading) return <div className="grid-state">{chronologyTexts.loading}</div>;
  if (events.length === 0) return <div className="grid-state empty">{empty}</div>;

  const pick = (i: number) => onSelection([events[Math.max(0, Math.min(events.length - 1, i))]!.id]);
  const onKey = (event: KeyboardEvent) => {
    // the list's keys are for the list itself, never for a control that may sit in it
    if (keyBelongsToControl(event)) return;
    if (event.key === "ArrowDown") pick(at < 0 ? 0 : at + 1);
    else if (event.key === "ArrowUp") pick(at < 0 ? 0 : at - 1);
    else if (event.key === "Home") pick(0);
    else if (event.key === "End") pick(events.length - 1);
    else if (event.key === "Escape") onSelection([]);
    else if (event.key === "Enter" && at >= 0) onOpen(events[at]!);
    else return;
    event.preventDefault();
  };
  const press = (event: MouseEvent<HTMLElement>) => {
    const target = targetIn(event);
    if (event.button === 1 || !target) return;
    const id = eventOf(target);
    onSelection(id ? [id] : []);
    if (event.button === 2 && id) setMenuAt({ x: event.clientX, y: event.clientY });
  };
  const openAt = (event: MouseEvent<HTMLElement>) => {
    const row = rowOf().get(eventOf(targetIn(event)) ?? "");
    if (row !== undefined) onOpen((rows[row] as MonthEvent).event);
  };
  // what the filters hide is not part of the menu's choice
  const picked = menuAt ? events.filter((e) => selection.includes(e.id)) : [];

  const items = virtual.getVirtualItems();
  // a month's box spans its rows as measured (or, until they are, as estimated)
  const span = (group: number) => virtual.measurementsCache[groups[group]!.last]!.end - virtual.measurementsCache[groups[group]!.first]!.start;

  return (
    <div
      ref={list}
      className="chronology-timeline"
      role="listbox"
      aria-label={timelineTexts.title}
      aria-activedescendant={at >= 0 ? optionId(at) : undefined}
      tabIndex={0}
      onKeyDown={onKey}
      onMouseDown={press}
      onDoubleClick={openAt}
      // a press of the pointer's right button opened the menu already; Shift+F10 or the menu key opens it here
      onContextMenu={(e) => {
        e.preventDefault();
        if (!menuAt && selection.length > 0) setMenuAt({ x: e.clientX, y: e.clientY });
      }}
    >
      <div className="chronology-rows" style={{ height: virtual.getTotalSize() }}>
        {drawnMonths(items, rows).map(({ head, drawn }) => {
          const month = rows[head.index] as MonthHead;
          const heading = `${ids}-m${month.group}`;
          return (
            <section key={month.key} className="chronology-month" role="group" aria-labelledby={heading} style={{ top: head.start, height: span(month.group) }}>
              <h3 ref={virtual.measureElement} id={heading} data-index={head.index} role="presentation" className="chronology-month-head">
                {month.heading} <span className="muted">{month.count}</span>
              </h3>
              {drawn.map((item) => {
                const row = rows[item.index] as MonthEvent;
                return (
                  <EventRow
                    key={row.key}
                    ctx={ctx}
                    event={row.event}
                    id={optionId(row.at)}
                    at={row.at}
                    count={events.length}
                    index={item.index}
                    top={item.start - head.start}
                    selected={row.at === at}
                    measured={virtual.measureElement}
                  />
                );
              })}
            </section>
          );
        })}
      </div>
      {menuAt && picked.length > 0 && <ContextMenu x={menuAt.x} y={menuAt.y} items={menu(picked)} close={() => setMenuAt(null)} label={timelineTexts.title} />}
    </div>
  );
}
