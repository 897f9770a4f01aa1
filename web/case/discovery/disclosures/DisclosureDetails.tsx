import { formatDate } from "../../../shell/kit/format";
import { KeyValueList } from "../../../shell/kit/inspector";
import type { DisclosureView } from "./adapt";

// The rows that describe a disclosure, in its inspector and its item view.

const dollars = new Intl.NumberFormat("en-US", { style: "currency", currency: "USD" });
/** US dollars, or "—" for none. */
export const usdText = (amount: number | null): string => (amount === null ? "—" : dollars.format(amount));

export const disclosureKind = (d: Pick<DisclosureView, "draft" | "supplement">): string => (d.draft ? "Draft" : d.supplement > 0 ? `Supplement ${d.supplement}` : "Initial");

/** The rule, and whether the disclosure is a draft, the firm's or the other side's. */
export const disclosureSub = (d: Pick<DisclosureView, "rule" | "draft" | "direction">): string => `${d.rule} · ${d.draft ? "Draft" : d.direction === "SERVED" ? "Served by us" : "Served on us"}`;

export function DisclosureDetails({ disclosure: d }: { disclosure: DisclosureView }) {
  return (
    <KeyValueList
      rows={[
        ["Party", d.party],
        ["Served", d.servedAt ? formatDate(d.servedAt) : null],
        ["Kind", disclosureKind(d)],
        ["People", String(d.people)],
        ["Documents", String(d.documents)],
        ["Damages", usdText(d.damagesTotal)],
        ["Insurance", String(d.insurance)],
      ]}
    />
  );
}
