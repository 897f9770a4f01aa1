import { useQuery } from "@tanstack/react-query";
import type { ReactNode } from "react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import type { Column } from "../../../shell/kit/DataGrid";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { matterQueries } from "../../../shell/queries";
import { errorText, toast } from "../../../shell/stores/toasts";
import { TimerControl } from "../day/TimerControl";
import { formatHours } from "../shared/clock";
import { timeQueries } from "../shared/queries";
import { RangeFields, TabFrame } from "../shared/TabFrame";
import { timeTexts } from "../shared/texts";
import { formatMoney } from "../shared/units";
import type { TimeSectionData } from "../shared/useTimeSection";
import { exportLedes, exportTimeCsv } from "./exports";
import type { BillingMatter } from "./ledes";
import { reportFigures, totalsByActivity, totalsByPerson, type TotalsRow } from "./report";

// The Report tab: a range's figures, its totals by person and by activity,
// and the billing exports.

const numbers: readonly Column<TotalsRow>[] = [
  { key: "hours", label: "Hours", width: "80px", align: "right", className: "time-num", render: (r) => formatHours(r.minutes), sort: (r) => r.minutes },
  { key: "billable", label: "Billable", width: "80px", align: "right", className: "time-num", render: (r) => formatHours(r.billable), sort: (r) => r.billable },
  { key: "amount", label: "Amount", width: "100px", align: "right", className: "time-num", render: (r) => formatMoney(r.cents), sort: (r) => r.cents },
];
const personColumns: readonly Column<TotalsRow>[] = [
  { key: "label", label: "Person", width: "minmax(0,1fr)", render: (r) => r.label, sort: (r) => r.label },
  { key: "sub", label: "", width: "110px", className: "muted", render: (r) => r.sub },
  ...numbers,
];
const activityColumns: readonly Column<TotalsRow>[] = [{ key: "label", label: "Activity", width: "minmax(0,1fr)", render: (r) => r.label, sort: (r) => r.label }, ...numbers];

function Figure({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="time-figure">
      <div className="time-figure-label">{label}</div>
      <div className="time-figure-value">{children}</div>
    </div>
  );
}

function TotalsPanel({ title, label, rows, columns, loading }: { title: string; label: string; rows: TotalsRow[]; columns: readonly Column<TotalsRow>[]; loading: boolean }) {
  return (
    <section className="panel time-totals-panel">
      <div className="ph">{title}</div>
      <DataGrid rows={rows} getId={(r) => r.key} selection={[]} onSelection={() => {}} columns={columns} label={label} loading={loading} empty={timeTexts.noTimeInRange} />
    </section>
  );
}

interface Props {
  ctx: ViewContext;
  data: TimeSectionData;
  range: { from: string; to: string };
  setRange: (from: string, to: string) => void;
}

export function ReportTab({ ctx, data, range, setRange }: Props) {
  const { matterId } = ctx;
  const entries = useQuery(timeQueries.entries(matterId, range.from, range.to));
  const expenses = useQuery(timeQueries.expenses(matterId, range.from, range.to));
  const detail = useQuery(matterQueries.detail(matterId)).data;
  const matter: BillingMatter = { id: matterId, name: detail?.name ?? matterId, caseNumber: detail?.caseNumber ?? null };
  const rows = entries.data?.items ?? [];
  const spent = expenses.data?.items ?? [];
  const figures = reportFigures(rows, spent);
  const loading = entries.isPending || expenses.isPending || entries.isPlaceholderData || expenses.isPlaceholderData;
  // a range that could not be read in full is never exported as if it held nothing more
  const unread = entries.isError || expenses.isError;

  const save = async (write: typeof exportTimeCsv) => {
    try {
      await write(matter, rows, spent, range.from, range.to);
    } catch (error) {
      toast(errorText(error, "Couldn’t export."), { tone: "error" });
    }
  };

  return (
    <TabFrame
      ctx={ctx}
      title={timeTexts.report}
      extra={
        <span className="time-toolbar">
          <RangeFields from={range.from} to={range.to} change={setRange} />
          {data.may.record && <TimerControl matterId={matterId} />}
          {ctx.can("time.manage") && (
            <>
              <button type="button" className="btn" disabled={loading || unread} onClick={() => void save(exportTimeCsv)}>
                {timeTexts.exportCsv}
              </button>
              <button type="button" className="btn secondary" disabled={loading || unread} onClick={() => void save(exportLedes)}>
                {timeTexts.exportLedes}
              </button>
            </>
          )}
        </span>
      }
      status={timeTexts.reportStatus(figures.entries, formatHours(figures.minutes))}
      selected={0}
    >
      <div className="time-report">
        <div className="time-figures">
          <Figure label={timeTexts.figures.hours}>{formatHours(figures.minutes)}</Figure>
          <Figure label={timeTexts.figures.billable}>{formatHours(figures.billableMinutes)}</Figure>
          <Figure label={timeTexts.figures.fees}>{formatMoney(figures.feeCents)}</Figure>
          <Figure label={timeTexts.figures.expenses}>{formatMoney(figures.expenseCents)}</Figure>
          <Figure label={timeTexts.figures.awaiting}>{figures.awaiting}</Figure>
        </div>
        <div className="time-panels">
          <TotalsPanel title={timeTexts.byPerson} label={timeTexts.totalsByPerson} rows={totalsByPerson(rows)} columns={personColumns} loading={entries.isPending} />
          <TotalsPanel title={timeTexts.byActivity} label={timeTexts.totalsByActivity} rows={totalsByActivity(rows)} columns={activityColumns} loading={entries.isPending} />
        </div>
      </div>
    </TabFrame>
  );
}
