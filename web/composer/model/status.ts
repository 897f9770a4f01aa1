import type { DocumentStatus } from "../../api/composer";

export type { DocumentStatus } from "../../api/composer";

/** Tones of the status pill. */
export type StatusTone = "slate" | "violet" | "amber" | "green" | "brand";

export const documentStatusInfo: Record<DocumentStatus, { label: string; tone: StatusTone }> = {
  DRAFT: { label: "Draft", tone: "slate" },
  ATTORNEY_REVIEW: { label: "Attorney review", tone: "violet" },
  PARTNER_REVIEW: { label: "Partner review", tone: "violet" },
  CLIENT_REVIEW: { label: "Client review", tone: "amber" },
  APPROVED: { label: "Approved", tone: "green" },
  READY_FOR_FILING: { label: "Ready for filing", tone: "green" },
  FILED: { label: "Filed", tone: "brand" },
};

/** The statuses a user may set by hand; the others come with approval and filing on the service. */
export const userStatuses: readonly DocumentStatus[] = ["DRAFT", "ATTORNEY_REVIEW", "PARTNER_REVIEW", "CLIENT_REVIEW"];

/** The status of a new document. */
export const initialStatus: DocumentStatus = "DRAFT";
