import { readStorage, writeStorage } from "../local-storage";
import type { MatterSummary } from "../matters";
import { storageKeys } from "../storage-keys";
import { sampleFirm } from "./user";

// The four built-in sample matters and the ones created in sample mode (kept
// in "hv.sample.opened"): all the launch window's case list needs, without
// the records of the sample case.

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
