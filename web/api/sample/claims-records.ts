import type { ElementSource, ElementStatus, FactStatus, GapKind, KnowledgeBasis, LinkRelation, Severity, WitnessStance, WorkStatus } from "../enums";

// The claims records of the full sample case (Meridian Industrial Supply v.
// Castellan Foods): three counts with their elements, the complaint's
// allegations that cite them, the facts in compact form, the gaps of the
// claims, the seven witnesses the pickers offer and the documents the facts
// cite. The texts are fictitious.

export interface SampleCount {
  number: number;
  title: string;
  claimText: string;
  assertedBy: string[];
  assertedAgainst: string[];
  /** Complaint paragraph labels the count is pleaded in. */
  paragraphs: string[];
  alternativeTo: number | null;
  assessment: ElementStatus | null;
  theory: string | null;
  notes: string | null;
}

export interface SampleElement {
  /** "c{count}e{ordinal}" */
  id: string;
  countNumber: number;
  ordinal: number;
  title: string;
  statement: string;
  source: Extract<ElementSource, "PLEADING" | "ATTORNEY">;
  status: ElementStatus;
  supportLevel: number;
  attorneyAssessment: string | null;
  aiAnalysis: string | null;
  aiSuggestedStatus: ElementStatus | null;
  confirmed: boolean;
}

/** [evidence code, relation, pin cite] */
export type SampleEvidenceLink = [code: string, relation: LinkRelation, pinCite?: string];
/** [witness id, basis, relation (SUPPORTS when left out)] */
export type SampleWitnessLink = [witnessId: string, basis: KnowledgeBasis, relation?: LinkRelation];

export interface SampleFact {
  n: number;
  s: string;
  status: FactStatus;
  /** The day it happened, or null. */
  at: string | null;
  counts: number[];
  el: string[];
  /** Complaint paragraph numbers. */
  para: number[];
  ev: SampleEvidenceLink[];
  w: SampleWitnessLink[];
  note?: string;
  /** A decimal text in US dollars. */
  amount?: string;
}

export interface SampleAllegation {
  p: number;
  text: string;
  el: string[];
}

export interface SampleClaimGap {
  id: string;
  kind: GapKind;
  title: string;
  description: string;
  suggestedAction: string | null;
  severity: Severity;
  status: WorkStatus;
  aiGenerated: boolean;
  countNumber: number | null;
  elementId: string | null;
  factId: string | null;
  personId: string | null;
  createdAt: string;
}

export interface SampleWitnessPick {
  id: string;
  name: string;
  role: string;
  stance: WitnessStance;
}

export interface SampleDocument {
  code: string;
  title: string;
  /** The document's day. */
  date: string | null;
}

const client = "Meridian Industrial Supply, Inc.";
const buyer = "Castellan Foods, LLC";
const principal = "Tobias Castellan";

const labels = (from: number, to: number) => Array.from({ length: to - from + 1 }, (_, i) => String(from + i));

export const sampleCountRecords = (): SampleCount[] => [
  {
    number: 1,
    title: "Breach of Contract",
    claimText:
      "Castellan accepted conforming deliveries of processed vegetable base under the Supply Agreement and has not paid Invoices 114, 118 and 121, which fell due thirty days after each invoice.",
    assertedBy: [client],
    assertedAgainst: [buyer],
    paragraphs: labels(31, 37),
    alternativeTo: null,
    assessment: "PARTIALLY_SUPPORTED",
    theory:
      "Acceptance on delivery closed the inspection window in § 6.1; the April quality hold came nineteen days later and cannot excuse payment.",
    notes: "Work product. Settlement floor discussed with the client on 9 Sept.: principal plus costs, interest negotiable.",
  },
  {
    number: 2,
    title: "Account Stated",
    claimText:
      "Meridian rendered a statement of account on June 5, 2024; Castellan kept it without timely objection and its purchasing manager promised payment of the balance.",
    assertedBy: [client],
    assertedAgainst: [buyer],
    paragraphs: labels(38, 61),
    alternativeTo: null,
    assessment: "ATTORNEY_REVIEW",
    theory: "Iverson's June 12 email acknowledges the balance; it questions timing, not amount.",
    notes: null,
  },
  {
    number: 3,
    title: "Unjust Enrichment",
    claimText:
      "In the alternative, Castellan and its managing member received and kept the benefit of goods worth $139,875.00 without paying for them.",
    assertedBy: [client],
    assertedAgainst: [buyer, principal],
    paragraphs: labels(62, 80),
    alternativeTo: 1,
    assessment: "EVIDENCE_NEEDED",
    theory: null,
    notes: null,
  },
];

export const sampleElementRecords = (): SampleElement[] => [
  {
    id: "c1e1",
    countNumber: 1,
    ordinal: 1,
    title: "Existence of a contract",
    statement: "A valid, enforceable agreement between Meridian and Castellan covered the goods delivered.",
    source: "PLEADING",
    status: "SUPPORTED",
    supportLevel: 5,
    attorneyAssessment: "Admitted in the answer (¶ 12). The executed agreement and its amendment are in evidence.",
    aiAnalysis: null,
    aiSuggestedStatus: null,
    confirmed: true,
  },
  {
    id: "c1e2",
    countNumber: 1,
    ordinal: 2,
    title: "Plaintiff's performance",
    statement: "Meridian delivered goods that conformed to the standards of Schedule B.",
    source: "PLEADING",
    status: "PARTIALLY_SUPPORTED",
    supportLevel: 3,
    attorneyAssessment: "Delivery is proven; conformity of lot 22 is contested by Castellan's QA email.",
    aiAnalysis:
      "The certificate of analysis supports conformity at dispatch, but the April 9 QA email reports moisture above the Schedule B limit on testing. Unless the test is shown to post-date improper storage at Castellan, this element reads as contradicted.",
    aiSuggestedStatus: "CONTRADICTED",
    confirmed: false,
  },
  {
    id: "c1e3",
    countNumber: 1,
    ordinal: 3,
    title: "Breach",
    statement: "Castellan failed to pay the invoices within thirty days as § 4.2 requires.",
    source: "PLEADING",
    status: "SUPPORTED",
    supportLevel: 4,
    attorneyAssessment: null,
    aiAnalysis: null,
    aiSuggestedStatus: null,
    confirmed: true,
  },
  {
    id: "c1e4",
    countNumber: 1,
    ordinal: 4,
    title: "Damages",
    statement: "Meridian suffered loss caused by the non-payment.",
    source: "PLEADING",
    status: "EVIDENCE_NEEDED",
    supportLevel: 2,
    attorneyAssessment: null,
    aiAnalysis: "Principal is documented by the three invoices; storage and re-delivery costs have no supporting record yet.",
    aiSuggestedStatus: null,
    confirmed: false,
  },
  {
    id: "c2e1",
    countNumber: 2,
    ordinal: 1,
    title: "Account rendered",
    statement: "Meridian rendered a statement of account to Castellan.",
    source: "PLEADING",
    status: "SUPPORTED",
    supportLevel: 5,
    attorneyAssessment: "Statement and transmittal email in evidence.",
    aiAnalysis: null,
    aiSuggestedStatus: null,
    confirmed: true,
  },
  {
    id: "c2e2",
    countNumber: 2,
    ordinal: 2,
    title: "Assent to the account",
    statement: "Castellan kept the statement without objecting within a reasonable time.",
    source: "PLEADING",
    status: "CONTRADICTED",
    supportLevel: 2,
    attorneyAssessment: "Iverson's email may be read as an objection; see C-2.",
    aiAnalysis: null,
    aiSuggestedStatus: null,
    confirmed: true,
  },
  {
    id: "c2e3",
    countNumber: 2,
    ordinal: 3,
    title: "Amount due",
    statement: "The stated balance remains unpaid.",
    source: "PLEADING",
    status: "SUPPORTED",
    supportLevel: 4,
    attorneyAssessment: null,
    aiAnalysis: null,
    aiSuggestedStatus: null,
    confirmed: false,
  },
  {
    id: "c3e1",
    countNumber: 3,
    ordinal: 1,
    title: "Benefit conferred",
    statement: "Meridian conferred a benefit on Castellan by delivering the goods.",
    source: "PLEADING",
    status: "SUPPORTED",
    supportLevel: 4,
    attorneyAssessment: null,
    aiAnalysis: null,
    aiSuggestedStatus: null,
    confirmed: true,
  },
  {
    id: "c3e2",
    countNumber: 3,
    ordinal: 2,
    title: "Appreciation and retention",
    statement: "Castellan knew of the benefit and kept it.",
    source: "PLEADING",
    status: "PARTIALLY_SUPPORTED",
    supportLevel: 3,
    attorneyAssessment: null,
    aiAnalysis: null,
    aiSuggestedStatus: "PARTIALLY_SUPPORTED",
    confirmed: false,
  },
  {
    id: "c3e3",
    countNumber: 3,
    ordinal: 3,
    title: "Inequity of retention",
    statement: "Keeping the benefit without paying for it would be inequitable.",
    source: "ATTORNEY",
    status: "EVIDENCE_NEEDED",
    supportLevel: 1,
    attorneyAssessment: null,
    aiAnalysis: null,
    aiSuggestedStatus: null,
    confirmed: false,
  },
];

export const sampleFactRecords = (): SampleFact[] => [
  {
    n: 1,
    s: "Meridian and Castellan signed the Supply Agreement on March 2, 2021.",
    status: "ADMITTED",
    at: "2021-03-02",
    counts: [1],
    el: ["c1e1"],
    para: [12, 33],
    ev: [["MSC-000101", "SUPPORTS", "p. 9"]],
    w: [["w-okafor", "DIRECT"]],
  },
  {
    n: 2,
    s: "The Supply Agreement requires payment within thirty days of each invoice.",
    status: "ADMITTED",
    at: "2021-03-02",
    counts: [1],
    el: ["c1e1", "c1e3"],
    para: [13],
    ev: [
      ["MSC-000101", "SUPPORTS", "§ 4.2"],
      ["MSC-000117", "CORROBORATES"],
    ],
    w: [],
  },
  {
    n: 3,
    s: "Meridian delivered lot 22 to Castellan's Alder warehouse on March 21, 2024.",
    status: "CORROBORATED",
    at: "2024-03-21",
    counts: [1, 3],
    el: ["c1e2", "c3e1"],
    para: [17, 18],
    ev: [
      ["MSC-000220", "SUPPORTS", "p. 2"],
      ["CFL-000412", "CORROBORATES"],
    ],
    w: [
      ["w-haddad", "DIRECT"],
      ["w-iverson", "DOCUMENT_SUPPORTED"],
    ],
  },
  {
    n: 4,
    s: "Lot 22 met the Schedule B standards when it left Meridian's plant.",
    status: "DISPUTED",
    at: "2024-03-18",
    counts: [1],
    el: ["c1e2"],
    para: [19, 34],
    ev: [
      ["MSC-000230", "SUPPORTS"],
      ["MSC-000301", "CONTRADICTS"],
    ],
    w: [
      ["w-okafor", "DIRECT"],
      ["w-delacroix", "DIRECT", "CONTRADICTS"],
    ],
    note: "Authenticate the certificate through the plant's lab manager.",
  },
  {
    n: 5,
    s: "Castellan's quality team placed lot 22 on hold on April 10, 2024.",
    status: "CORROBORATED",
    at: "2024-04-10",
    counts: [1],
    el: ["c1e2"],
    para: [20],
    ev: [
      ["CFL-000455", "SUPPORTS"],
      ["MSC-000301", "CORROBORATES"],
    ],
    w: [["w-delacroix", "DIRECT"]],
  },
  {
    n: 6,
    s: "The April cold-store log shows no temperature excursion above 4 °C.",
    status: "ALLEGED",
    at: "2024-04-30",
    counts: [1],
    el: ["c1e2"],
    para: [21],
    ev: [["MSC-000320", "SUPPORTS", "p. 3"]],
    w: [["w-feld", "INFERENCE"]],
  },
  {
    n: 7,
    s: "Meridian issued Invoice 114 for $48,200.00 on March 29, 2024.",
    status: "ADMITTED",
    at: "2024-03-29",
    counts: [1, 2, 3],
    el: ["c1e3", "c2e1", "c3e1"],
    para: [22],
    ev: [["MSC-000201", "SUPPORTS"]],
    w: [["w-marsh", "DIRECT"]],
    amount: "48200.00",
  },
  {
    n: 8,
    s: "Meridian issued Invoice 118 for $51,750.00 on April 30, 2024.",
    status: "ADMITTED",
    at: "2024-04-30",
    counts: [1, 2],
    el: ["c1e3", "c2e1"],
    para: [23],
    ev: [["MSC-000202", "SUPPORTS"]],
    w: [["w-marsh", "DIRECT"]],
    amount: "51750.00",
  },
  {
    n: 9,
    s: "Meridian issued Invoice 121 for $39,925.00 on May 31, 2024.",
    status: "CORROBORATED",
    at: "2024-05-31",
    counts: [1, 2],
    el: ["c1e3", "c2e1"],
    para: [24],
    ev: [["MSC-000203", "SUPPORTS"]],
    w: [["w-marsh", "DIRECT"]],
    amount: "39925.00",
  },
  {
    n: 10,
    s: "Castellan has paid none of Invoices 114, 118 and 121.",
    status: "CORROBORATED",
    at: null,
    note: "As of the complaint's filing.",
    counts: [1, 2, 3],
    el: ["c1e3", "c2e3", "c3e2"],
    para: [25, 26, 35],
    ev: [["MSC-000210", "SUPPORTS", "p. 1"]],
    w: [["w-marsh", "DOCUMENT_SUPPORTED"]],
  },
  {
    n: 11,
    s: "Meridian sent Castellan a statement of account on June 5, 2024.",
    status: "CORROBORATED",
    at: "2024-06-05",
    counts: [2],
    el: ["c2e1"],
    para: [40],
    ev: [["MSC-000210", "SUPPORTS"]],
    w: [["w-marsh", "DIRECT"]],
  },
  {
    n: 12,
    s: "Castellan did not object to the June statement within thirty days.",
    status: "DISPUTED",
    at: "2024-07-05",
    counts: [2],
    el: ["c2e2"],
    para: [41],
    ev: [["MSC-000300", "CONTRADICTS"]],
    w: [["w-iverson", "SECONDHAND", "CONTRADICTS"]],
  },
  {
    n: 13,
    s: "Iverson wrote that payment would follow “once the lot 22 question is closed”.",
    status: "ALLEGED",
    at: "2024-06-12",
    counts: [2, 3],
    el: ["c2e2", "c2e3", "c3e2"],
    para: [42],
    ev: [["MSC-000300", "SUPPORTS", "p. 1"]],
    w: [
      ["w-iverson", "DIRECT"],
      ["w-marsh", "DIRECT"],
    ],
  },
  {
    n: 14,
    s: "Castellan used goods from lot 22 in its own production runs.",
    status: "UNRESOLVED",
    at: null,
    counts: [3],
    el: ["c3e2"],
    para: [65],
    ev: [],
    w: [["w-haddad", "SECONDHAND"]],
  },
  {
    n: 15,
    s: "Castellan resold part of the April delivery to a third party.",
    status: "ALLEGED",
    at: "2024-05-14",
    counts: [3],
    el: ["c3e2", "c3e3"],
    para: [66, 68],
    ev: [],
    w: [],
  },
  {
    n: 16,
    s: "Meridian demanded payment in writing on June 20, 2024.",
    status: "ADMITTED",
    at: "2024-06-20",
    counts: [1],
    el: ["c1e4"],
    para: [27],
    ev: [["MSC-000310", "SUPPORTS"]],
    w: [["w-okafor", "DOCUMENT_SUPPORTED"]],
  },
  {
    n: 17,
    s: "Unpaid principal totals $139,875.00.",
    status: "CORROBORATED",
    at: null,
    counts: [1, 2],
    el: ["c1e4", "c2e3"],
    para: [36, 45, 81],
    ev: [
      ["MSC-000201", "SUPPORTS"],
      ["MSC-000202", "SUPPORTS"],
      ["MSC-000203", "SUPPORTS"],
    ],
    w: [],
    note: "Sum of Invoices 114, 118 and 121; interest not included.",
    amount: "139875.00",
  },
  {
    n: 18,
    s: "Storage and re-delivery of the held lot cost Meridian $6,480.00.",
    status: "ALLEGED",
    at: "2024-05-20",
    counts: [1],
    el: ["c1e4"],
    para: [82],
    ev: [],
    w: [["w-okafor", "DIRECT"]],
    note: "Ask the client for the cold-store invoices.",
    amount: "6480.00",
  },
  {
    n: 19,
    s: "Amendment No. 1 extended the agreement's term to March 2025.",
    status: "ADMITTED",
    at: "2022-01-10",
    counts: [1],
    el: ["c1e1"],
    para: [14],
    ev: [["MSC-000117", "SUPPORTS"]],
    w: [],
  },
  {
    n: 20,
    s: "Castellan's receiving log records lot 22 as accepted without exception.",
    status: "CORROBORATED",
    at: "2024-03-21",
    counts: [1, 3],
    el: ["c1e2", "c3e2"],
    para: [18],
    ev: [
      ["CFL-000412", "SUPPORTS", "entry 7"],
      ["MSC-000220", "CONTEXT"],
    ],
    w: [["w-iverson", "DOCUMENT_SUPPORTED"]],
  },
];

export const sampleAllegationRecords = (): SampleAllegation[] => [
  { p: 12, text: "On March 2, 2021, Meridian and Castellan entered into a written Supply Agreement.", el: ["c1e1"] },
  { p: 13, text: "The Supply Agreement requires Castellan to pay each invoice within thirty days.", el: ["c1e1", "c1e3"] },
  { p: 14, text: "By Amendment No. 1 the parties extended the term of the Supply Agreement to March 2025.", el: ["c1e1"] },
  { p: 17, text: "In March 2024 Castellan ordered 18,000 kg of processed vegetable base, delivered as lot 22.", el: ["c1e2", "c3e1"] },
  { p: 18, text: "Meridian delivered lot 22 to Castellan's Alder warehouse on March 21, 2024, and Castellan accepted it.", el: ["c1e2", "c3e1"] },
  { p: 19, text: "Lot 22 conformed to the standards of Schedule B when delivered.", el: ["c1e2"] },
  { p: 20, text: "Castellan first raised a concern about lot 22 on April 9, 2024, nineteen days after acceptance.", el: ["c1e2"] },
  { p: 21, text: "Meridian's cold-chain records show that lot 22 was kept within tolerance.", el: ["c1e2"] },
  { p: 22, text: "Meridian invoiced Castellan $48,200.00 for the March deliveries (Invoice 114).", el: ["c1e3", "c2e1"] },
  { p: 23, text: "Meridian invoiced Castellan $51,750.00 for the April deliveries (Invoice 118).", el: ["c1e3", "c2e1"] },
  { p: 24, text: "Meridian invoiced Castellan $39,925.00 for the May deliveries (Invoice 121).", el: ["c1e3", "c2e1"] },
  { p: 25, text: "Castellan has not paid Invoices 114, 118 or 121.", el: ["c1e3", "c3e2"] },
  { p: 26, text: "Payment of each invoice is more than thirty days overdue.", el: ["c1e3"] },
  { p: 27, text: "On June 20, 2024, Meridian demanded payment in writing.", el: ["c1e4"] },
  { p: 33, text: "The Supply Agreement is a valid and enforceable contract.", el: ["c1e1"] },
  { p: 34, text: "Meridian performed all of its obligations under the Supply Agreement.", el: ["c1e2"] },
  { p: 35, text: "Castellan breached the Supply Agreement by failing to pay.", el: ["c1e3"] },
  { p: 36, text: "As a direct result, Meridian has been damaged in an amount not less than $139,875.00.", el: ["c1e4"] },
  { p: 40, text: "Meridian rendered a statement of account to Castellan on June 5, 2024.", el: ["c2e1"] },
  { p: 41, text: "Castellan retained the statement without objecting to it within a reasonable time.", el: ["c2e2"] },
  { p: 42, text: "Castellan's purchasing manager acknowledged the balance and promised payment.", el: ["c2e2", "c2e3"] },
  { p: 45, text: "The stated account of $139,875.00 remains due and owing.", el: ["c2e3"] },
  { p: 65, text: "Castellan received and used the goods that Meridian delivered.", el: ["c3e1", "c3e2"] },
  { p: 66, text: "Castellan resold part of the goods to others at a profit.", el: ["c3e2"] },
  { p: 68, text: "It would be unjust for Castellan to keep the goods without paying their value.", el: ["c3e3"] },
  { p: 81, text: "Meridian's unpaid principal totals $139,875.00.", el: ["c1e4", "c2e3"] },
  { p: 82, text: "Meridian also incurred storage and re-delivery costs of $6,480.00.", el: ["c1e4"] },
];

export const sampleClaimGapRecords = (): SampleClaimGap[] => [
  {
    id: "cg-1",
    kind: "MISSING_EVIDENCE",
    title: "Cold-store invoices for the held lot",
    description: "Fact 18 claims $6,480.00 of storage and re-delivery costs, but no invoice or receipt supports the figure.",
    suggestedAction: "Ask Renata Okafor for the April and May cold-store invoices.",
    severity: "HIGH",
    status: "OPEN",
    aiGenerated: false,
    countNumber: 1,
    elementId: "c1e4",
    factId: "f18",
    personId: null,
    createdAt: "2024-09-02T14:05:00Z",
  },
  {
    id: "cg-2",
    kind: "UNAUTHENTICATED_EVIDENCE",
    title: "Certificate of analysis not authenticated",
    description: "MSC-000230 is the main proof of conformity at dispatch; nobody has yet been identified to authenticate it.",
    suggestedAction: "Confirm the plant's lab manager as custodian and prepare a declaration.",
    severity: "MEDIUM",
    status: "IN_PROGRESS",
    aiGenerated: true,
    countNumber: 1,
    elementId: "c1e2",
    factId: "f4",
    personId: "w-okafor",
    createdAt: "2024-08-28T09:12:00Z",
  },
  {
    id: "cg-3",
    kind: "CONTRADICTION",
    title: "QA email contradicts conformity of lot 22",
    description: "The April 9 email reports moisture above the Schedule B limit, against the certificate of analysis.",
    suggestedAction: "Establish when and where Castellan's sample was taken.",
    severity: "CRITICAL",
    status: "OPEN",
    aiGenerated: true,
    countNumber: 1,
    elementId: "c1e2",
    factId: "f4",
    personId: null,
    createdAt: "2024-08-28T09:12:00Z",
  },
  {
    id: "cg-4",
    kind: "MISSING_WITNESS_CONFIRMATION",
    title: "Driver has not confirmed the delivery time",
    description: "Karim Haddad's account of the March 21 delivery comes from dispatch notes only.",
    suggestedAction: null,
    severity: "LOW",
    status: "RESOLVED",
    aiGenerated: false,
    countNumber: 1,
    elementId: "c1e2",
    factId: "f3",
    personId: "w-haddad",
    createdAt: "2024-08-14T16:40:00Z",
  },
  {
    id: "cg-5",
    kind: "UNSUPPORTED_ALLEGATION",
    title: "No record shows Castellan used lot 22",
    description: "Fact 14 rests on a secondhand remark; no document supports it.",
    suggestedAction: "Request Castellan's production batch records for April 2024.",
    severity: "HIGH",
    status: "OPEN",
    aiGenerated: true,
    countNumber: 3,
    elementId: "c3e2",
    factId: "f14",
    personId: null,
    createdAt: "2024-09-05T11:30:00Z",
  },
  {
    id: "cg-6",
    kind: "MISSING_REFERENCED_DOCUMENT",
    title: "Resale invoice to the third party",
    description: "Complaint ¶ 66 refers to a resale of the April delivery; the invoice has not been obtained.",
    suggestedAction: "Subpoena the buyer named in the June 12 email.",
    severity: "MEDIUM",
    status: "OPEN",
    aiGenerated: false,
    countNumber: 3,
    elementId: "c3e2",
    factId: "f15",
    personId: null,
    createdAt: "2024-09-05T11:31:00Z",
  },
  {
    id: "cg-7",
    kind: "UNDOCUMENTED_DAMAGES",
    title: "Interest computation not documented",
    description: "The complaint claims interest without a computation.",
    suggestedAction: null,
    severity: "MEDIUM",
    status: "WONT_FIX",
    aiGenerated: false,
    countNumber: 1,
    elementId: "c1e4",
    factId: null,
    personId: null,
    createdAt: "2024-08-20T10:00:00Z",
  },
  {
    id: "cg-8",
    kind: "OTHER",
    title: "When Castellan objected to the June statement",
    description: "Assent turns on whether the June 12 email is an objection to the statement sent a week earlier.",
    suggestedAction: "Ask Lena Marsh whether the statement went out before or after the email.",
    severity: "HIGH",
    status: "OPEN",
    aiGenerated: false,
    countNumber: 2,
    elementId: "c2e2",
    factId: "f12",
    personId: null,
    createdAt: "2024-09-10T15:20:00Z",
  },
  {
    id: "cg-9",
    kind: "MISSING_CONTACT_INFORMATION",
    title: "No current address for Paul Iverson",
    description: "Iverson left Castellan in August; the deposition notice needs a current address.",
    suggestedAction: "Run a locate search.",
    severity: "LOW",
    status: "OPEN",
    aiGenerated: false,
    countNumber: 2,
    elementId: null,
    factId: null,
    personId: "w-iverson",
    createdAt: "2024-09-12T08:45:00Z",
  },
];

export const sampleWitnessPickRecords = (): SampleWitnessPick[] => [
  { id: "w-okafor", name: "Renata Okafor", role: "Operations Director, Meridian", stance: "CLIENT" },
  { id: "w-marsh", name: "Lena Marsh", role: "Accounts Receivable Manager, Meridian", stance: "CLIENT" },
  { id: "w-haddad", name: "Karim Haddad", role: "Dispatcher, Northgate Freight", stance: "FAVORABLE" },
  { id: "w-castellan", name: "Tobias Castellan", role: "Managing Member, Castellan Foods", stance: "ADVERSE" },
  { id: "w-iverson", name: "Paul Iverson", role: "Purchasing Manager, Castellan Foods", stance: "ADVERSE" },
  { id: "w-delacroix", name: "Simone Delacroix", role: "Quality Assurance Lead, Castellan Foods", stance: "NEUTRAL" },
  { id: "w-feld", name: "Dr. Miriam Feld", role: "Food Safety Consultant", stance: "EXPERT" },
];

export const sampleDocumentRecords = (): SampleDocument[] => [
  { code: "MSC-000101", title: "Supply Agreement, executed", date: "2021-03-02" },
  { code: "MSC-000117", title: "Amendment No. 1 to the Supply Agreement", date: "2022-01-10" },
  { code: "MSC-000201", title: "Invoice 114 — March deliveries", date: "2024-03-29" },
  { code: "MSC-000202", title: "Invoice 118 — April deliveries", date: "2024-04-30" },
  { code: "MSC-000203", title: "Invoice 121 — May deliveries", date: "2024-05-31" },
  { code: "MSC-000210", title: "Statement of account, June 2024", date: "2024-06-05" },
  { code: "MSC-000220", title: "Bills of lading, March–May 2024", date: "2024-05-31" },
  { code: "MSC-000230", title: "Certificate of analysis, lot 22", date: "2024-03-18" },
  { code: "MSC-000300", title: "Email: Iverson to Marsh re payment timing", date: "2024-06-12" },
  { code: "MSC-000301", title: "Email: Delacroix re out-of-tolerance batch", date: "2024-04-09" },
  { code: "MSC-000310", title: "Demand letter to Castellan Foods", date: "2024-06-20" },
  { code: "MSC-000320", title: "Cold-store temperature log, April 2024", date: "2024-04-30" },
  { code: "CFL-000412", title: "Castellan receiving log, lot 22", date: "2024-03-21" },
  { code: "CFL-000455", title: "Castellan QA hold notice", date: "2024-04-10" },
];
