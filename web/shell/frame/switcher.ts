import type { MatterSummary } from "../../api/matters";
import { orderMatters } from "../launch/caseList";

/** The case switcher's rows: the filter over name, caption, case number and court; open before closed, then by name. */
export function switcherRows(matters: readonly MatterSummary[], filter: string): MatterSummary[] {
  const wanted = filter.trim().toLowerCase();
  const kept = wanted
    ? matters.filter((m) => [m.name, m.caption, m.caseNumber ?? "", m.court ?? ""].join(" ").toLowerCase().includes(wanted))
    : matters;
  return orderMatters(kept);
}
