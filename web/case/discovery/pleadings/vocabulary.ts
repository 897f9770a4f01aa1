import type { PleadingKind, ResponseKind } from "../../../api/enums";
import type { ToneLabel } from "../../../shell/kit/labels";
import type { ParagraphType } from "./model";

// The pleadings' label tables; response kinds in their sort order.

export const pleadingKindLabels: Readonly<Record<PleadingKind, string>> = {
  COMPLAINT: "Complaint",
  ANSWER: "Answer",
  COUNTERCLAIM: "Counterclaim",
  THIRD_PARTY_COMPLAINT: "Third-party complaint",
  REPLY: "Reply",
  AMENDED_PLEADING: "Amended pleading",
  MOTION: "Motion",
  OTHER: "Other",
};

export const paragraphTypes: Readonly<Record<ParagraphType, ToneLabel>> = {
  ALLEGATION: { label: "Allegation", tone: "slate" },
  INCORPORATION: { label: "Incorporation", tone: "slate" },
  RESPONSE: { label: "Response", tone: "brand" },
  DEFENSE: { label: "Defense", tone: "violet" },
  PRAYER: { label: "Prayer", tone: "slate" },
};

export const responseKinds: Readonly<Record<ResponseKind, ToneLabel>> = {
  ADMITTED: { label: "Admit", tone: "green" },
  DENIED: { label: "Deny", tone: "red" },
  PARTIAL: { label: "Partial", tone: "violet" },
  LACKS_KNOWLEDGE: { label: "Lack knowledge", tone: "amber" },
  NO_RESPONSE_REQUIRED: { label: "No response required", tone: "slate" },
  UNCLEAR: { label: "Unclear", tone: "slate" },
};

const order = Object.keys(responseKinds) as ResponseKind[];
/** The sort rank of a response; none sorts last. */
export const responseRank = (kind: ResponseKind | null): number => (kind === null ? order.length : order.indexOf(kind));

/** The kinds the matrix menu records. */
export const recordableKinds: readonly ResponseKind[] = ["ADMITTED", "DENIED", "PARTIAL", "LACKS_KNOWLEDGE"];
