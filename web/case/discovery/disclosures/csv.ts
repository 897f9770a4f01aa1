import { formatDate } from "../../../shell/kit/format";
import { discoveryCsv, type CsvCell } from "../shared";
import type { DisclosureView, InsuranceStatus } from "./adapt";

// The disclosures as one CSV file, section by section.

export const insuranceLabels: Readonly<Record<InsuranceStatus, string>> = {
  LOCATED: "Located",
  NONE: "None",
  NOT_LOCATED: "Not located",
  ATTORNEY_REVIEWING: "Attorney review",
};

/** An amount in US dollars, as a spreadsheet reads it; empty for none. */
const usd = (amount: number | null): CsvCell => (amount === null ? null : amount.toFixed(2));

export function disclosureCsv(d: DisclosureView): string {
  return discoveryCsv([
    [d.title],
    [d.servedAt ? `${d.rule} · served ${formatDate(d.servedAt)}` : `${d.rule} · draft`],
    [],
    ["A. Individuals likely to have discoverable information"],
    ["Name", "Role", "Contact", "Subjects of information"],
    ...d.peopleList.map((p) => [p.name, p.role, p.contact, p.subjects]),
    [],
    ["B. Documents"],
    ["Description", "Category", "Custodian", "Range", "Evidence"],
    ...d.documentList.map((x) => [x.description, x.category, x.custodian, x.range, x.evidence.join(" ")]),
    [],
    ["C. Damages computation"],
    ["Category", "Amount", "Computation", "Evidence"],
    ...d.damages.map((x) => [x.category, usd(x.amount), x.computation, x.evidence.join(" ")]),
    [],
    ["D. Insurance agreements"],
    ["Agreement", "Party", "Status"],
    ...d.insuranceList.map((x) => [x.description, x.party, insuranceLabels[x.status]]),
  ]);
}
