import { claimedCents } from "../damages-totals";
import { formatCents, formatMoney } from "../money";
import type { ReportTable } from "../reports";
import type { ProductionStatus } from "../enums";
import { sentenceCase } from "../sentence-case";
import { sampleClaims } from "./claims";
import { sampleDamages } from "./chronology";
import { damageDocumented } from "./dashboard";
import { sampleEvidence } from "./evidence-rows";
import { sampleWitnesses } from "./people";
import { countList, listOr } from "./reports-cells";

// The initial-disclosure reports of the sample case: the people, the
// case-in-chief documents and the computation of damages, from the records
// the people, evidence and damages sections show.

const categories: Readonly<Record<string, string>> = {
  BOTH: "Discoverable information and potential trial witness",
  POTENTIAL_TRIAL_WITNESS: "Potential trial witness",
  DISCOVERABLE_INFORMATION_ONLY: "Discoverable information only",
};

export const disclosurePeople = (): ReportTable[] => [
  {
    caption: "A(i) — Individuals likely to have discoverable information",
    columns: ["Name", "Address", "Telephone", "Email", "Subjects of discoverable information", "Category"],
    rows: sampleWitnesses
      .filter((w) => w.disclosureStatus in categories)
      .sort((a, b) => a.fullName.localeCompare(b.fullName))
      .map((w) => [
        w.fullName,
        w.address ?? "Address not presently known",
        w.phone ?? "Not presently known",
        w.email ?? "Not presently known",
        w.expected.length > 0 ? w.expected.map((e) => e.subject).join("; ") : "None recorded",
        categories[w.disclosureStatus]!,
      ]),
    note: "Only people an attorney has approved appear here in the live report.",
  },
];

const disclosedStages: readonly ProductionStatus[] = ["ATTORNEY_APPROVED", "BATES_ASSIGNED", "PRODUCED", "LOGGED"];

/** The counts of the facts that cite the document. */
const countsCiting = (code: string): number[] => sampleClaims().facts.flatMap((f) => (f.ev.some(([c]) => c === code) ? f.counts : []));

export const disclosureDocuments = (): ReportTable[] => [
  {
    caption: "B — Documents, electronically stored information and tangible things",
    columns: ["Evidence ID", "Description", "Custodian", "Type", "Counts", "Bates range", "Production status"],
    rows: sampleEvidence
      .filter((e) => e.privilege === "NON_PRIVILEGED" && disclosedStages.includes(e.productionStatus))
      .map((e) => [
        e.code,
        e.title,
        e.custodian ?? "Not recorded",
        sentenceCase(e.evidenceType),
        countList(countsCiting(e.code)),
        e.batesBegin ? `${e.batesBegin}–${e.batesEnd ?? e.batesBegin}` : "Not assigned",
        sentenceCase(e.productionStatus),
      ]),
    note: "Privileged, potentially privileged and undetermined material is excluded.",
  },
];

/** The claimed amount; else a computed line's multiple of the items it names; else "Not documented". */
function amountText(item: (typeof sampleDamages)[number]): string {
  if (item.amountClaimed !== null) return formatMoney(item.amountClaimed, item.currency);
  if (item.computed) return `${formatCents(claimedCents(item, sampleDamages) ?? 0, item.currency)} (computed)`;
  return "Not documented";
}

export const damagesComputation = (): ReportTable[] => [
  {
    caption: "C — Computation of damages",
    columns: ["ID", "Category", "Claimant", "Counts", "Theory", "Amount", "Documented", "Supporting documents"],
    rows: sampleDamages.map((d) => [
      d.code,
      sentenceCase(d.category),
      d.claimantText,
      countList(d.counts.map((c) => c.number)),
      d.theory,
      amountText(d),
      damageDocumented(d) ? "Yes" : "No",
      listOr(
        d.evidence.map((e) => e.label),
        "None",
      ),
    ]),
  },
  {
    caption: "Inputs behind each computation",
    columns: ["Damage ID", "#", "Input", "Value", "Unit", "Source", "Note"],
    rows: sampleDamages.flatMap((d) => d.inputs.map((i) => [d.code, i.ordinal, i.label, i.value, i.unit, i.evidence?.label ?? "No source recorded", i.note])),
    note: "A category with no rows here has no visible computation and is reported as undocumented.",
  },
];
