import type { ContradictionStatus, IssueKind, Severity, SourceKind, WorkStatus } from "../enums";

// The issues and contradictions of the full sample case. The texts are
// fictitious.

export interface SampleIssue {
  id: string;
  /** "ISS-" and two digits */
  code: string;
  kind: IssueKind;
  entityType: string;
  entityId: string | null;
  entityLabel: string | null;
  countNumber: number | null;
  title: string;
  severity: Severity;
  status: WorkStatus;
  raisedBy: string;
  createdAt: string;
  note: string;
  resolution: string | null;
  resolvedBy: string | null;
  resolvedAt: string | null;
}

export interface SampleSource {
  kind: SourceKind;
  id: string;
  label: string;
  page?: number;
  detail: string | null;
}

export interface SampleContradiction {
  id: string;
  /** "C-" and a number */
  code: string;
  statementA: string;
  sourcesA: SampleSource[];
  statementB: string;
  sourcesB: SampleSource[];
  whyConflict: string;
  innocentExplanation: string | null;
  severity: Severity;
  status: ContradictionStatus;
  people: { id: string; name: string }[];
  createdAt: string;
  attorneyNote: string | null;
  resolvedBy: string | null;
  resolvedAt: string | null;
  foundByAgent: boolean;
  facts: { id: string; number: number }[];
}

const counsel = "Dana Whitlock";
const associate = "Jonah Pryor";

export const sampleIssueRecords = (): SampleIssue[] => [
  {
    id: "iss-1",
    code: "ISS-01",
    kind: "POSSIBLE_PLEADING_ISSUE",
    entityType: "PLEADING_PARAGRAPH",
    entityId: "complaint-41",
    entityLabel: "Complaint ¶ 41",
    countNumber: 2,
    title: "Paragraph 41 pleads assent, but Iverson's June 12 email reads as an objection",
    severity: "HIGH",
    status: "OPEN",
    raisedBy: "Pleading agent",
    createdAt: "2024-09-06T10:15:00Z",
    note: "If the email is an objection, Count II fails on assent. Consider amending ¶ 41 to plead the later acknowledgement.",
    resolution: null,
    resolvedBy: null,
    resolvedAt: null,
  },
  {
    id: "iss-2",
    code: "ISS-02",
    kind: "PRIVILEGE",
    entityType: "evidence",
    entityId: "msc-000300",
    entityLabel: "MSC-000300",
    countNumber: null,
    title: "Email chain may forward counsel's advice",
    severity: "CRITICAL",
    status: "IN_PROGRESS",
    raisedBy: associate,
    createdAt: "2024-09-03T13:40:00Z",
    note: "The third message in the chain quotes an email from our office to Lena Marsh. Review before production.",
    resolution: null,
    resolvedBy: null,
    resolvedAt: null,
  },
  {
    id: "iss-3",
    code: "ISS-03",
    kind: "PERSONAL_DATA",
    entityType: "evidence",
    entityId: "msc-000320",
    entityLabel: "MSC-000320",
    countNumber: null,
    title: "Cold-store log lists drivers' home telephone numbers",
    severity: "MEDIUM",
    status: "OPEN",
    raisedBy: "Privilege agent",
    createdAt: "2024-09-04T08:05:00Z",
    note: "Redact the contact column before the log is produced.",
    resolution: null,
    resolvedBy: null,
    resolvedAt: null,
  },
  {
    id: "iss-4",
    code: "ISS-04",
    kind: "AUTHENTICATION",
    entityType: "fact",
    entityId: "f4",
    entityLabel: "Fact 4",
    countNumber: 1,
    title: "Certificate of analysis needs a custodian",
    severity: "HIGH",
    status: "OPEN",
    raisedBy: counsel,
    createdAt: "2024-08-29T17:20:00Z",
    note: "Fact 4 depends on MSC-000230. Identify who at the plant can authenticate it.",
    resolution: null,
    resolvedBy: null,
    resolvedAt: null,
  },
  {
    id: "iss-5",
    code: "ISS-05",
    kind: "IDENTITY",
    entityType: "person",
    entityId: "w-haddad",
    entityLabel: "Karim Haddad",
    countNumber: null,
    title: "Two drivers named K. Haddad in the dispatch records",
    severity: "LOW",
    status: "RESOLVED",
    raisedBy: "Identity agent",
    createdAt: "2024-08-16T12:00:00Z",
    note: "Dispatch records list a K. Haddad on two routes on March 21.",
    resolution: "Northgate confirmed that Karim Haddad drove route 14 on March 21.",
    resolvedBy: counsel,
    resolvedAt: "2024-08-22T09:30:00Z",
  },
  {
    id: "iss-6",
    code: "ISS-06",
    kind: "DAMAGES",
    entityType: "count",
    entityId: null,
    entityLabel: "Count I",
    countNumber: 1,
    title: "Interest rate on unpaid invoices is not pleaded",
    severity: "MEDIUM",
    status: "WONT_FIX",
    raisedBy: associate,
    createdAt: "2024-08-21T15:10:00Z",
    note: "The complaint asks for interest but names no rate.",
    resolution: "The statutory rate applies; no amendment needed.",
    resolvedBy: counsel,
    resolvedAt: "2024-08-23T11:00:00Z",
  },
  {
    id: "iss-7",
    code: "ISS-07",
    kind: "PRODUCTION",
    entityType: "productionSet",
    entityId: "prod-2",
    entityLabel: null,
    countNumber: null,
    title: "Volume 2 leaves out the April bills of lading",
    severity: "HIGH",
    status: "OPEN",
    raisedBy: associate,
    createdAt: "2024-09-11T16:45:00Z",
    note: "The index lists MSC-000220 but the volume stops at the March bills.",
    resolution: null,
    resolvedBy: null,
    resolvedAt: null,
  },
  {
    id: "iss-8",
    code: "ISS-08",
    kind: "MEDICAL",
    entityType: "person",
    entityId: "w-castellan",
    entityLabel: "Tobias Castellan",
    countNumber: null,
    title: "Deponent's medical leave affects the deposition schedule",
    severity: "MEDIUM",
    status: "OPEN",
    raisedBy: counsel,
    createdAt: "2024-09-13T09:00:00Z",
    note: "Opposing counsel says Mr. Castellan is on leave until November. Keep medical details out of the shared notes.",
    resolution: null,
    resolvedBy: null,
    resolvedAt: null,
  },
  {
    id: "iss-9",
    code: "ISS-09",
    kind: "OTHER",
    entityType: "matter",
    entityId: null,
    entityLabel: null,
    countNumber: null,
    title: "Confirm the mediation date with opposing counsel",
    severity: "LOW",
    status: "OPEN",
    raisedBy: associate,
    createdAt: "2024-09-16T10:30:00Z",
    note: "Confirm the mediation date with opposing counsel",
    resolution: null,
    resolvedBy: null,
    resolvedAt: null,
  },
];

export const sampleContradictionRecords = (): SampleContradiction[] => [
  {
    id: "c-1",
    code: "C-1",
    statementA: "Lot 22 met the Schedule B standards when it left Meridian's plant.",
    sourcesA: [
      { kind: "EVIDENCE", id: "msc-000230", label: "MSC-000230", detail: "Certificate of analysis, lot 22" },
      { kind: "PERSON", id: "w-okafor", label: "Renata Okafor", detail: "Interview, 14 Aug. 2024" },
    ],
    statementB: "Castellan's quality team found lot 22 above the moisture limit on testing.",
    sourcesB: [
      { kind: "EVIDENCE", id: "msc-000301", label: "MSC-000301", page: 1, detail: "Email: Delacroix re out-of-tolerance batch" },
      { kind: "PERSON", id: "w-delacroix", label: "Simone Delacroix", detail: "Interview, 12 Aug. 2024" },
    ],
    whyConflict: "Both statements describe the same lot against the same standard, and only one can be true at the time of delivery.",
    innocentExplanation: "Castellan's sample may have been taken after the lot sat nineteen days in its own warehouse.",
    severity: "CRITICAL",
    status: "OPEN",
    people: [
      { id: "w-okafor", name: "Renata Okafor" },
      { id: "w-delacroix", name: "Simone Delacroix" },
    ],
    createdAt: "2024-08-28T09:12:00Z",
    attorneyNote: null,
    resolvedBy: null,
    resolvedAt: null,
    foundByAgent: true,
    facts: [
      { id: "f4", number: 4 },
      { id: "f5", number: 5 },
    ],
  },
  {
    id: "c-2",
    code: "C-2",
    statementA: "Castellan did not object to the June statement within thirty days.",
    sourcesA: [{ kind: "PLEADING", id: "complaint-41", label: "Complaint ¶ 41", detail: "Count II" }],
    statementB: "Iverson's email of June 12 questions the balance before the statement was answered.",
    sourcesB: [{ kind: "EVIDENCE", id: "msc-000300", label: "MSC-000300", page: 1, detail: "Email: Iverson to Marsh re payment timing" }],
    whyConflict: "An objection within a reasonable time defeats assent to an account stated.",
    innocentExplanation: "The email asks when payment will be due; it does not dispute the amount.",
    severity: "HIGH",
    status: "CONFIRMED",
    people: [{ id: "w-iverson", name: "Paul Iverson" }],
    createdAt: "2024-09-01T10:00:00Z",
    attorneyNote: "The email predates the statement; treat it as an objection to Invoice 114 only.",
    resolvedBy: "Dana Whitlock",
    resolvedAt: "2024-09-08T14:25:00Z",
    foundByAgent: true,
    facts: [
      { id: "f12", number: 12 },
      { id: "f13", number: 13 },
    ],
  },
  {
    id: "c-3",
    code: "C-3",
    statementA: "The driver arrived at the Alder warehouse at 6:40 a.m. on March 21.",
    sourcesA: [{ kind: "PERSON", id: "w-haddad", label: "Karim Haddad", detail: "Dispatch notes" }],
    statementB: "The receiving log records lot 22 at 9:15 a.m.",
    sourcesB: [{ kind: "EVIDENCE", id: "cfl-000412", label: "CFL-000412", detail: "Castellan receiving log, entry 7" }],
    whyConflict: "The two times for the same delivery are more than two hours apart.",
    innocentExplanation: "The log records unloading, not arrival at the gate.",
    severity: "LOW",
    status: "EXPLAINED",
    people: [{ id: "w-haddad", name: "Karim Haddad" }],
    createdAt: "2024-08-15T12:30:00Z",
    attorneyNote: "The driver waited at the gate until the dock opened at nine.",
    resolvedBy: "Jonah Pryor",
    resolvedAt: "2024-08-19T09:05:00Z",
    foundByAgent: false,
    facts: [{ id: "f3", number: 3 }],
  },
  {
    id: "c-4",
    code: "C-4",
    statementA: "Castellan used goods from lot 22 in its own production runs.",
    sourcesA: [{ kind: "FACT", id: "f14", label: "Fact 14", detail: "Secondhand, from the dispatcher" }],
    statementB: "Castellan says it destroyed the held lot in May.",
    sourcesB: [{ kind: "PLEADING", id: "answer-65", label: "Answer ¶ 65", detail: "Castellan's answer" }],
    whyConflict: "Goods that were destroyed cannot have been used in production.",
    innocentExplanation: null,
    severity: "MEDIUM",
    status: "OPEN",
    people: [{ id: "w-castellan", name: "Tobias Castellan" }],
    createdAt: "2024-09-05T11:30:00Z",
    attorneyNote: null,
    resolvedBy: null,
    resolvedAt: null,
    foundByAgent: true,
    facts: [{ id: "f14", number: 14 }],
  },
  {
    id: "c-5",
    code: "C-5",
    statementA: "Invoice 121 was sent on May 31, 2024.",
    sourcesA: [{ kind: "EVIDENCE", id: "msc-000203", label: "MSC-000203", detail: "Invoice 121 — May deliveries" }],
    statementB: "Castellan's payables ledger shows Invoice 121 received on June 14.",
    sourcesB: [],
    whyConflict: "The dates of sending and receipt are two weeks apart.",
    innocentExplanation: "Ledgers record the day an invoice is entered, not the day it arrives.",
    severity: "LOW",
    status: "DISMISSED",
    people: [],
    createdAt: "2024-09-09T08:00:00Z",
    attorneyNote: "The day of receipt does not move the due date under § 4.2.",
    resolvedBy: "Dana Whitlock",
    resolvedAt: "2024-09-09T16:40:00Z",
    foundByAgent: false,
    facts: [{ id: "f9", number: 9 }],
  },
];
