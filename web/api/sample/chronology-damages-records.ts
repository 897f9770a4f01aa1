import type { AnyDamageCategory } from "../enums";

// The damages items of the full sample case in compact form: evidence by
// code, witnesses by id, counts by number. Their claimed amounts are the
// figures the overview sums (the unpaid invoices are those the facts cite);
// the late fees' claimed figure is older than its inputs, so it differs from
// its formula. The fifth item is a computed line: three times the storage
// costs.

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
    theory: "Unpaid invoices 114, 118 and 121",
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
    category: "INCIDENTAL",
    theory: "Cold storage and re-delivery of the held lot",
    amountClaimed: "6480.00",
    calculation: "Cold storage for 27 days and the freight back",
    formula: "[Cold storage] + [Re-delivery freight]",
    notes: "Invoices not yet obtained: ask the client for the cold-store invoices.",
    inputs: [
      { label: "Cold storage", value: "4,860.00", unit: "USD", note: "Polar Cold Storage, April and May" },
      { label: "Re-delivery freight", value: "1,620.00", unit: "USD", note: "Northgate Freight" },
    ],
    counts: [1],
    evidence: ["MSC-000320"],
    witnesses: ["w-okafor"],
  },
  {
    code: "D-3",
    category: "LATE_FEES",
    theory: "Late fees under section 6.2 of the Supply Agreement",
    amountClaimed: "8392.50",
    calculation: "1.5% a month on the balance outstanding",
    formula: "[Balance outstanding] × [Monthly late fee] × [Months outstanding]",
    assumptions: "The months blend the three due dates.",
    inputs: [
      { label: "Monthly late fee", value: "1.5", unit: "%", evidence: "MSC-000101", note: "§ 6.2" },
      { label: "Balance outstanding", value: "139,875.00", unit: "USD", evidence: "MSC-000210" },
      { label: "Months outstanding", value: "4.5", unit: "months", note: "From the due dates to 15 September" },
    ],
    counts: [1],
    evidence: ["MSC-000101", "MSC-000210"],
  },
  {
    code: "D-4",
    category: "INTEREST",
    theory: "Prejudgment interest at the statutory rate",
    amountClaimed: "7460.00",
    calculation: "9% a year on each invoice from its due date",
    notes: "Record the rate and the days behind this figure.",
    inputs: [],
    counts: [1, 2],
  },
  {
    code: "D-5",
    category: "STATUTORY",
    theory: "Treble damages on the storage costs",
    amountClaimed: null,
    calculation: "Three times the storage costs, Commercial Code § 14-210",
    computed: { multiplier: 3, of: ["d-2"] },
    notes: "Only if the unfair-practices theory is pleaded.",
    inputs: [],
    counts: [1],
  },
];
