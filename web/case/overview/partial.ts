import type { Gap, CountList, FactPage } from "../../api/claims";
import type { ItemList } from "../../api/common";
import { bandOf, emptyActivity, meanRatio, moneyByCurrency, ratioOf, utcDay, type Activity } from "../../api/dashboard-figures";
import type { MatterDetail } from "../../api/matters";
import type { DamageMoneyList, SuggestionWaitingPage } from "../../api/overview";
import type { CountHealthView, DashboardView } from "./model";
import { fillSeverities, fillStatuses } from "./normalise";

// The dashboard built from other reads when the service serves none. Each
// read that failed is null here, and its figures fall back to the matter's
// badges, zeros and empty lists.

export interface PartialReads {
  counts: CountList | null;
  gaps: ItemList<Gap> | null;
  facts: FactPage | null;
  unsupportedFacts: FactPage | null;
  suggestions: SuggestionWaitingPage | null;
  damages: DamageMoneyList | null;
  activity: Activity | null;
}

export const noPartialReads: PartialReads = {
  counts: null,
  gaps: null,
  facts: null,
  unsupportedFacts: null,
  suggestions: null,
  damages: null,
  activity: null,
};

const countHealth = (c: CountList["items"][number]): CountHealthView => ({
  id: c.id,
  number: c.number,
  title: c.title,
  elementCount: c.elementCount,
  elementsSupported: c.elementsSupported,
  statuses: fillStatuses(c.statuses),
  band: c.band,
  factCount: c.factCount,
  evidenceCount: c.evidenceViaFacts,
  witnessCount: c.witnessesViaFacts,
  missingEvidence: c.openGaps,
  unconfirmedTestimony: 0,
});

function readinessOf(counts: CountHealthView[], facts: FactPage | null, unsupported: FactPage | null): DashboardView["readiness"] {
  const elements = {
    supported: counts.reduce((n, c) => n + c.elementsSupported, 0),
    contradicted: counts.reduce((n, c) => n + c.statuses.CONTRADICTED, 0),
    total: counts.reduce((n, c) => n + c.elementCount, 0),
  };
  const factTotal = facts?.total ?? null;
  const factsSupported = factTotal !== null && unsupported ? factTotal - unsupported.total : null;
  const ratio = meanRatio([
    ratioOf(elements.supported, elements.total),
    factTotal !== null && factsSupported !== null ? ratioOf(factsSupported, factTotal) : null,
  ]);
  return { ratio, band: bandOf(ratio), elements, facts: { supported: factsSupported ?? 0, total: factTotal ?? 0 }, metrics: [] };
}

/** A damages item is documented when it has evidence and a calculation with at least one input. */
const documented = (d: DamageMoneyList["items"][number]) => d.evidence.length > 0 && d.inputs.length > 0;

export function buildPartial(matter: MatterDetail, reads: PartialReads, now: number): DashboardView {
  const litigation = matter.practiceArea === "LITIGATION";
  const { badges } = matter;
  const counts = litigation && reads.counts ? reads.counts.items.map(countHealth) : null;
  const gapItems = reads.gaps?.items ?? [];
  const bySeverity = fillSeverities();
  for (const g of gapItems) bySeverity[g.severity] += 1;
  return {
    matterId: matter.id,
    practiceArea: matter.practiceArea,
    today: utcDay(now),
    client: null,
    lead: null,
    juryDemand: null,
    readiness: counts ? readinessOf(counts, reads.facts, reads.unsupportedFacts) : null,
    counts,
    gaps: litigation
      ? {
          open: reads.gaps?.total ?? badges.gaps,
          bySeverity,
          top: gapItems.slice(0, 5).map((g) => ({ id: g.id, title: g.title, severity: g.severity, countNumber: g.countNumber, aiGenerated: g.aiGenerated })),
        }
      : null,
    money: reads.damages
      ? moneyByCurrency(reads.damages.items.map((d) => ({ amountClaimed: d.amountClaimed, currency: d.currency, documented: documented(d) })))
      : null,
    deadlines: { open: badges.deadlines, overdue: 0, thisWeek: 0, next: null, upcoming: [] },
    tasks: { open: badges.tasks, done: 0, next: [] },
    waiting: { total: badges.review, flags: 0, privilege: 0, testimony: 0, suggestions: badges.review },
    review: { pending: reads.suggestions?.total ?? badges.review, oldest: reads.suggestions?.items.map((s) => ({ ...s })) ?? [] },
    evidence: badges.evidence,
    people: 0,
    drafting: null,
    activity: reads.activity ?? emptyActivity(),
    partial: true,
  };
}
