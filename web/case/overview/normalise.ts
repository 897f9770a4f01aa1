import { isReadAction, recentActivityLimit, type Activity } from "../../api/dashboard-figures";
import { elementStatuses, severities, type ElementStatus, type Severity } from "../../api/enums";
import type { Dashboard } from "../../api/overview";
import { keptLink, type DashboardView } from "./model";

// The service's dashboard as the page uses it: every listed member copied,
// missing status and severity counts as 0, links of unknown kinds dropped,
// and reading actions left out of the activity.

const filled = <K extends string>(keys: readonly K[], given: Partial<Record<K, number>> | undefined): Record<K, number> =>
  Object.fromEntries(keys.map((k) => [k, given?.[k] ?? 0])) as Record<K, number>;

export const fillStatuses = (given?: Partial<Record<ElementStatus, number>>) => filled(elementStatuses, given);
export const fillSeverities = (given?: Partial<Record<Severity, number>>) => filled(severities, given);

export interface Normalised {
  view: DashboardView;
  /** True when the service's recent activity held reading actions, which were left out. */
  droppedReads: boolean;
}

export function normaliseDashboard(d: Dashboard): Normalised {
  const recent = d.activity.recent.filter((a) => !isReadAction(a.action));
  const view: DashboardView = {
    matterId: d.matterId,
    practiceArea: d.practiceArea,
    today: d.today,
    client: d.client ?? null,
    lead: d.lead ?? null,
    juryDemand: d.juryDemand ?? null,
    readiness: d.readiness
      ? { ...d.readiness, elements: { ...d.readiness.elements }, facts: { ...d.readiness.facts }, metrics: d.readiness.metrics.map((m) => ({ ...m })) }
      : null,
    counts: d.counts ? d.counts.map((c) => ({ ...c, statuses: fillStatuses(c.statuses) })) : null,
    gaps: d.gaps ? { open: d.gaps.open, bySeverity: fillSeverities(d.gaps.bySeverity), top: d.gaps.top.map((g) => ({ ...g })) } : null,
    money: d.money ? [{ ...d.money }] : null,
    deadlines: {
      ...d.deadlines,
      next: d.deadlines.next ? { ...d.deadlines.next, about: keptLink(d.deadlines.next.about) } : null,
      upcoming: d.deadlines.upcoming.map((x) => ({ ...x, about: keptLink(x.about) })),
    },
    tasks: { ...d.tasks, next: d.tasks.next.map((t) => ({ ...t, about: keptLink(t.about) })) },
    waiting: { ...d.waiting },
    review: { pending: d.review.pending, oldest: d.review.oldest.map((r) => ({ ...r })) },
    evidence: d.evidence,
    people: d.people,
    drafting: d.drafting ? d.drafting.map((x) => ({ ...x })) : null,
    activity: { days: [...d.activity.days], total: d.activity.total, recent: recent.map((a) => ({ ...a, link: keptLink(a.link) })) },
    partial: false,
  };
  return { view, droppedReads: recent.length < d.activity.recent.length };
}

/**
 * The service's activity topped up from the audit log: the audit's days and
 * total, and as recent the service's items followed by the audit's that it
 * lacks, newest first, at most seven.
 */
export function mergeActivity(service: Activity, audit: Activity): Activity {
  const known = new Set(service.recent.map((a) => a.id));
  const recent = [...service.recent, ...audit.recent.filter((a) => !known.has(a.id))]
    .sort((a, b) => Date.parse(b.at) - Date.parse(a.at))
    .slice(0, recentActivityLimit);
  return { days: [...audit.days], total: audit.total, recent };
}
