import type { CourtFormat } from "../model/tree";

/** The one-line note shown with a format: where its layout comes from and how far to trust it. */
export function sourceNote(format: Pick<CourtFormat, "status" | "source">): string {
  if (format.status === "custom") return "Set up by your firm. Confirm against the court's current rules before filing.";
  const from = `From ${format.source.rule || "Common practice"}`;
  const read = format.source.checked ? `, read ${format.source.checked}` : "";
  const trust =
    format.status === "verified"
      ? "Local rules are amended from time to time — confirm against the current version before filing."
      : "Not yet checked line by line against the rule — confirm before filing.";
  return `${from}${read}. ${trust}`;
}
