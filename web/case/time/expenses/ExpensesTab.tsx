import { useQuery } from "@tanstack/react-query";
import { Plus, Receipt } from "lucide-react";
import { useMemo, useState } from "react";
import { plainDay } from "../../../api/days";
import type { Expense } from "../../../api/time";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import type { Column } from "../../../shell/kit/DataGrid";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { matchesFilter, missing } from "../../../shell/kit/format";
import { Inspector, InspectorHead, KeyValueList } from "../../../shell/kit/inspector";
import { useSelectionKeptToRows } from "../../../shell/kit/keptSelection";
import { TimerControl } from "../day/TimerControl";
import { codeLabel, expenseCodes } from "../shared/codes";
import { timeQueries } from "../shared/queries";
import { RangeFields, TabFrame } from "../shared/TabFrame";
import { expenseStatusLabels, timeTexts } from "../shared/texts";
import { formatMoney } from "../shared/units";
import type { TimeSectionData } from "../shared/useTimeSection";
import { DeleteExpenseSheet, ExpenseSheet } from "./ExpenseSheet";

// The Expenses tab: what was spent on the matter in a range of days.

type Sheet = { kind: "add" } | { kind: "edit"; expense: Expense } | { kind: "delete"; expense: Expense } | null;

interface Props {
  ctx: ViewContext;
  data: TimeSectionData;
  range: { from: string; to: string };
  setRange: (from: string, to: string) => void;
}

function ExpenseStatus({ expense }: { expense: Expense }) {
  const { label, tone } = expenseStatusLabels[expense.status];
  return <Pill tone={tone}>{label}</Pill>;
}

const codeText = (code: string | null) => (code ? codeLabel(expenseCodes, code) : missing);

const columns: readonly Column<Expense>[] = [
  { key: "date", label: "Date", width: "110px", className: "time-num", render: (x) => plainDay(x.day), sort: (x) => x.day },
  { key: "description", label: "Description", width: "minmax(0,1fr)", render: (x) => <span className="ellipsis">{x.description}</span>, sort: (x) => x.description },
  {
    key: "code",
    label: "Code",
    width: "170px",
    render: (x) =>
      x.code ? (
        <span className="time-what">
          <span className="pill slate">{x.code}</span>
          <span className="ellipsis">{expenseCodes[x.code] ?? ""}</span>
        </span>
      ) : (
        missing
      ),
    sort: (x) => x.code,
  },
  { key: "person", label: "Person", width: "130px", render: (x) => x.userName, sort: (x) => x.userName },
  { key: "billable", label: "Billable", width: "70px", render: (x) => (x.billable ? timeTexts.yes : <span className="muted">{timeTexts.no}</span>), sort: (x) => (x.billable ? 1 : 0) },
  { key: "amount", label: "Amount", width: "100px", align: "right", className: "time-num", render: (x) => formatMoney(x.amountCents), sort: (x) => x.amountCents },
  { key: "status", label: "Status", width: "90px", render: (x) => <ExpenseStatus expense={x} />, sort: (x) => x.status },
];

export function ExpensesTab({ ctx, data, range, setRange }: Props) {
  const { may, actions } = data;
  const expenses = useQuery(timeQueries.expenses(ctx.matterId, range.from, range.to));
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const [sheet, setSheet] = useState<Sheet>(null);
  const rows = useMemo(
    () => (expenses.data?.items ?? []).filter((x) => matchesFilter(filter, x.description, x.code, x.code && expenseCodes[x.code], x.userName)),
    [expenses.data, filter],
  );
  // an expense deleted or filtered out leaves the selection, which the status line counts
  useSelectionKeptToRows(expenses.data ? rows : undefined, setSelection);
  const billable = rows.filter((x) => x.billable).reduce((sum, x) => sum + x.amountCents, 0);
  const total = rows.reduce((sum, x) => sum + x.amountCents, 0);
  const single = selection.length === 1 ? rows.find((x) => x.id === selection[0]) : undefined;
  const editable = (x: Expense) => may.expense(x);

  return (
    <TabFrame
      ctx={ctx}
      title={timeTexts.expenses}
      count={rows.length}
      extra={
        <span className="time-toolbar">
          <RangeFields from={range.from} to={range.to} change={setRange} />
          {may.record && <TimerControl matterId={ctx.matterId} />}
          {may.record && (
            <button type="button" className="btn" onClick={() => setSheet({ kind: "add" })}>
              <Plus className="i" aria-hidden />
              {timeTexts.addExpense}
            </button>
          )}
        </span>
      }
      filter={filter}
      onFilter={setFilter}
      status={timeTexts.expensesStatus(rows.length, formatMoney(total))}
      selected={selection.length}
      inspector={
        single ? (
          <Inspector>
            <div className="time-head-actions">
              <InspectorHead icon={Receipt} title={single.description} sub={`${single.userName} · ${plainDay(single.day)}`} />
              {editable(single) && (
                <div className="time-actions">
                  <button type="button" className="btn secondary" onClick={() => setSheet({ kind: "edit", expense: single })}>
                    {timeTexts.editButton}
                  </button>
                  <button type="button" className="btn danger" onClick={() => setSheet({ kind: "delete", expense: single })}>
                    {timeTexts.deleteButton}
                  </button>
                </div>
              )}
            </div>
            <KeyValueList
              rows={[
                [timeTexts.amount, formatMoney(single.amountCents)],
                [timeTexts.code, codeText(single.code)],
                [timeTexts.billable, single.billable ? timeTexts.yes : timeTexts.no],
                [timeTexts.status, expenseStatusLabels[single.status].label],
              ]}
            />
          </Inspector>
        ) : null
      }
    >
      <DataGrid
        rows={rows}
        getId={(x) => x.id}
        selection={selection}
        onSelection={setSelection}
        columns={columns}
        defaultSort={{ key: "date", dir: "desc" }}
        label={timeTexts.expenses}
        minWidth={760}
        loading={expenses.isPending}
        empty={filter.trim() ? timeTexts.noMatches : timeTexts.noExpenses}
        onOpen={(x) => editable(x) && setSheet({ kind: "edit", expense: x })}
        menu={(picked) => {
          const one = picked.length === 1 ? picked[0]! : null;
          if (!one || !editable(one)) return [];
          return [
            { label: timeTexts.edit, onSelect: () => setSheet({ kind: "edit", expense: one }) },
            { label: timeTexts.delete, danger: true, onSelect: () => setSheet({ kind: "delete", expense: one }) },
          ];
        }}
      />
      <div className="time-totals">
        <span className="muted">{timeTexts.billable}</span>
        <span className="time-num">{formatMoney(billable)}</span>
      </div>
      {sheet?.kind === "add" && <ExpenseSheet actions={actions} expense={null} close={() => setSheet(null)} />}
      {sheet?.kind === "edit" && <ExpenseSheet actions={actions} expense={sheet.expense} close={() => setSheet(null)} />}
      {sheet?.kind === "delete" && <DeleteExpenseSheet expense={sheet.expense} actions={actions} close={() => setSheet(null)} />}
    </TabFrame>
  );
}
