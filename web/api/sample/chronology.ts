import type { LinkRef } from "../common";

// The damages items of the full sample case, as far as the overview reads
// them: what is claimed, the computation's inputs and the evidence behind
// them. The unpaid invoices are the amounts the facts cite.

export type SampleDamageCategory = "INTEREST" | "LATE_FEES" | "LOST_BUSINESS" | "OTHER";

export interface SampleDamageInput {
  ordinal: number;
  label: string;
  value: string;
  unit: string | null;
  evidence: LinkRef | null;
  note: string | null;
}

export interface SampleDamage {
  id: string;
  code: string;
  category: SampleDamageCategory;
  theory: string;
  /** A decimal text, or null for an item not yet valued or computed from others. */
  amountClaimed: string | null;
  currency: string;
  inputs: SampleDamageInput[];
  evidence: LinkRef[];
  /** For a computed item: the multiplier and the ids of the items it multiplies. */
  computed: { multiplier: number; of: string[] } | null;
}

const ref = (code: string): LinkRef => ({ id: code.toLowerCase(), label: code });

const input = (ordinal: number, label: string, value: string, unit: string | null, evidence: string | null, note: string | null = null): SampleDamageInput => ({
  ordinal,
  label,
  value,
  unit,
  evidence: evidence ? ref(evidence) : null,
  note,
});

const damage = (
  n: number,
  category: SampleDamageCategory,
  theory: string,
  amountClaimed: string | null,
  inputs: SampleDamageInput[],
  evidence: string[],
  computed: SampleDamage["computed"] = null,
): SampleDamage => ({ id: `d-${n}`, code: `D-${n}`, category, theory, amountClaimed, currency: "USD", inputs, evidence: evidence.map(ref), computed });

const buildDamages = (): SampleDamage[] => [
  damage(
    1,
    "OTHER",
    "Unpaid invoices 114, 118 and 121",
    "139875.00",
    [
      input(1, "Invoice 114", "48200.00", "USD", "MSC-000201"),
      input(2, "Invoice 118", "51750.00", "USD", "MSC-000202"),
      input(3, "Invoice 121", "39925.00", "USD", "MSC-000203"),
    ],
    ["MSC-000201", "MSC-000202", "MSC-000203", "MSC-000210"],
  ),
  damage(
    2,
    "OTHER",
    "Cold storage and re-delivery of the held lot",
    "6480.00",
    [input(1, "Cold-store charges, April and May", "6480.00", "USD", null, "Invoices not yet obtained")],
    ["MSC-000320"],
  ),
  damage(
    3,
    "LATE_FEES",
    "Late fees under section 6.2 of the Supply Agreement",
    "8392.50",
    [
      input(1, "Monthly late fee", "1.5", "%", "MSC-000101"),
      input(2, "Balance outstanding", "139875.00", "USD", "MSC-000210"),
      input(3, "Months outstanding", "4", "months", null),
    ],
    ["MSC-000101", "MSC-000210"],
  ),
  damage(4, "INTEREST", "Prejudgment interest at the statutory rate", "7460.00", [], []),
  damage(5, "LOST_BUSINESS", "Treble damages on the storage costs (unfair practices claim)", null, [], [], { multiplier: 3, of: ["d-2"] }),
];

/** The five damages items of the sample case. */
export const sampleDamages: SampleDamage[] = buildDamages();
