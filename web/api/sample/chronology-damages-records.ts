import type { AnyDamageCategory } from "../enums";

// The damages items of the full sample case in compact form: evidence by
// code, witnesses by id, counts by number. The fifth item is a computed
// line: three times the unpaid invoices.

export interface SampleInputRecord {
  label: string;
  value: string;
  unit: string | null;
  evidence?: string;
  note?: string;
}

export interface SampleDamageRecord {
  code: string;
  category: AnyDamageCategory;
  theory: string;
  amountClaimed: string | null;
  calculation?: string;
  formula?: string;
  assumptions?: string;
  notes?: string;
  expertNeeded?: boolean;
  attorneyApproved?: boolean;
  disclosureReady?: boolean;
  computed?: { multiplier: number; of: string[] };
  inputs: SampleInputRecord[];
  counts?: number[];
  evidence?: string[];
  witnesses?: string[];
}

export const sampleDamageRecords = (): SampleDamageRecord[] => [
  {
    code: "D-1",
    category: "UNPAID_INVOICE",
    theory: "Unpaid price of Invoices 114, 118 and 121",
    amountClaimed: "139875.00",
    calculation: "The three invoices less payments received",
    formula: "[Invoice 114] + [Invoice 118] + [Invoice 121] − [Payments received]",
    attorneyApproved: true,
    disclosureReady: true,
    inputs: [
      { label: "Invoice 114", value: "48,200.00", unit: "USD", evidence: "MSC-000201" },
      { label: "Invoice 118", value: "51,750.00", unit: "USD", evidence: "MSC-000202" },
      { label: "Invoice 121", value: "39,925.00", unit: "USD", evidence: "MSC-000203" },
      { label: "Payments received", value: "0.00", unit: "USD", evidence: "MSC-000210", note: "Statement of account, June 2024" },
    ],
    counts: [1, 2],
    evidence: ["MSC-000201", "MSC-000202", "MSC-000203", "MSC-000210"],
    witnesses: ["w-marsh"],
  },
  {
    code: "D-2",
    category: "INTEREST",
    theory: "Contract interest on the unpaid invoices",
    amountClaimed: "10490.63",
    calculation: "1.5% a month under § 4.3, to 30 September 2024",
    formula: "[Unpaid principal] × [Monthly rate] × [Months]",
    assumptions: "Simple interest; the months blend the three due dates.",
    inputs: [
      { label: "Unpaid principal", value: "139,875.00", unit: "USD", evidence: "MSC-000210" },
      { label: "Monthly rate", value: "1.5", unit: "%", evidence: "MSC-000101", note: "§ 4.3" },
      { label: "Months", value: "5", unit: null, note: "Blended from the three due dates" },
    ],
    counts: [1],
    evidence: ["MSC-000101", "MSC-000210"],
  },
  {
    code: "D-3",
    category: "INCIDENTAL",
    theory: "Storage and re-delivery of the held lot",
    amountClaimed: "6480.00",
    calculation: "Cold storage for 27 days and the freight back",
    formula: "[Cold storage] + [Re-delivery freight]",
    notes: "Ask the client for the cold-store invoices.",
    inputs: [
      { label: "Cold storage", value: "4,860.00", unit: "USD", note: "Polar Cold Storage, 27 days" },
      { label: "Re-delivery freight", value: "1,620.00", unit: "USD", note: "Northgate Freight" },
    ],
    counts: [1],
    witnesses: ["w-okafor"],
  },
  {
    code: "D-4",
    category: "LATE_FEES",
    theory: "Late fees under § 4.4",
    amountClaimed: "2100.00",
    calculation: "A fixed fee for each invoice paid late",
    formula: "[Late fee per invoice] × [Late invoices]",
    inputs: [
      { label: "Late fee per invoice", value: "750.00", unit: "USD", evidence: "MSC-000117", note: "Amendment No. 1 raised it from $700" },
      { label: "Late invoices", value: "3", unit: null, evidence: "MSC-000210" },
    ],
    counts: [1],
    evidence: ["MSC-000117"],
  },
  {
    code: "D-5",
    category: "STATUTORY",
    theory: "Treble damages on the unpaid invoices",
    amountClaimed: null,
    calculation: "Three times the unpaid price of goods accepted, Commercial Code § 14-210",
    computed: { multiplier: 3, of: ["d-1"] },
    notes: "Only if the account-stated count succeeds.",
    expertNeeded: false,
    inputs: [],
    counts: [2],
  },
];
