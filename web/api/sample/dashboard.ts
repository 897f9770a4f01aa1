import { activityDays, auditActivity, bandOf, dayMs, emptyActivity, meanRatio, moneyByCurrency, ratioOf, utcDay } from "../dashboard-figures";
import { elementStatuses, severities, type ElementStatus, type LinkRelation, type Severity } from "../enums";
import type { CountHealth, Dashboard, ReadinessMetric, TaskDue, TopGap } from "../overview";
import { sampleAuditLog } from "./audit";
import { sampleDrafting } from "./composer-heads";
import { sampleDamages, type SampleDamage } from "./chronology";
import { hasSampleClaims, sampleClaims, sampleCountDetail, sampleCountList } from "./claims";
import { sampleDeadlineFigures } from "./deadlines";
import { sampleEvidenceList } from "./evidence";
import { sampleDiscoveryGaps } from "./discovery";
import { sampleMatterDetail } from "./matters";
import { samplePeople, sampleWitnesses } from "./people";
import { sampleBadges, sampleSuggestions } from "./review";
import { sampleTasks, sampleTasksDone } from "./tasks";

// The overview of a sample matter, computed from the sample records at the
// time it is read, so every figure agrees with the section that shows it.
// A matter without the full sample case gets an empty dashboard.

const backing: ReadonlySet<LinkRelation> = new Set(["SUPPORTS", "CORROBORATES"]);
const isOpenWork = (status: string) => status === "OPEN" || status === "IN_PROGRESS";
/** Gap kinds that say evidence is missing. */
const missingEvidenceKinds: ReadonlySet<string> = new Set(["MISSING_EVIDENCE", "UNSUPPORTED_ALLEGATION"]);
const severityRank = (s: Severity) => severities.length - 1 - severities.indexOf(s);

const zeroStatuses = (): Record<ElementStatus, number> => Object.fromEntries(elementStatuses.map((s) => [s, 0])) as Record<ElementStatus, number>;
const zeroSeverities = (): Record<Severity, number> => Object.fromEntries(severities.map((s) => [s, 0])) as Record<Severity, number>;

const metric = (key: ReadinessMetric["key"], label: string, numerator: number, denominator: number): ReadinessMetric => ({
  key,
  label,
  ratio: ratioOf(numerator, denominator),
  numerator,
  denominator,
});

/** A damages item with evidence and at least one input is documented (its calculation can be seen). */
export const damageDocumented = (d: SampleDamage): boolean => d.evidence.length > 0 && d.inputs.length > 0;

function emptyDashboard(matterId: string, now: number): Dashboard {
  const { practiceArea } = sampleMatterDetail(matterId);
  const litigation = practiceArea === "LITIGATION";
  return {
    matterId,
    practiceArea,
    today: utcDay(now),
    client: null,
    lead: null,
    juryDemand: null,
    readiness: litigation
      ? { ratio: null, band: "empty", elements: { supported: 0, contradicted: 0, total: 0 }, facts: { supported: 0, total: 0 }, metrics: [] }
      : null,
    counts: litigation ? [] : null,
    gaps: litigation ? { open: 0, bySeverity: zeroSeverities(), top: [] } : null,
    money: null,
    deadlines: { open: 0, overdue: 0, thisWeek: 0, next: null, upcoming: [] },
    tasks: { open: 0, done: 0, next: [] },
    waiting: { total: 0, flags: 0, privilege: 0, testimony: 0, suggestions: 0 },
    review: { pending: 0, oldest: [] },
    evidence: 0,
    people: 0,
    drafting: null,
    activity: emptyActivity(),
  };
}

const unconfirmedOf = (witnessId: string) =>
  sampleWitnesses.find((w) => w.id === witnessId)?.expected.filter((x) => x.status === "AI_DRAFT_UNCONFIRMED").length ?? 0;

function readinessOf(matterId: string) {
  const { facts, elements } = sampleClaims();
  const evidence = sampleEvidenceList(matterId).items;
  const withDocument = facts.filter((f) => f.ev.some(([, relation]) => backing.has(relation))).length;
  const withWitness = facts.filter((f) => f.w.some(([, , relation = "SUPPORTS"]) => backing.has(relation))).length;
  const disclosable = sampleWitnesses.filter((w) => w.disclosureStatus !== "EXCLUDED");
  const disclosed = disclosable.filter(
    (w) => w.attorneyApproved && w.disclosureStatus !== "NOT_EVALUATED" && (w.email !== null || w.phone !== null) && w.address !== null,
  ).length;
  const damagesDocumented = sampleDamages.filter((d) => d.evidence.length > 0 && d.inputs.length > 0 && d.inputs.every((i) => i.evidence !== null)).length;
  const cited = new Set(facts.flatMap((f) => f.ev.map(([code]) => code.toLowerCase())));
  const authenticated = evidence.filter((e) => cited.has(e.id) && e.productionStatus === "PRODUCED").length;
  const metrics = [
    metric("evidence", "Evidence completeness", withDocument, facts.length),
    metric("witnesses", "Witness completeness", withWitness, facts.length),
    metric("disclosure", "Initial disclosure completeness", disclosed, disclosable.length),
    metric("damages", "Damages documentation", damagesDocumented, sampleDamages.length),
    metric("authentication", "Evidence authentication readiness", authenticated, evidence.length),
  ];
  const ratio = meanRatio(metrics.filter((m) => m.denominator > 0).map((m) => m.ratio));
  return {
    ratio,
    band: bandOf(ratio),
    elements: {
      supported: elements.filter((e) => e.status === "SUPPORTED").length,
      contradicted: elements.filter((e) => e.status === "CONTRADICTED").length,
      total: elements.length,
    },
    facts: { supported: withDocument, total: facts.length },
    metrics,
  };
}

function countsOf(matterId: string): CountHealth[] {
  const { gaps } = sampleClaims();
  return sampleCountList(matterId).items.map((c) => {
    const statuses = { ...zeroStatuses(), ...c.statuses };
    const band =
      c.elementCount === 0 ? "empty" : statuses.CONTRADICTED > 0 ? "red" : bandOf(ratioOf(c.elementsSupported, c.elementCount));
    const witnesses = sampleCountDetail(matterId, c.number)?.witnesses ?? [];
    return {
      id: c.id,
      number: c.number,
      title: c.title,
      elementCount: c.elementCount,
      elementsSupported: c.elementsSupported,
      statuses,
      band,
      factCount: c.factCount,
      evidenceCount: c.evidenceCount,
      witnessCount: c.witnessCount,
      missingEvidence: gaps.filter((g) => g.countNumber === c.number && isOpenWork(g.status) && missingEvidenceKinds.has(g.kind)).length,
      unconfirmedTestimony: witnesses.reduce((n, w) => n + unconfirmedOf(w.id), 0),
    };
  });
}

/** The open and in-progress gaps of the register the gaps section shows. */
function gapsOf(matterId: string) {
  const open = sampleDiscoveryGaps(matterId).items;
  const bySeverity = zeroSeverities();
  for (const g of open) bySeverity[g.severity] += 1;
  const top = [...open]
    .sort((a, b) => severityRank(a.severity) - severityRank(b.severity) || a.createdAt.localeCompare(b.createdAt))
    .slice(0, 5)
    .map((g): TopGap => ({ id: g.id, title: g.title, severity: g.severity, countNumber: g.countNumber, aiGenerated: g.aiGenerated }));
  return { open: open.length, bySeverity, top };
}

function tasksOf(now: number) {
  const today = Date.parse(`${utcDay(now)}T00:00:00Z`);
  const next = sampleTasks.map(
    (t): TaskDue => ({
      id: t.id,
      title: t.title,
      assignee: t.assignee,
      dueAt: t.dueIn === null ? null : utcDay(today + t.dueIn * dayMs),
      deadline: t.deadline,
      about: t.about,
    }),
  );
  return { open: sampleTasks.length, done: sampleTasksDone, next };
}

/** The audit log moved in time so that its newest entry lies two hours before now. */
function activityOf(now: number) {
  const newest = sampleAuditLog[0];
  if (!newest) return emptyActivity();
  const shift = now - 2 * 3_600_000 - Date.parse(newest.at);
  const moved = sampleAuditLog.map((e) => ({ ...e, at: new Date(Date.parse(e.at) + shift).toISOString() }));
  return auditActivity(moved, now, activityDays);
}

export function sampleDashboard(matterId: string, now: number = Date.now()): Dashboard {
  if (!hasSampleClaims(matterId)) return emptyDashboard(matterId, now);
  const detail = sampleMatterDetail(matterId);
  const evidence = sampleEvidenceList(matterId).items;
  const { issues } = sampleClaims();
  const flags = issues.filter((i) => isOpenWork(i.status)).length;
  const privilege = evidence.filter((e) => e.privilege === "ATTORNEY_REVIEW_REQUIRED").length;
  const testimony = sampleWitnesses.reduce((n, w) => n + unconfirmedOf(w.id), 0);
  const suggestions = sampleBadges.review;
  const oldest = sampleSuggestions
    .filter((s) => s.status === "PENDING" && s.heldAt === null)
    .sort((a, b) => a.createdAt.localeCompare(b.createdAt))
    .slice(0, 4)
    .map((s) => ({ id: s.id, agent: s.agent, kind: s.kind, title: s.title, createdAt: s.createdAt }));
  const money = moneyByCurrency(sampleDamages.map((d) => ({ amountClaimed: d.amountClaimed, currency: d.currency, documented: damageDocumented(d) })))[0]!;
  return {
    matterId,
    practiceArea: detail.practiceArea,
    today: utcDay(now),
    client: samplePeople.find((p) => p.category === "PARTY" && p.partyRole === "PLAINTIFF")?.fullName ?? null,
    lead: detail.counsel?.find((c) => c.role === "Lead counsel")?.name ?? null,
    juryDemand: true,
    readiness: readinessOf(matterId),
    counts: countsOf(matterId),
    gaps: gapsOf(matterId),
    money,
    deadlines: sampleDeadlineFigures(now),
    tasks: tasksOf(now),
    waiting: { total: flags + privilege + testimony + suggestions, flags, privilege, testimony, suggestions },
    review: { pending: sampleBadges.review, oldest },
    evidence: evidence.length,
    people: samplePeople.length,
    drafting: sampleDrafting(matterId),
    activity: activityOf(now),
  };
}
