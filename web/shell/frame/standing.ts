import type { Standing } from "../../api/matters";
import { formatDate } from "../kit/format";

/** The read-only text of a matter's standing, or null when the matter is writable. */
export function standingText(standing: Standing): string | null {
  if (standing.suspended) return "Firm suspended · read-only";
  if (standing.firm === "read-only") {
    return standing.readOnlyUntil ? `Read-only until ${formatDate(standing.readOnlyUntil)} · export your case` : "Read-only";
  }
  if (standing.firm === "closed") return "Firm closed · read-only";
  if (standing.closed) return "Case closed · read-only";
  if (standing.moduleHeld) return null;
  return "Practice module ended · read-only";
}
