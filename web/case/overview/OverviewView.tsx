import { useQuery } from "@tanstack/react-query";
import type { MatterDetail } from "../../api/matters";
import type { ListViewProps, ViewContext } from "../../shell/frame/viewContext";
import { matterQueries } from "../../shell/queries";
import { ActivityPanel } from "./ActivityPanel";
import { CounselPanel } from "./CounselPanel";
import { CountsPanel } from "./CountsPanel";
import { DraftingPanel } from "./DraftingPanel";
import { DeadlinesPanel, TasksPanel } from "./DuePanels";
import { GapsPanel } from "./GapsPanel";
import { Header } from "./Header";
import type { DashboardView } from "./model";
import { overviewQueries } from "./queries";
import { RecordPanel } from "./RecordPanel";
import { Strip } from "./Strip";
import { overviewTexts as t } from "./texts";

// The overview section, the first page of a case window: the matter's header
// and the dashboard of how complete the record is, what is due and what
// waits for counsel. Nothing is edited here.

export function OverviewView({ ctx }: ListViewProps) {
  const matter = useQuery(matterQueries.detail(ctx.matterId));
  return matter.data ? <Overview matter={matter.data} ctx={ctx} /> : null;
}

/** The page once the matter is known; the dashboard's reads depend on its practice area, capabilities and badges. */
function Overview({ matter, ctx }: { matter: MatterDetail; ctx: ViewContext }) {
  const dashboard = useQuery(overviewQueries.dashboard(matter));
  return (
    <div className="ov">
      <Header matter={matter} dashboard={dashboard.data} />
      {dashboard.data ? <Dashboard d={dashboard.data} ctx={ctx} /> : <div className="ov-loading">{t.loading}</div>}
    </div>
  );
}

function Dashboard({ d, ctx }: { d: DashboardView; ctx: ViewContext }) {
  const drafting = d.drafting !== null && (ctx.can("composer.read") || ctx.can("composer.review"));
  return (
    <>
      <Strip d={d} ctx={ctx} />
      <div className="ov-grid">
        <div className="ov-col">
          {d.counts && <CountsPanel counts={d.counts} ctx={ctx} />}
          {d.readiness && d.readiness.metrics.length > 0 && <RecordPanel metrics={d.readiness.metrics} ctx={ctx} />}
          <ActivityPanel activity={d.activity} ctx={ctx} />
        </div>
        <div className="ov-col">
          <DeadlinesPanel deadlines={d.deadlines} today={d.today} partial={d.partial} ctx={ctx} />
          <TasksPanel tasks={d.tasks} partial={d.partial} ctx={ctx} />
          {d.gaps && <GapsPanel gaps={d.gaps} ctx={ctx} />}
          <CounselPanel d={d} ctx={ctx} />
          {drafting && <DraftingPanel drafting={d.drafting ?? []} ctx={ctx} />}
        </div>
      </div>
    </>
  );
}
