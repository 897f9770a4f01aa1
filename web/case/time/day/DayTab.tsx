import { useQuery } from "@tanstack/react-query";
import { ChevronLeft, ChevronRight, Plus } from "lucide-react";
import { useMemo, useState } from "react";
import { addDays, longDay, today } from "../../../api/days";
import type { ViewContext } from "../../../shell/frame/viewContext";
import type { Column } from "../../../shell/kit/DataGrid";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { missing } from "../../../shell/kit/format";
import { Inspector } from "../../../shell/kit/inspector";
import { copyText } from "../../claims/pieces/copy";
import { formatDuration, formatHours } from "../shared/clock";
import { codeLabel, activityCodes } from "../shared/codes";
import { entryTimes, entryTitle, feeText, shortName, shownMinutes } from "../shared/display";
import type { TimeRecord } from "../shared/model";
import { timeQueries } from "../shared/queries";
import { TabFrame } from "../shared/TabFrame";
import { timeTexts } from "../shared/texts";
import { formatMoney, formatWholeDollars } from "../shared/units";
import type { TimeSectionData } from "../shared/useTimeSection";
import { dayMenu, dayRows, dayTotals } from "./dayLogic";
import { EntryDetail, StatusPill } from "./EntryDetail";
import { DeleteEntrySheet, EntrySheet } from "./EntrySheet";
import { TimerControl } from "./TimerControl";
import { useNow } from "./TimerStatus";

// The Day tab: one day's entries of everyone or one person, approved here.

type Sheet = { kind: "add" } | { kind: "edit"; entry: TimeRecord } | { kind: "delete"; entry: TimeRecord } | null;

interface Props {
  ctx: ViewContext;
  data: TimeSectionData;
  day: string;
  setDay: (day: string) => void;
}

export function DayTab({ ctx, data, day, setDay }: Props) {
  const { may, people, actions, selfId } = data;
  const entries = useQuery(timeQueries.entries(ctx.matterId, day, day));
  const [person, setPerson] = useState("");
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const [sheet, setSheet] = useState<Sheet>(null);
  const rows = useMemo(() => dayRows(entries.data?.items ?? [], person, filter), [entries.data, person, filter]);
  const anyRunning = rows.some((e) => e.status === "RUNNING");
  const now = useNow(15_000, anyRunning);
  const totals = dayTotals(rows, may);
  // while another day loads the rows are still the day before's: none of them is approved as this day's
  const settled = !entries.isPlaceholderData;
  const manyPeople = people.length > 1;
  const showWho = manyPeople && !person;

  const changeDay = (next: string) => {
    if (!next) return;
    setDay(next);
    setSelection([]);
  };

  const columns: Column<TimeRecord>[] = [
    { key: "time", label: "Time", width: "148px", className: "time-num", render: entryTimes, sort: (e) => e.startedAt },
    { key: "dur", label: "Duration", width: "92px", align: "right", className: "time-num", render: (e) => formatDuration(shownMinutes(e, now)), sort: (e) => e.minutes },
    ...(showWho ? [{ key: "who", label: "Person", width: "84px", render: (e: TimeRecord) => shortName(e.userName), sort: (e: TimeRecord) => e.userName }] : []),
    {
      key: "what",
      label: "Activity",
      width: "minmax(0,1fr)",
      render: (e) => (
        <span className="time-what">
          {e.activityCode && (
            <span className="pill slate" title={codeLabel(activityCodes, e.activityCode)}>
              {e.activityCode}
            </span>
          )}
          <span className="ellipsis">{e.narrative}</span>
        </span>
      ),
      sort: (e) => e.narrative,
    },
    { key: "ref", label: "Relates to", width: "104px", render: (e) => <span className="ellipsis">{e.relatesTo?.label ?? missing}</span>, sort: (e) => e.relatesTo?.label },
    {
      key: "bill",
      label: "Billable",
      width: "60px",
      render: (e) => (
        <input
          type="checkbox"
          aria-label={timeTexts.billable}
          checked={e.billable}
          disabled={!may.entry(e).edit}
          onMouseDown={(event) => event.stopPropagation()}
          onChange={() => void actions.updateEntry(e, { billable: !e.billable }, timeTexts.markedBillable(!e.billable))}
        />
      ),
    },
    { key: "rate", label: "Rate", width: "54px", align: "right", className: "time-num", render: (e) => (e.rateCents === null ? missing : formatWholeDollars(e.rateCents)), sort: (e) => e.rateCents },
    { key: "amount", label: "Amount", width: "86px", align: "right", className: "time-num", render: (e) => feeText(e) ?? missing },
    { key: "status", label: "Status", width: "96px", render: (e) => <StatusPill status={e.status} />, sort: (e) => e.status },
  ];

  const stored = (open: (kind: string, id: string, title: string) => void) => (e: TimeRecord) => {
    if (!e.unsaved) open("timeEntry", e.id, entryTitle(e));
  };
  // a captured entry that was stored since has another id now: its old one selects nothing
  const selected = selection.filter((id) => rows.some((e) => e.id === id));
  const single = selected.length === 1 ? rows.find((e) => e.id === selected[0]) : undefined;

  return (
    <TabFrame
      ctx={ctx}
      title={timeTexts.section}
      extra={
        <span className="time-toolbar">
          <button type="button" className="icon-btn" aria-label={timeTexts.previousDay} title={timeTexts.previousDay} onClick={() => changeDay(addDays(day, -1))}>
            <ChevronLeft className="i" />
          </button>
          <input className="input time-day" type="date" aria-label={timeTexts.dayField} value={day} onChange={(e) => changeDay(e.target.value)} />
          <button type="button" className="icon-btn" aria-label={timeTexts.nextDay} title={timeTexts.nextDay} onClick={() => changeDay(addDays(day, 1))}>
            <ChevronRight className="i" />
          </button>
          {day !== today() && (
            <button type="button" className="btn secondary" onClick={() => changeDay(today())}>
              {timeTexts.todayButton}
            </button>
          )}
          {manyPeople && (
            <select className="input time-person" aria-label={timeTexts.person} value={person} onChange={(e) => setPerson(e.target.value)}>
              <option value="">{timeTexts.everyone}</option>
              {people.map((p) => (
                <option key={p.id} value={p.id}>
                  {p.name}
                </option>
              ))}
            </select>
          )}
          {may.record && <TimerControl matterId={ctx.matterId} />}
          {may.record && (
            <button type="button" className="btn" onClick={() => setSheet({ kind: "add" })}>
              <Plus className="i" aria-hidden />
              {timeTexts.addEntry}
            </button>
          )}
        </span>
      }
      filter={filter}
      onFilter={setFilter}
      status={timeTexts.entriesStatus(rows.length, formatHours(totals.minutes))}
      selected={selected.length}
      inspector={
        single ? (
          <Inspector>
            <EntryDetail ctx={ctx} entry={single} may={may.entry(single)} actions={actions} onEdit={() => setSheet({ kind: "edit", entry: single })} onDelete={() => setSheet({ kind: "delete", entry: single })} />
          </Inspector>
        ) : null
      }
    >
      <DataGrid
        rows={rows}
        getId={(e) => e.id}
        selection={selected}
        onSelection={setSelection}
        columns={columns}
        defaultSort={{ key: "time", dir: "asc" }}
        label={timeTexts.gridTitle(longDay(day))}
        minWidth={880}
        loading={entries.isPending}
        empty={filter.trim() ? timeTexts.noMatches : timeTexts.noTime}
        onOpen={stored(ctx.openItem)}
        onOpenWindow={stored(ctx.openWindow)}
        onQuickLook={stored(ctx.quickLook)}
        menu={
          settled
            ? (picked) =>
                dayMenu(picked, may, {
                  approve: (list) => void actions.approve(day, list),
                  unapprove: (list) => void actions.unapprove(day, list),
                  edit: (entry) => setSheet({ kind: "edit", entry }),
                  remove: (entry) => setSheet({ kind: "delete", entry }),
                  copy: copyText,
                })
            : undefined
        }
      />
      <div className="time-totals" role="group" aria-label={timeTexts.section}>
        <span className="time-totals-day">{longDay(day)}</span>
        <span className="time-num">{`${formatDuration(totals.minutes)} h`}</span>
        <span className="muted">{timeTexts.billableTotal(formatHours(totals.billableMinutes))}</span>
        <span className="time-num">{formatMoney(totals.cents)}</span>
        <span className="spacer" />
        <button type="button" className="btn" disabled={!settled || totals.approvable.length === 0} onClick={() => void actions.approve(day, totals.approvable)}>
          {timeTexts.approveDay(totals.approvable.length)}
        </button>
      </div>
      {sheet?.kind === "add" && <EntrySheet matterId={ctx.matterId} actions={actions} entry={null} day={day} people={may.manage ? people : []} selfId={selfId} close={() => setSheet(null)} />}
      {sheet?.kind === "edit" && <EntrySheet matterId={ctx.matterId} actions={actions} entry={sheet.entry} day={day} people={[]} selfId={selfId} close={() => setSheet(null)} />}
      {sheet?.kind === "delete" && <DeleteEntrySheet entry={sheet.entry} actions={actions} close={() => setSheet(null)} />}
    </TabFrame>
  );
}
