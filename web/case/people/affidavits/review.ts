import type { AffidavitStatus } from "../../../api/enums";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { allowed } from "../../claims/pieces/permissions";

// Which review decisions a statement offers: none for a draft (not submitted)
// or a signed one (final), nor without the review right.

export interface ReviewChoices {
  start: boolean;
  return: boolean;
  accept: boolean;
}

const none: ReviewChoices = { start: false, return: false, accept: false };

export function reviewChoices(status: AffidavitStatus, ctx: Pick<ViewContext, "can" | "readOnly">): ReviewChoices {
  if (!allowed(ctx, "affidavit.review") || status === "DRAFT" || status === "SIGNED") return none;
  return { start: status === "SUBMITTED", return: true, accept: status !== "ACCEPTED" };
}

/** A fingerprint as its first and last four characters. */
export const shortHash = (hash: string): string => (hash.length <= 9 ? hash : `${hash.slice(0, 4)}…${hash.slice(-4)}`);
