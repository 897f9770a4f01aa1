import type { EventCategory } from "../chronology";
import type { AnyTransactionKind, DatePrecision, TransactionStatus } from "../enums";
import { sampleClientName } from "./chronology-client";

// The chronology records of the full sample case in compact form: the
// timeline's events and the transactions, naming evidence by code, facts by
// number, witnesses by id ("w-" and a surname) and counts by number. The
// texts are fictitious.

export interface SampleConflictRecord {
  displayDate: string;
  /** [kind, id, label] */
  sources: [kind: string, id: string, label: string][];
}

export interface SampleEventRecord {
  /** The day, or null. */
  at: string | null;
  precision?: DatePrecision;
  title: string;
  description: string | null;
  category?: EventCategory;
  sourceNote?: string;
  aiGenerated?: boolean;
  confirmed?: boolean;
  disputeNote?: string;
  conflicts?: SampleConflictRecord[];
  counts?: number[];
  facts?: number[];
  people?: string[];
  evidence?: string[];
  transactions?: string[];
}

export interface SampleTransactionRecord {
  code: string;
  kind: AnyTransactionKind;
  at: string | null;
  amount: string | null;
  purpose: string;
  status: TransactionStatus;
  bank: string | null;
  currency?: string;
  dateNote?: string;
  sender: string;
  receiver: string;
  accountRef?: string;
  notes?: string;
  evidence?: string[];
  counts?: number[];
  facts?: number[];
  people?: string[];
}

const buyer = "Castellan Foods, LLC";
const bank = "First Alder Bank";

export const sampleEventRecords = (): SampleEventRecord[] => [
  {
    at: "2021-03-02",
    title: "Supply Agreement signed",
    description: "Meridian and Castellan sign a three-year agreement for processed vegetable base, with payment due thirty days after each invoice.",
    counts: [1],
    facts: [1, 2],
    people: ["w-okafor", "w-castellan"],
    evidence: ["MSC-000101"],
  },
  {
    at: "2022-01-10",
    title: "Amendment No. 1 extends the term to March 2025",
    description: "The amendment also restates Schedule B, the quality standards for each lot.",
    counts: [1],
    facts: [19],
    people: ["w-okafor"],
    evidence: ["MSC-000117"],
  },
  {
    at: "2023-11-01",
    precision: "MONTH",
    title: "Castellan raises its forecast for vegetable base",
    description: "Iverson tells Meridian to expect larger spring orders.",
    sourceNote: "Okafor interview, 3 Sept. 2024",
    people: ["w-iverson", "w-okafor"],
  },
  {
    at: "2024-02-12",
    title: "Castellan orders lot 22 and the April–May deliveries",
    description: "Purchase order for the three deliveries that Invoices 114, 118 and 121 later bill.",
    counts: [1],
    people: ["w-iverson"],
    transactions: ["TX-01"],
  },
  {
    at: "2024-03-18",
    title: "Certificate of analysis issued for lot 22",
    description: "Meridian's plant lab certifies lot 22 within the Schedule B standards.",
    counts: [1],
    facts: [4],
    people: ["w-okafor"],
    evidence: ["MSC-000230"],
  },
  {
    at: "2024-03-21",
    title: "Lot 22 delivered to the Alder warehouse",
    description: "Northgate Freight delivers lot 22; Castellan's dock signs the bill of lading.",
    counts: [1, 3],
    facts: [3],
    people: ["w-haddad", "w-iverson"],
    evidence: ["MSC-000220", "CFL-000412"],
    transactions: ["TX-05"],
    conflicts: [{ displayDate: "22 Mar 2024", sources: [["evidence", "msc-000220", "MSC-000220"]] }],
  },
  {
    at: "2024-03-21",
    title: "Receiving log records lot 22 as accepted",
    description: "Entry 7 of Castellan's receiving log: accepted without exception.",
    counts: [1, 3],
    facts: [20],
    people: ["w-iverson"],
    evidence: ["CFL-000412"],
  },
  {
    at: "2024-03-29",
    title: "Invoice 114 issued for $48,200.00",
    description: "March deliveries; due 28 April 2024.",
    counts: [1, 2, 3],
    facts: [7],
    people: ["w-marsh"],
    evidence: ["MSC-000201"],
    transactions: ["TX-02"],
  },
  {
    at: "2024-04-09",
    title: "Delacroix reports an out-of-tolerance batch",
    description: "Castellan's QA lead writes that lot 22 failed the moisture standard of Schedule B.",
    counts: [1],
    facts: [4, 5],
    people: ["w-delacroix"],
    evidence: ["MSC-000301"],
  },
  {
    at: "2024-04-10",
    title: "Castellan places lot 22 on quality hold",
    description: "Nineteen days after delivery and acceptance.",
    counts: [1],
    facts: [5],
    people: ["w-delacroix"],
    evidence: ["CFL-000455"],
    disputeNote: "Okafor says Meridian first heard of the hold on the April 15 call.",
    conflicts: [{ displayDate: "15 Apr 2024", sources: [["evidence", "msc-000240", "MSC-000240"], ["witness", "w-okafor", "Renata Okafor"]] }],
  },
  {
    at: "2024-04-12",
    title: "Returned pallets photographed",
    description: "Haddad photographs the pallets Castellan sent back to the freight yard.",
    people: ["w-haddad"],
    evidence: ["MSC-000250"],
    transactions: ["TX-10"],
  },
  {
    at: "2024-04-15",
    title: "Call with Castellan purchasing about the hold",
    description: "Marsh and Iverson discuss the hold; Iverson asks for a credit note.",
    people: ["w-marsh", "w-iverson"],
    evidence: ["MSC-000240"],
  },
  {
    at: "2024-04-30",
    title: "Invoice 118 issued for $51,750.00",
    description: "April deliveries; due 30 May 2024.",
    counts: [1, 2],
    facts: [8],
    people: ["w-marsh"],
    evidence: ["MSC-000202"],
    transactions: ["TX-03"],
  },
  {
    at: "2024-04-30",
    title: "Cold-store log shows no excursion above 4 °C",
    description: "The April log of the cold store that held lot 22 before dispatch.",
    counts: [1],
    facts: [6],
    people: ["w-feld"],
    evidence: ["MSC-000320"],
  },
  {
    at: "2024-05-01",
    precision: "MONTH",
    title: "Castellan resells part of the April delivery",
    description: "A co-packer in Lyon is said to have bought goods from the April delivery.",
    aiGenerated: true,
    confirmed: false,
    counts: [3],
    facts: [15],
    transactions: ["TX-11"],
  },
  {
    at: "2024-05-16",
    title: "Meridian's board reviews the Castellan receivable",
    description: null,
    people: ["w-okafor"],
    evidence: ["MSC-000350"],
  },
  {
    at: "2024-05-20",
    title: "Held lot stored and re-delivered at Meridian's cost",
    description: "Cold storage for 27 days and the freight back to Meridian's plant.",
    confirmed: false,
    counts: [1],
    facts: [18],
    people: ["w-okafor"],
    transactions: ["TX-08"],
  },
  {
    at: "2024-05-31",
    title: "Invoice 121 issued for $39,925.00",
    description: "May deliveries; due 30 June 2024.",
    counts: [1, 2],
    facts: [9],
    people: ["w-marsh"],
    evidence: ["MSC-000203"],
    transactions: ["TX-04"],
  },
  {
    at: "2024-05-31",
    title: "Last bill of lading of the spring deliveries",
    description: null,
    people: ["w-haddad"],
    evidence: ["MSC-000220"],
  },
  {
    at: "2024-06-05",
    title: "Statement of account sent to Castellan",
    description: "Balance of $139,875.00 over Invoices 114, 118 and 121.",
    counts: [2],
    facts: [11],
    people: ["w-marsh"],
    evidence: ["MSC-000210"],
  },
  {
    at: "2024-06-12",
    title: "Iverson promises payment once lot 22 is settled",
    description: "“Payment will follow once the lot 22 question is closed.”",
    counts: [2, 3],
    facts: [13],
    people: ["w-iverson", "w-marsh"],
    evidence: ["MSC-000300"],
  },
  {
    at: "2024-06-14",
    category: "PLEADING",
    title: "Complaint filed",
    description: "Breach of contract, account stated and, in the alternative, unjust enrichment.",
    counts: [1, 2, 3],
  },
  {
    at: "2024-06-14",
    title: "Marsh asks counsel about the hold on payment",
    description: null,
    people: ["w-marsh"],
    evidence: ["MSC-000340"],
  },
  {
    at: "2024-06-20",
    title: "Demand letter sent to Castellan Foods",
    description: "Demands the balance within ten days.",
    counts: [1],
    facts: [16],
    people: ["w-okafor"],
    evidence: ["MSC-000310"],
  },
  {
    at: "2024-07-05",
    title: "Thirty days pass without an objection to the statement",
    description: "The account-stated count turns on whether the June 12 email objected.",
    counts: [2],
    facts: [12],
    people: ["w-iverson"],
    evidence: ["MSC-000300"],
    disputeNote: "Castellan reads Iverson's June 12 email as a timely objection.",
  },
  {
    at: "2024-07-02",
    title: "Castellan tenders a check marked payment in full",
    description: "Meridian returns it uncashed.",
    confirmed: false,
    people: ["w-marsh"],
    transactions: ["TX-09"],
  },
  {
    at: "2024-08-01",
    precision: "MONTH",
    title: "Iverson leaves Castellan Foods",
    description: "His current address is not known.",
    people: ["w-iverson"],
  },
  {
    at: "2024-08-05",
    category: "PLEADING",
    title: "Castellan answers and counterclaims",
    description: "Denies acceptance of lot 22 and counterclaims for the cost of the hold.",
    counts: [1, 2, 3],
    people: ["w-castellan"],
  },
  {
    at: "2024-09-23",
    category: "DISCOVERY",
    title: "Castellan produces its receiving and QA records",
    description: null,
    evidence: ["CFL-000412", "CFL-000455"],
  },
  {
    at: "2024-10-15",
    category: "TESTIMONY",
    title: "Delacroix deposition",
    description: "Testifies that the batch failed the moisture standard on arrival.",
    counts: [1],
    facts: [4],
    people: ["w-delacroix"],
    conflicts: [{ displayDate: "9 Apr 2024", sources: [["fact", "f4", "Fact 4"], ["evidence", "msc-000301", "MSC-000301"]] }],
  },
  {
    at: "2024-10-29",
    category: "TESTIMONY",
    title: "Marsh deposition",
    description: "Confirms that none of the three invoices has been paid.",
    counts: [1, 2, 3],
    facts: [10],
    people: ["w-marsh"],
  },
  {
    at: null,
    precision: "UNKNOWN",
    title: "Castellan uses lot 22 goods in its production runs",
    description: null,
    sourceNote: "Haddad heard it from the warehouse crew.",
    confirmed: false,
    counts: [3],
    facts: [14],
    people: ["w-haddad"],
  },
];

export const sampleTransactionRecords = (): SampleTransactionRecord[] => [
  {
    code: "TX-01",
    kind: "ORDER",
    at: "2024-02-12",
    amount: "139875.00",
    purpose: "Purchase order for lot 22 and the April–May deliveries",
    status: "DOCUMENTED",
    bank: null,
    sender: buyer,
    receiver: sampleClientName,
    counts: [1],
    people: ["w-iverson"],
  },
  {
    code: "TX-02",
    kind: "INVOICE",
    at: "2024-03-29",
    amount: "48200.00",
    purpose: "Invoice 114 — March deliveries",
    status: "DOCUMENTED",
    bank: null,
    dateNote: "Due 28 Apr 2024",
    sender: buyer,
    receiver: sampleClientName,
    evidence: ["MSC-000201"],
    counts: [1, 2, 3],
    facts: [7],
    people: ["w-marsh"],
  },
  {
    code: "TX-03",
    kind: "INVOICE",
    at: "2024-04-30",
    amount: "51750.00",
    purpose: "Invoice 118 — April deliveries",
    status: "DOCUMENTED",
    bank: null,
    dateNote: "Due 30 May 2024",
    sender: buyer,
    receiver: sampleClientName,
    evidence: ["MSC-000202"],
    counts: [1, 2],
    facts: [8],
    people: ["w-marsh"],
  },
  {
    code: "TX-04",
    kind: "INVOICE",
    at: "2024-05-31",
    amount: "39925.00",
    purpose: "Invoice 121 — May deliveries",
    status: "DOCUMENTED",
    bank: null,
    dateNote: "Due 30 Jun 2024",
    sender: buyer,
    receiver: sampleClientName,
    evidence: ["MSC-000203"],
    counts: [1, 2],
    facts: [9],
    people: ["w-marsh"],
  },
  {
    code: "TX-05",
    kind: "DELIVERY",
    at: "2024-03-21",
    amount: "48200.00",
    purpose: "Lot 22 delivered to the Alder warehouse",
    status: "DOCUMENTED",
    bank: null,
    sender: sampleClientName,
    receiver: buyer,
    evidence: ["MSC-000220", "CFL-000412"],
    counts: [1, 3],
    facts: [3, 20],
    people: ["w-haddad"],
  },
  {
    code: "TX-06",
    kind: "FIAT_ACH",
    at: "2024-01-16",
    amount: "36400.00",
    purpose: "Payment of Invoice 109 (January deliveries)",
    status: "DOCUMENTED",
    bank,
    sender: buyer,
    receiver: sampleClientName,
    accountRef: "ACH 0116-2291",
    evidence: ["MSC-000210"],
  },
  {
    code: "TX-07",
    kind: "FIAT_ACH",
    at: "2024-02-15",
    amount: "41150.00",
    purpose: "Payment of Invoice 111 (February deliveries)",
    status: "DOCUMENTED",
    bank,
    sender: buyer,
    receiver: sampleClientName,
    accountRef: "ACH 0215-3307",
    evidence: ["MSC-000210"],
  },
  {
    code: "TX-08",
    kind: "FIAT_WIRE",
    at: "2024-05-20",
    amount: "6480.00",
    purpose: "Cold storage and re-delivery of the held lot",
    status: "ASSERTED",
    bank,
    sender: sampleClientName,
    receiver: "Polar Cold Storage, Inc.",
    notes: "Ask the client for the cold-store invoices.",
    counts: [1],
    facts: [18],
    people: ["w-okafor"],
  },
  {
    code: "TX-09",
    kind: "FIAT_CHECK",
    at: "2024-07-02",
    amount: "5000.00",
    purpose: "Check tendered as payment in full, returned uncashed",
    status: "UNVERIFIED",
    bank: null,
    sender: buyer,
    receiver: sampleClientName,
    notes: "Marsh says the check went back by courier; there is no copy in the file.",
    people: ["w-marsh"],
  },
  {
    code: "TX-10",
    kind: "OTHER",
    at: "2024-04-12",
    amount: "4820.00",
    purpose: "Credit note Castellan asked for on the returned pallets",
    status: "MISSING_LINK",
    bank: null,
    sender: sampleClientName,
    receiver: buyer,
    evidence: ["MSC-000250"],
  },
  {
    code: "TX-11",
    kind: "FIAT_WIRE",
    at: "2024-05-14",
    amount: "9800.00",
    currency: "EUR",
    purpose: "Co-packer's payment for goods resold from the April delivery",
    status: "UNVERIFIED",
    bank: null,
    dateNote: "From Castellan's ledger, not yet produced",
    sender: "Maison Duret SA",
    receiver: buyer,
    counts: [3],
    facts: [15],
  },
];
