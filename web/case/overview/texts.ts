import type { ReadinessMetricKey, Severity } from "../../api/enums";
import type { SectionId } from "../../shell/frame/sections";

// Every text of the overview page.

export const overviewTexts = {
  loading: "Loading…",
  facts: {
    client: "Client",
    court: "Court",
    caseNo: "Case no.",
    judge: "Judge",
    filed: "Filed",
    jury: "Jury",
    lead: "Lead",
  },
  filed: (date: string, day: number) => `${date} · day ${day}`,
  juryDemanded: "Demanded",
  juryNotDemanded: "Not demanded",
  closed: (date: string) => `Closed ${date}`,
  partial: "Partial",
  partialTip: "The server doesn't serve the case dashboard yet. Built from the other reads; some figures are missing.",
  readIn: "Read In a Pleading",

  strip: {
    ring: "Record completeness",
    ringTip: "How much of the work is done, across the categories below. Not a measure of how strong the case is.",
    elements: "Elements",
    elementsTip: "Elements counsel has recorded as supported, of all pleaded.",
    contradicted: (n: number) => `${n} contradicted`,
    supported: "supported",
    facts: "Facts",
    factsTip: "Facts with documents: facts linked to at least one supporting or corroborating document. Allegations don't count.",
    without: (n: number) => `${n} without`,
    gaps: "Gaps",
    highPlus: (n: number) => `${n} high+`,
    deadlines: "Deadlines",
    open: (n: number) => `${n} open`,
    overdue: (n: number) => `${n} overdue`,
    thisWeek: (n: number) => `${n} this week`,
    tasks: "Tasks",
    done: (n: number) => `${n} done`,
    counsel: "For counsel",
    counselTip: "Flags, privilege calls, unconfirmed testimony drafts and AI suggestions.",
    aiReview: (n: number) => `${n} AI review`,
    damages: "Damages",
    documented: (amount: string) => `${amount} documented`,
    damagesTip: "Sum of the recorded items. Documented: items with evidence and a visible calculation.",
  },

  counts: {
    title: "Counts",
    tip: "Element status as counsel recorded it. Completeness, not strength.",
    columns: ["Count", "Elements", "Supported", "Facts", "Evidence", "Witnesses", "Missing"] as const,
    missingTip: "Open gaps for missing evidence or an unsupported allegation",
    rowTitle: (numeral: string, title: string) => `Count ${numeral} · ${title}`,
    count: (numeral: string) => `Count ${numeral}`,
    supportedOf: (supported: number, elements: number) => `${supported} of ${elements}`,
    unconfirmedTip: (n: number) => `${n} AI-drafted expected testimony: needs review`,
    none: "No counts",
  },

  record: { title: "Where the record stands", tip: "Completeness, category by category.", of: (n: number, d: number) => `${n} of ${d}` },

  activity: {
    title: "Recent activity",
    tip: "From the audit log.",
    inDays: (total: number, days: number) => `${total} in ${days} days`,
    none: "Nothing recorded",
    auditTitle: "Audit Log",
  },

  deadlines: { title: "Deadlines", unconfirmed: "Needs confirming", overdue: "Overdue", none: "None open" },
  tasks: { title: "Open tasks", toward: (deadline: string) => `Toward: ${deadline}`, none: "Nothing open" },
  gaps: { title: "Gaps", ai: "AI", aiTip: "Raised by AI", none: "No open gaps" },
  waiting: {
    title: "Waiting on counsel",
    tip: "Determinations only an attorney can make.",
    flags: "Open flags",
    privilege: "Privilege calls",
    testimony: "Unconfirmed testimony drafts",
    suggestions: "AI suggestions",
    needsReview: (n: number) => `${n} needs review`,
  },
  drafting: { title: "Drafting", inReview: "In review", none: "Nothing drafted" },
} as const;

export const severityLabels: Readonly<Record<Severity, string>> = { CRITICAL: "Critical", HIGH: "High", MEDIUM: "Medium", LOW: "Low" };

/** The bar's statuses in their order, with their labels. */
export const barStatusLabels = [
  ["SUPPORTED", "Supported"],
  ["PARTIALLY_SUPPORTED", "Partly supported"],
  ["ATTORNEY_REVIEW", "Attorney review"],
  ["EVIDENCE_NEEDED", "Evidence needed"],
  ["CONTRADICTED", "Contradicted"],
] as const;

/** The section a readiness metric's row opens. */
export const metricSections: Readonly<Record<ReadinessMetricKey, SectionId>> = {
  evidence: "facts",
  witnesses: "witnesses",
  disclosure: "disclosures",
  damages: "damages",
  referenced: "pleadings",
  authentication: "evidence",
};
