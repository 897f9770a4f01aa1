import { useQuery } from "@tanstack/react-query";
import { BadgeDollarSign, Plus } from "lucide-react";
import { useMemo, useState } from "react";
import { plainDay } from "../../../api/days";
import type { Rate } from "../../../api/time";
import type { ViewContext } from "../../../shell/frame/viewContext";
import type { Column } from "../../../shell/kit/DataGrid";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { matchesFilter, missing } from "../../../shell/kit/format";
import { Inspector, InspectorHead, KeyValueList } from "../../../shell/kit/inspector";
import { useSelectionKeptToRows } from "../../../shell/kit/keptSelection";
import { TimerControl } from "../day/TimerControl";
import { timeQueries } from "../shared/queries";
import { TabFrame } from "../shared/TabFrame";
import { timeTexts } from "../shared/texts";
import { formatMoney } from "../shared/units";
import type { TimeSectionData } from "../shared/useTimeSection";
import { RateSheet } from "./RateSheet";

// The Rates tab: the hourly rates that apply to the matter.

const personText = (r: Rate) => r.userName ?? timeTexts.everyoneInFirm;
const appliesText = (r: Rate) => (r.matterId ? timeTexts.thisCase : timeTexts.everyCase);
const perHour = (r: Rate) => `${formatMoney(r.centsPerHour)}/h`;

const columns: readonly Column<Rate>[] = [
  { key: "person", label: "Person", width: "minmax(0,1fr)", render: personText, sort: personText },
  { key: "applies", label: "Applies to", width: "120px", render: appliesText, sort: appliesText },
  { key: "rate", label: "Rate", width: "110px", align: "right", className: "time-num", render: perHour, sort: (r) => r.centsPerHour },
  { key: "effective", label: "Effective", width: "130px", className: "time-num", render: (r) => plainDay(r.effectiveFrom.slice(0, 10)), sort: (r) => r.effectiveFrom },
  { key: "note", label: "Note", width: "200px", className: "muted", render: (r) => <span className="ellipsis">{r.note ?? ""}</span>, sort: (r) => r.note },
];

export function RatesTab({ ctx, data }: { ctx: ViewContext; data: TimeSectionData }) {
  const { may, actions, people } = data;
  const rates = useQuery(timeQueries.rates(ctx.matterId));
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const [sheet, setSheet] = useState<{ rate: Rate | null } | null>(null);
  const rows = useMemo(() => (rates.data?.items ?? []).filter((r) => matchesFilter(filter, personText(r), r.note)), [rates.data, filter]);
  // a rate removed elsewhere, by an undo or filtered out leaves the selection, which the status line counts
  useSelectionKeptToRows(rates.data ? rows : undefined, setSelection);
  const single = selection.length === 1 ? rows.find((r) => r.id === selection[0]) : undefined;
  const remove = (rate: Rate) => void actions.deleteRate(rate).then((ok) => ok && setSelection([]));

  return (
    <TabFrame
      ctx={ctx}
      title={timeTexts.rates}
      count={rows.length}
      extra={
        <span className="time-toolbar">
          {may.record && <TimerControl matterId={ctx.matterId} />}
          {may.manage && (
            <button type="button" className="btn" onClick={() => setSheet({ rate: null })}>
              <Plus className="i" aria-hidden />
              {timeTexts.setRateButton}
            </button>
          )}
        </span>
      }
      filter={filter}
      onFilter={setFilter}
      status={timeTexts.ratesStatus(rows.length)}
      selected={selection.length}
      inspector={
        single ? (
          <Inspector>
            <div className="time-head-actions">
              <InspectorHead icon={BadgeDollarSign} title={timeTexts.anHour(formatMoney(single.centsPerHour))} sub={personText(single)} />
              {may.manage && (
                <div className="time-actions">
                  <button type="button" className="btn secondary" onClick={() => setSheet({ rate: single })}>
                    {timeTexts.editButton}
                  </button>
                  <button type="button" className="btn danger" onClick={() => remove(single)}>
                    {timeTexts.remove}
                  </button>
                </div>
              )}
            </div>
            <KeyValueList
              rows={[
                [timeTexts.appliesTo, appliesText(single)],
                [timeTexts.effective, plainDay(single.effectiveFrom.slice(0, 10))],
                [timeTexts.note, single.note ?? missing],
              ]}
            />
          </Inspector>
        ) : null
      }
    >
      <DataGrid
        rows={rows}
        getId={(r) => r.id}
        selection={selection}
        onSelection={setSelection}
        columns={columns}
        defaultSort={{ key: "rate", dir: "desc" }}
        label={timeTexts.rates}
        minWidth={620}
        loading={rates.isPending}
        empty={filter.trim() ? timeTexts.noMatches : timeTexts.noRates}
        onOpen={may.manage ? (r) => setSheet({ rate: r }) : undefined}
        menu={(picked) => {
          const one = picked.length === 1 ? picked[0]! : null;
          if (!one || !may.manage) return [];
          return [
            { label: timeTexts.edit, onSelect: () => setSheet({ rate: one }) },
            { label: timeTexts.remove, danger: true, onSelect: () => remove(one) },
          ];
        }}
      />
      {sheet && <RateSheet matterId={ctx.matterId} actions={actions} rate={sheet.rate} people={people} close={() => setSheet(null)} />}
    </TabFrame>
  );
}
