import { capabilities, workStatuses, type Capability } from "../enums";
import type { Badges, MatterDetail } from "../matters";
import { needsResolving } from "../person-identity";
import { sampleDeadlineFigures } from "./deadlines";
import { sampleDiscoveryGaps } from "./discovery";
import { sampleEvidence } from "./evidence-rows";
import { builtInMatters, sampleCaseMatterId, storedSampleMatters } from "./matter-list";
import { sampleAffidavits, samplePeople } from "./people";
import { sampleBadges } from "./review";
import { sampleTasks } from "./tasks";
import { sampleFirm } from "./user";

// The detail of a sample matter, with badges counted from the sample records
// when it is read, so each agrees with the section it stands beside. The
// launch window's case list needs only ./matter-list, which stays light.

export { builtInMatters, rememberSampleMatter, sampleCaseMatterId, sampleMatterList, storedSampleMatters } from "./matter-list";
export { sampleBadges } from "./review";

/** The read-only grants of a closed matter. */
export const closedMatterCapabilities: readonly Capability[] = [
  "matter.read",
  "evidence.download",
  "workproduct.read",
  "authority.read",
];

const zeroBadges: Badges = { evidence: 0, unresolved: 0, gaps: 0, affidavits: 0, review: 0, tasks: 0, deadlines: 0 };

/** People whose identity still needs resolving: the people list's "to resolve" figure. */
const toResolve = () => samplePeople.filter(needsResolving).length;

/** Every gap of the register, whatever its status: the rows the gaps section lists. */
const registerSize = (matterId: string) => workStatuses.reduce((n, status) => n + sampleDiscoveryGaps(matterId, status).total, 0);

/** The badges of the full sample case, as its records stand now. */
export function sampleCaseBadges(now: number = Date.now()): Badges {
  const deadlines = sampleDeadlineFigures(now);
  return {
    evidence: sampleEvidence.length,
    unresolved: toResolve(),
    gaps: registerSize(sampleCaseMatterId),
    affidavits: sampleAffidavits.filter((a) => a.status === "SUBMITTED").length,
    review: sampleBadges.review,
    tasks: sampleTasks.length,
    deadlines: deadlines.overdue + deadlines.thisWeek,
  };
}

/** The other built-in matters hold no records; each shows one open gap and one open task. */
const emptyMatterBadges: Badges = { ...zeroBadges, gaps: 1, tasks: 1 };

function badgesOf(id: string, stored: boolean): Badges {
  if (stored) return { ...zeroBadges };
  return id === sampleCaseMatterId ? sampleCaseBadges() : { ...emptyMatterBadges };
}

/**
 * The detail of a matter: a stored one, else a built-in one, else the first
 * built-in matter (so an unknown id still opens a case window).
 */
export function sampleMatterDetail(matterId: string): MatterDetail {
  const stored = storedSampleMatters().find((m) => m.id === matterId);
  const summary = stored ?? builtInMatters.find((m) => m.id === matterId) ?? builtInMatters[0]!;
  const full = !stored && summary.id === sampleCaseMatterId;
  const closed = summary.closedAt !== null;
  return {
    ...summary,
    description: full
      ? "Supplier's claim for unpaid invoices on a three-year supply agreement, and the buyer's counterclaim that the delivered goods were out of tolerance."
      : null,
    filedAt: full ? "2024-06-14T00:00:00Z" : null,
    judge: full ? "Hon. (assigned judge)" : null,
    ...(full
      ? {
          division: "Commercial Division",
          counsel: [
            { name: "Dana Whitlock", firm: sampleFirm.name, role: "Lead counsel", party: "Plaintiff" },
            { name: "Marcus Oyelaran", firm: "Pryce Holloway LLP", role: "Counsel", party: "Defendant" },
          ],
        }
      : {}),
    capabilities: closed ? [...closedMatterCapabilities] : [...capabilities],
    standing: { firm: "ok", readOnlyUntil: null, suspended: false, closed, moduleHeld: true },
    badges: badgesOf(summary.id, stored !== undefined),
  };
}
