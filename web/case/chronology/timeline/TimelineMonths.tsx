import { TriangleAlert } from "lucide-react";
import { useEffect, useId, useMemo, useRef, useState, type KeyboardEvent, type MouseEvent } from "react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { keyBelongsToControl } from "../../../shell/keys";
import { Pill } from "../../../shell/kit/bars";
import { ContextMenu, type MenuEntry } from "../../../shell/kit/ContextMenu";
import { EvidenceChips } from "../shared/pieces";
import type { EventView } from "../shared/records";
import { categoryLabels, chronologyTexts, timelineTexts } from "../shared/texts";
import { eventDate, groupByMonth, isApproximate, railMark } from "./timelineDisplay";

// The timeline view: events by month on a rail, one selected at a time,
// moved with the arrow keys, with the context menu at the pointer. It is a
// listbox of the months' groups, each named by its heading, and their events
// as options. An option's content is presentational, so its evidence chips
// are for the pointer only; the selected event's inspector lists the same
// evidence as buttons.

interface Props {
  ctx: Pick<ViewContext, "openItem">;
  events: readonly EventView[];
  loading: boolean;
  empty: string;
  selection: readonly string[];
  onSelection: (ids: string[]) => void;
  onOpen: (event: EventView) => void;
  menu: (picked: EventView[]) => MenuEntry[];
}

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

export function TimelineMonths({ ctx, events, loading, empty, selection, onSelection, onOpen, menu }: Props) {
  const groups = useMemo(() => groupByMonth(events), [events]);
  const order = useMemo(() => groups.flatMap((g) => g.events), [groups]);
  const [menuAt, setMenuAt] = useState<{ x: number; y: number } | null>(null);
  const list = useRef<HTMLDivElement>(null);
  const headings = useId();
  const current = selection.length === 1 ? selection[0]! : null;

  useEffect(() => {
    if (current) list.current?.querySelector(`[data-id="${CSS.escape(current)}"]`)?.scrollIntoView({ block: "nearest" });
  }, [current]);

  if (loading) return <div className="grid-state">{chronologyTexts.loading}</div>;
  if (order.length === 0) return <div className="grid-state empty">{empty}</div>;

  const at = current ? order.findIndex((e) => e.id === current) : -1;
  const pick = (i: number) => onSelection([order[Math.max(0, Math.min(order.length - 1, i))]!.id]);
  const onKey = (event: KeyboardEvent) => {
    // the list's keys are for the list itself, never for a control that may sit in it
    if (keyBelongsToControl(event)) return;
    if (event.key === "ArrowDown") pick(at < 0 ? 0 : at + 1);
    else if (event.key === "ArrowUp") pick(at < 0 ? 0 : at - 1);
    else if (event.key === "Home") pick(0);
    else if (event.key === "End") pick(order.length - 1);
    else if (event.key === "Escape") onSelection([]);
    else if (event.key === "Enter" && at >= 0) onOpen(order[at]!);
    else return;
    event.preventDefault();
  };
  const press = (event: MouseEvent, id: string | null) => {
    if (event.button === 1) return;
    onSelection(id ? [id] : []);
    if (event.button === 2 && id) setMenuAt({ x: event.clientX, y: event.clientY });
  };
  const picked = order.filter((e) => selection.includes(e.id));

  return (
    <div
      ref={list}
      className="chronology-timeline"
      role="listbox"
      aria-label={timelineTexts.title}
      tabIndex={0}
      onKeyDown={onKey}
      onMouseDown={(e) => {
        // the context menu is portalled: its presses bubble here through React but lie outside the list
        const target = e.target instanceof Element ? e.target : null;
        if (target && e.currentTarget.contains(target) && !target.closest(".chronology-event")) press(e, null);
      }}
      onContextMenu={(e) => e.preventDefault()}
    >
      {groups.map((group, g) => (
        <section key={group.key ?? "undated"} className="chronology-month" role="group" aria-labelledby={`${headings}-${g}`}>
          <h3 id={`${headings}-${g}`} role="presentation" className="chronology-month-head">
            {group.heading} <span className="muted">{group.events.length}</span>
          </h3>
          {group.events.map((e) => (
            <div
              key={e.id}
              data-id={e.id}
              role="option"
              aria-selected={e.id === current}
              className={e.id === current ? "chronology-event sel" : "chronology-event"}
              onMouseDown={(m) => press(m, e.id)}
              onDoubleClick={() => onOpen(e)}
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
          ))}
        </section>
      ))}
      {menuAt && picked.length > 0 && <ContextMenu x={menuAt.x} y={menuAt.y} items={menu(picked)} close={() => setMenuAt(null)} />}
    </div>
  );
}
