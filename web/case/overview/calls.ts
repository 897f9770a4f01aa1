import type { CountList, FactPage, Gap } from "../../api/claims";
import type { ItemList } from "../../api/common";
import { activityDays, activityWindowStart, auditActivity, utcDay, type Activity } from "../../api/dashboard-figures";
import type { MatterDetail } from "../../api/matters";
import type { Dashboard, DamageMoneyList, SuggestionWaitingPage } from "../../api/overview";
import type { AuditPage } from "../../api/reports";
import { isApiError } from "../../shell/errors";
import { apiGet, matterPath } from "../../shell/request";
import type { DashboardView } from "./model";
import { mergeActivity, normaliseDashboard } from "./normalise";
import { buildPartial, type PartialReads } from "./partial";

// The overview's reads: the service's dashboard, and when it has none the
// reads the page builds a partial one from. The sample backend always
// answers the dashboard, so the other reads are made against the live
// service only; in sample mode they count as not answered.

/** The message written to the console when the dashboard read fails in an unexpected way. */
export const dashboardFailedWarning = "dashboard read failed; built from other reads";

const liveOnly = () => null;

const settled = async <T>(read: () => Promise<T>): Promise<T | null> => {
  try {
    return await read();
  } catch {
    return null;
  }
};

/** The activity of `days` days from the audit log; null when it cannot be read. */
export function readAuditActivity(matterId: string, days: number, now: number): Promise<Activity | null> {
  const from = utcDay(activityWindowStart(now, days));
  return settled(async () => auditActivity((await apiGet<AuditPage>(matterPath(matterId, `/audit?limit=200&from=${from}`), liveOnly)).items, now, days));
}

function readPartial(matter: MatterDetail, can: (capability: string) => boolean, now: number): Promise<PartialReads> {
  const m = matter.id;
  const litigation = matter.practiceArea === "LITIGATION";
  const read = <T>(when: boolean, suffix: string): Promise<T | null> =>
    when ? settled(() => apiGet<T>(matterPath(m, suffix), liveOnly)) : Promise.resolve(null);
  return Promise.all([
    read<CountList>(litigation, "/counts"),
    read<ItemList<Gap>>(litigation, "/gaps"),
    read<FactPage>(litigation, "/facts?limit=1"),
    read<FactPage>(litigation, "/facts?limit=1&unsupported=1"),
    read<SuggestionWaitingPage>(can("ai.query"), "/suggestions?status=PENDING&limit=4"),
    read<DamageMoneyList>(litigation, "/damages"),
    can("audit.read") ? readAuditActivity(m, activityDays, now) : Promise.resolve(null),
  ]).then(([counts, gaps, facts, unsupportedFacts, suggestions, damages, activity]) => ({
    counts,
    gaps,
    facts,
    unsupportedFacts,
    suggestions,
    damages,
    activity,
  }));
}

const routeMissing = (error: unknown) => isApiError(error) && (error.status === 404 || error.status === 405);

/** The dashboard of a matter: the service's, normalised, or the partial one built from other reads. */
export async function readDashboard(matter: MatterDetail, now: () => number = Date.now): Promise<DashboardView> {
  const can = (capability: string) => matter.capabilities.includes(capability);
  let answer: Dashboard;
  try {
    answer = await apiGet<Dashboard>(matterPath(matter.id, "/dashboard"), () =>
      import("../../api/sample/dashboard").then((s) => s.sampleDashboard(matter.id, now())),
    );
  } catch (error) {
    if (!routeMissing(error)) console.warn(dashboardFailedWarning);
    const at = now();
    return buildPartial(matter, await readPartial(matter, can, at), at);
  }
  const { view, droppedReads } = normaliseDashboard(answer);
  if (!droppedReads || !can("audit.read")) return view;
  const audit = await readAuditActivity(matter.id, view.activity.days.length, now());
  return audit ? { ...view, activity: mergeActivity(view.activity, audit) } : view;
}
