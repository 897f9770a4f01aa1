import { useQuery } from "@tanstack/react-query";
import { AppWindow } from "lucide-react";
import { useState } from "react";
import { plainDay } from "../../../api/days";
import { isApiError } from "../../../shell/errors";
import { shownItem } from "../../../shell/frame/shownItem";
import type { ItemViewProps } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import { missing } from "../../../shell/kit/format";
import { KeyValueList } from "../../../shell/kit/inspector";
import { durationText, entryTitle, feeText, roleText } from "../shared/display";
import type { TimeRecord } from "../shared/model";
import { timeQueries } from "../shared/queries";
import { timeTexts } from "../shared/texts";
import { useTimeSection } from "../shared/useTimeSection";
import { EntryDetail, StatusPill, rateText } from "./EntryDetail";
import { DeleteEntrySheet, EntrySheet } from "./EntrySheet";

// One time entry as an item: in a tab, its own window or the quick look.

export function EntryView({ ctx, id, mode }: ItemViewProps) {
  const entry = useQuery(timeQueries.entry(ctx.matterId, id));
  const shown = shownItem(entry, (found) => found.id === id);
  if (!shown) {
    const text = entry.isError ? (isApiError(entry.error) && entry.error.status === 404 ? timeTexts.notFound : timeTexts.cantOpen) : timeTexts.opening;
    return (
      <div className="empty time-state" role="status">
        <div className={entry.isError ? "t" : undefined}>{text}</div>
      </div>
    );
  }
  return <LoadedEntry ctx={ctx} entry={shown} mode={mode} />;
}

function LoadedEntry({ ctx, entry, mode }: { ctx: ItemViewProps["ctx"]; entry: TimeRecord; mode: ItemViewProps["mode"] }) {
  const data = useTimeSection(ctx);
  const [sheet, setSheet] = useState<"edit" | "delete" | null>(null);
  const fee = feeText(entry);
  return (
    <div className="time-item">
      <div className="item-head">
        <div className="time-item-title">
          <h1>{entry.narrative}</h1>
          {mode === "tab" && (
            <button type="button" className="icon-btn" aria-label={timeTexts.openInNewWindow} title={timeTexts.openInNewWindow} onClick={() => ctx.openWindow("timeEntry", entry.id, entryTitle(entry))}>
              <AppWindow className="i" />
            </button>
          )}
        </div>
        <div className="meta">
          <StatusPill status={entry.status} />
          <Pill>{durationText(entry.minutes)}</Pill>
          {fee && <Pill tone="brand">{fee}</Pill>}
        </div>
      </div>
      <div className="item-body">
        {mode === "compact" ? (
          <KeyValueList
            rows={[
              [timeTexts.day, plainDay(entry.day)],
              [timeTexts.person, `${entry.userName} · ${roleText(entry.userRole)}`],
              [timeTexts.rate, rateText(entry)],
              [timeTexts.relatesTo, entry.relatesTo?.label ?? missing],
            ]}
          />
        ) : (
          <section className="panel time-detail-panel">
            <EntryDetail ctx={ctx} entry={entry} may={data.may.entry(entry)} actions={data.actions} onEdit={() => setSheet("edit")} onDelete={() => setSheet("delete")} />
          </section>
        )}
      </div>
      {sheet === "edit" && <EntrySheet matterId={ctx.matterId} actions={data.actions} entry={entry} day={entry.day} people={[]} selfId={data.selfId} close={() => setSheet(null)} />}
      {sheet === "delete" && <DeleteEntrySheet entry={entry} actions={data.actions} close={() => setSheet(null)} />}
    </div>
  );
}
