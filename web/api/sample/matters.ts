import { capabilities, type Capability } from "../enums";
import type { Badges, MatterDetail, MatterSummary } from "../matters";
import { readStorage, writeStorage } from "../../shell/storage";
import { storageKeys } from "../../shell/storageKeys";
import { sampleEvidence } from "./evidence-rows";
import { sampleFirm } from "./user";

// The four built-in sample matters, the ones created in sample mode (kept in
// "hv.sample.opened"), and the matter detail built from them.

/** The matter that carries the full sample case. */
export const sampleCaseMatterId = "meridian";

const firm = { id: sampleFirm.id, name: sampleFirm.name };

export const builtInMatters: readonly MatterSummary[] = [
  {
    id: sampleCaseMatterId,
    name: "Meridian Supply v. Castellan Foods",
    caption: "Meridian Industrial Supply, Inc. v. Castellan Foods, LLC",
    court: "Superior Court of Alder County",
    caseNumber: "24-CV-01873",
    practiceArea: "LITIGATION",
    role: "LEAD_ATTORNEY",
    closedAt: null,
    firm,
  },
  {
    id: "larkspur",
    name: "Larkspur Dental Group",
    caption: "Larkspur Dental Group, P.C. v. Brightline Billing Co.",
    court: "District Court for the Eastern District of Wenlow",
    caseNumber: "2:25-cv-00412",
    practiceArea: "LITIGATION",
    role: "ATTORNEY",
    closedAt: null,
    firm,
  },
  {
    id: "ashdown",
    name: "Estate of Ruth Ashdown",
    caption: "In re the Estate of Ruth M. Ashdown",
    court: "Probate Court of Alder County",
    caseNumber: "PR-2025-0088",
    practiceArea: "LITIGATION",
    role: "ATTORNEY",
    closedAt: null,
    firm,
  },
  {
    id: "kestrel",
    name: "Kestrel Logistics Asset Purchase",
    caption: "Kestrel Logistics, Inc. asset purchase",
    court: null,
    caseNumber: null,
    practiceArea: "COMMERCIAL_CONTRACTS",
    role: "LEAD_ATTORNEY",
    closedAt: "2024-11-29T17:00:00Z",
    firm,
  },
];

/** The read-only grants of a closed matter. */
export const closedMatterCapabilities: readonly Capability[] = [
  "matter.read",
  "evidence.download",
  "workproduct.read",
  "authority.read",
];

/** Pending sample suggestions; the review queue recounts it. */
export const sampleBadges = { review: 6 };

const isSummary = (value: unknown): value is MatterSummary =>
  typeof value === "object" &&
  value !== null &&
  typeof (value as { id?: unknown }).id === "string" &&
  typeof (value as { name?: unknown }).name === "string";

/** The matters created in sample mode on this computer; unreadable storage counts as none. */
export function storedSampleMatters(): MatterSummary[] {
  const raw = readStorage(storageKeys.sampleOpened);
  if (raw === null) return [];
  try {
    const parsed: unknown = JSON.parse(raw);
    return Array.isArray(parsed) ? parsed.filter(isSummary) : [];
  } catch {
    return [];
  }
}

/** Keeps a matter created in sample mode, in place of any earlier one with its id. */
export function rememberSampleMatter(matter: MatterSummary): void {
  const kept = storedSampleMatters().filter((m) => m.id !== matter.id);
  writeStorage(storageKeys.sampleOpened, JSON.stringify([...kept, matter]));
}

export function sampleMatterList(): MatterSummary[] {
  return [...builtInMatters, ...storedSampleMatters()];
}

const zeroBadges: Badges = { evidence: 0, unresolved: 0, gaps: 0, affidavits: 0, review: 0, tasks: 0, deadlines: 0 };

function badgesOf(id: string, stored: boolean): Badges {
  if (stored) return { ...zeroBadges };
  if (id === sampleCaseMatterId) {
    return {
      evidence: sampleEvidence.length,
      unresolved: 2,
      gaps: 9,
      affidavits: 1,
      review: sampleBadges.review,
      tasks: 4,
      deadlines: 2,
    };
  }
  return { ...zeroBadges, gaps: 1, tasks: 1 };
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
