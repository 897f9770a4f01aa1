import { useQuery } from "@tanstack/react-query";
import { CalendarRange, Table2 } from "lucide-react";
import { useDeferredValue, useMemo, useState, type KeyboardEvent } from "react";
import { toRoman } from "../../../api/count-numerals";
import { readStorage, writeStorage } from "../../../api/local-storage";
import { storageKeys } from "../../../api/storage-keys";
import { backendKind } from "../../../shell/backendChoice";
import type { ListViewProps } from "../../../shell/frame/viewContext";
import { keyBelongsToControl } from "../../../shell/keys";
import { Pill } from "../../../shell/kit/bars";
import { DataGrid, type Column } from "../../../shell/kit/DataGrid";
import { missing } from "../../../shell/kit/format";
import { ConfirmSheet } from "../../../shell/kit/Sheet";
import { useChronologyActions } from "../shared/actions";
import { AddButton, allowed } from "../shared/pieces";
import { timelineQueries } from "../shared/queries";
import type { EventView } from "../shared/records";
import { SectionFrame } from "../shared/SectionFrame";
import { categoryLabels, chronologyTexts, timelineTexts } from "../shared/texts";
import { useSaving } from "../shared/useSaving";
import { DisputeSheet } from "./DisputeSheet";
import { EventInspector } from "./EventInspector";
import { EventSheet } from "./EventSheet";
import { eventDate, eventLinks, filterTimeline, peopleChoices, prepareTimeline, statusRank } from "./timelineDisplay";
import { timelineMenu, type TimelineSheet } from "./timelineMenu";
import { TimelineMonths } from "./TimelineMonths";

// The timeline section: dated events as a month-grouped timeline or a
// table (the choice kept per computer), with disputed and conflicting dates
// marked.

type Mode = "timeline" | "table";

/** "table" opens the table; anything else (or nothing, or a storage failure) the timeline. */
export const storedMode = (): Mode => (readStorage(storageKeys.timelineMode) === "table" ? "table" : "timeline");

function StatusCell({ event }: { event: EventView }) {
  if (event.disputed) return <Pill tone="red">{timelineTexts.disputed}</Pill>;
  if (event.dateConflicts.length > 0) return <Pill tone="red">{timelineTexts.datesConflict}</Pill>;
  if (event.confirmed) return <>{missing}</>;
  return <Pill tone="amber">{timelineTexts.unconfirmed}</Pill>;
}

// One function for every render: the grid keeps its order of ids for as long as its rows and this stay the same.
const eventId = (e: EventView) => e.id;

const { columns: c } = timelineTexts;
const columns: readonly Column<EventView>[] = [
  { key: "date", label: c.date, width: "118px", render: eventDate, sort: (e) => e.occurredAt ?? "9999" },
  { key: "event", label: c.event, width: "minmax(220px,1fr)", render: (e) => e.title, sort: (e) => e.title },
  { key: "kind", label: c.kind, width: "96px", className: "muted", render: (e) => (e.category ? categoryLabels[e.category].label : missing) },
  { key: "sources", label: c.sources, width: "170px", className: "mono", render: (e) => e.evidence.map((r) => r.label).join(", ") || missing },
  { key: "facts", label: c.facts, width: "96px", render: (e) => e.facts.map((f) => f.label.replace(/^Fact /, "")).join(", ") || missing },
  { key: "counts", label: c.counts, width: "84px", render: (e) => e.counts.map((n) => toRoman(n.number)).join(", ") || missing },
  { key: "status", label: c.status, width: "110px", render: (e) => <StatusCell event={e} />, sort: statusRank },
];

export function TimelineSection({ ctx }: ListViewProps) {
  const { matterId } = ctx;
  const timeline = useQuery(timelineQueries.list(matterId));
  const options = useQuery(timelineQueries.people(matterId));
  const actions = useChronologyActions(matterId);
  const sample = backendKind() === "sample";
  const canEdit = allowed(ctx, "timeline.edit");
  const [mode, setMode] = useState<Mode>(storedMode);
  const [filter, setFilter] = useState("");
  const [disputedOnly, setDisputedOnly] = useState(false);
  const [selection, setSelection] = useState<string[]>([]);
  const [sheet, setSheet] = useState<TimelineSheet>(null);
  const { busy, save } = useSaving(() => setSheet(null));

  // A big answer is sorted, grouped and drawn in the background, the list saying it is loading meanwhile,
  // so that the window goes on answering; a later answer replaces the list it drew as soon as it is drawn.
  const answer = useDeferredValue(timeline.data);
  const loading = timeline.isPending || (answer === undefined && timeline.data !== undefined);
  const events = useMemo(() => answer?.items ?? [], [answer]);
  const prepared = useMemo(() => prepareTimeline(events), [events]);
  // the field shows a keystroke at once; the list follows when it has been drawn anew
  const query = useDeferredValue(filter);
  const shown = useMemo(() => filterTimeline(prepared, query, disputedOnly), [prepared, query, disputedOnly]);
  // what the filters hide, or what was deleted, is not selected
  const picked = useMemo(() => {
    if (selection.length === 0) return [];
    const chosen = new Set(selection);
    return shown.events.filter((e) => chosen.has(e.id));
  }, [shown, selection]);
  const single = picked.length === 1 ? picked[0]! : null;
  // the people an event may name are for its sheet: a pass over every event, made only while it is open
  const editing = sheet?.kind === "add" || sheet?.kind === "edit";
  const people = useMemo(() => (editing ? peopleChoices(options.data ?? [], events) : []), [editing, options.data, events]);
  const empty = query.trim() !== "" || disputedOnly ? chronologyTexts.noMatches : timelineTexts.noEvents;

  const switchTo = (next: Mode) => {
    setMode(next);
    writeStorage(storageKeys.timelineMode, next);
  };
  const clearDispute = (e: EventView) => void actions.setDispute(e, false, null);
  const openEdit = (e: EventView) => canEdit && setSheet({ kind: "edit", event: e });
  const menu = (list: EventView[]) => timelineMenu(list, { ctx, canEdit, sample, open: setSheet, clearDispute });
  // Enter on the grid edits the one chosen event; a button or field inside it keeps its own Enter.
  const onEnter = (event: KeyboardEvent) => {
    if (event.key === "Enter" && single && !keyBelongsToControl(event)) openEdit(single);
  };

  const remove = (list: EventView[]) =>
    save(async () => {
      await actions.deleteEvents(list);
      setSelection([]);
      return true;
    });

  const toolbar = (
    <>
      {canEdit && <AddButton label={timelineTexts.addEvent} add={() => setSheet({ kind: "add" })} />}
      <span className="chronology-seg" role="group">
        {(
          [
            ["timeline", timelineTexts.timelineMode, CalendarRange],
            ["table", timelineTexts.tableMode, Table2],
          ] as const
        ).map(([value, label, Icon]) => (
          <button key={value} type="button" className={mode === value ? "icon-btn on" : "icon-btn"} aria-label={label} title={label} aria-pressed={mode === value} onClick={() => switchTo(value)}>
            <Icon className="i" />
          </button>
        ))}
      </span>
      <button type="button" className={disputedOnly ? "btn chronology-toggle on" : "btn chronology-toggle"} aria-pressed={disputedOnly} onClick={() => setDisputedOnly(!disputedOnly)}>
        {timelineTexts.disputedOnly}
      </button>
    </>
  );

  const body =
    mode === "table" ? (
      <div className="chronology-table" onKeyDown={onEnter} onDoubleClick={() => single && openEdit(single)}>
        <DataGrid
          rows={shown.events}
          getId={eventId}
          selection={selection}
          onSelection={setSelection}
          columns={columns}
          defaultSort={{ key: "date", dir: "asc" }}
          label={timelineTexts.title}
          minWidth={820}
          loading={loading}
          empty={empty}
          menu={menu}
        />
      </div>
    ) : (
      <TimelineMonths ctx={ctx} events={shown.byDate} loading={loading} empty={empty} selection={selection} onSelection={setSelection} onOpen={openEdit} menu={menu} />
    );

  return (
    <SectionFrame
      ctx={ctx}
      title={timelineTexts.title}
      total={answer?.total ?? 0}
      extra={toolbar}
      filter={filter}
      onFilter={setFilter}
      status={picked.length > 0 ? chronologyTexts.selected(picked.length) : timelineTexts.events(shown.events.length)}
      body={body}
      inspector={single ? <EventInspector ctx={ctx} event={single} canEdit={canEdit} sample={sample} open={setSheet} clearDispute={clearDispute} /> : null}
    >
      {(sheet?.kind === "add" || sheet?.kind === "edit") && (
        <EventSheet
          matterId={matterId}
          event={sheet.kind === "edit" ? sheet.event : null}
          sample={sample}
          people={people}
          close={() => setSheet(null)}
          onSaved={(id) => setSelection([id])}
        />
      )}
      {sheet?.kind === "dispute" && <DisputeSheet matterId={matterId} event={sheet.event} close={() => setSheet(null)} />}
      {sheet?.kind === "delete" && (
        <ConfirmSheet
          title={timelineTexts.deleteAsk(sheet.events.map((e) => e.title))}
          confirmLabel={chronologyTexts.delete}
          cancel={() => setSheet(null)}
          confirm={() => void remove(sheet.events)}
          busy={busy}
        >
          <p className="muted">{chronologyTexts.linksRemoved(eventLinks(sheet.events))}</p>
        </ConfirmSheet>
      )}
    </SectionFrame>
  );
}
