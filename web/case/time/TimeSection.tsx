import { useState } from "react";
import { addDays, today } from "../../api/days";
import type { ListViewProps } from "../../shell/frame/viewContext";
import { SubTabs } from "../../shell/kit/bars";
import { DayTab } from "./day/DayTab";
import { useTimer } from "./day/useTimer";
import { ExpensesTab } from "./expenses/ExpensesTab";
import { RatesTab } from "./rates/RatesTab";
import { ReportTab } from "./report/ReportTab";
import { timeTexts } from "./shared/texts";
import { useTimeSection } from "./shared/useTimeSection";

// The time section: the Day tab, and the Expenses, Report and Rates tabs,
// which share one range of days (the last seven days at first).

const tabs = [
  { key: "day", label: timeTexts.tabs.day },
  { key: "expenses", label: timeTexts.tabs.expenses },
  { key: "report", label: timeTexts.tabs.report },
  { key: "rates", label: timeTexts.tabs.rates },
] as const;

type TabKey = (typeof tabs)[number]["key"];

export function TimeSection({ ctx }: ListViewProps) {
  useTimer(ctx.matterId);
  const data = useTimeSection(ctx);
  const [tab, setTab] = useState<TabKey>("day");
  const [day, setDay] = useState(today);
  const [range, setRangeState] = useState(() => ({ from: addDays(today(), -6), to: today() }));
  const setRange = (from: string, to: string) => setRangeState({ from, to });
  return (
    <div className="time-section">
      <SubTabs tabs={tabs} active={tab} change={(key) => setTab(key as TabKey)} />
      {tab === "day" && <DayTab ctx={ctx} data={data} day={day} setDay={setDay} />}
      {tab === "expenses" && <ExpensesTab ctx={ctx} data={data} range={range} setRange={setRange} />}
      {tab === "report" && <ReportTab ctx={ctx} data={data} range={range} setRange={setRange} />}
      {tab === "rates" && <RatesTab ctx={ctx} data={data} />}
    </div>
  );
}
