import type { AdmissionAnswer, GapKind, RequestKind, RequestStatus, ServiceMethod, Severity, WorkStatus } from "../../api/enums";
import type { SelectOption } from "../../shell/kit/fields";
import type { ToneLabel } from "../../shell/kit/labels";

// The label and colour tables of the discovery sections, each in the order
// its select list offers it.

export const gapSeverities: Readonly<Record<Severity, ToneLabel & { rank: number }>> = {
  CRITICAL: { label: "Critical", tone: "red", rank: 0 },
  HIGH: { label: "High", tone: "red", rank: 1 },
  MEDIUM: { label: "Medium", tone: "amber", rank: 2 },
  LOW: { label: "Low", tone: "slate", rank: 3 },
};

export const gapStatuses: Readonly<Record<WorkStatus, ToneLabel & { verb: string }>> = {
  OPEN: { label: "Open", tone: "brand", verb: "Reopened" },
  IN_PROGRESS: { label: "In progress", tone: "violet", verb: "Started" },
  RESOLVED: { label: "Resolved", tone: "green", verb: "Resolved" },
  WONT_FIX: { label: "Won’t fix", tone: "slate", verb: "Closed" },
};

export const gapKindLabels: Readonly<Record<GapKind, string>> = {
  MISSING_EVIDENCE: "Missing evidence",
  MISSING_WITNESS_CONFIRMATION: "Witness not confirmed",
  MISSING_CONTACT_INFORMATION: "Missing contact",
  UNSUPPORTED_ALLEGATION: "Unsupported allegation",
  UNAUTHENTICATED_EVIDENCE: "Not authenticated",
  MISSING_REFERENCED_DOCUMENT: "Missing referenced document",
  UNDOCUMENTED_DAMAGES: "Undocumented damages",
  IDENTITY_UNRESOLVED: "Identity unresolved",
  MISSING_TRANSACTION_LINK: "Missing transaction link",
  CONTRADICTION: "Contradiction",
  OTHER: "Other",
};

export const setStatuses: Readonly<Record<RequestStatus, ToneLabel>> = {
  DRAFT: { label: "Draft", tone: "slate" },
  PENDING: { label: "Awaiting response", tone: "brand" },
  DUE: { label: "Response due", tone: "violet" },
  ANSWERED: { label: "Answered", tone: "green" },
  OBJECTIONS: { label: "Objections", tone: "red" },
  OVERDUE: { label: "Overdue", tone: "amber" },
};

export const setKinds: Readonly<Record<RequestKind, { label: string; noun: string; placeholder: string }>> = {
  PRODUCTION: { label: "Production", noun: "Request for Production", placeholder: "Plaintiff’s First Requests for Production" },
  INTERROGATORIES: { label: "Interrogatories", noun: "Interrogatory", placeholder: "Plaintiff’s First Interrogatories" },
  ADMISSION: { label: "Admission", noun: "Request for Admission", placeholder: "Plaintiff’s First Requests for Admission" },
};

export const admissionLabels: Readonly<Record<AdmissionAnswer, ToneLabel>> = {
  ADMITTED: { label: "Admitted", tone: "green" },
  DENIED: { label: "Denied", tone: "red" },
  PARTIAL: { label: "Partial", tone: "violet" },
  UNABLE: { label: "Unable to admit or deny", tone: "amber" },
};

/** The service methods as the set editor offers them; "" is none. */
export const methodOptions: readonly SelectOption<ServiceMethod | "">[] = [
  { value: "", label: "Not recorded" },
  { value: "EMAIL", label: "Email" },
  { value: "MAIL", label: "Mail" },
  { value: "HAND", label: "Hand" },
  { value: "ELECTRONIC_FILING", label: "E-filing" },
];

/** A method as shown outside the editor: "E-filing", else the value with only its first letter upper-case. */
export const methodLabel = (method: ServiceMethod): string =>
  method === "ELECTRONIC_FILING" ? "E-filing" : method.charAt(0) + method.slice(1).toLowerCase();
