import type { MatterRole, Privilege, ProductionStatus } from "../../api/enums";

// Display labels and pill tones of the contract's shared enumerations.

export type Tone = "green" | "amber" | "red" | "brand" | "violet" | "slate";

export interface ToneLabel {
  label: string;
  tone: Tone;
}

export const roleLabels: Readonly<Record<MatterRole, string>> = {
  LEAD_ATTORNEY: "Lead attorney",
  ATTORNEY: "Attorney",
  PARALEGAL: "Paralegal",
  ADMINISTRATOR: "Administrator",
};

export const productionStatusLabels: Readonly<Record<ProductionStatus, ToneLabel>> = {
  COLLECTED: { label: "Collected", tone: "slate" },
  INGESTED: { label: "Ingested", tone: "slate" },
  REVIEWED: { label: "Reviewed", tone: "brand" },
  RELEVANT: { label: "Relevant", tone: "brand" },
  POTENTIALLY_RESPONSIVE: { label: "Responsive?", tone: "amber" },
  PRIVILEGE_REVIEW: { label: "Privilege review", tone: "amber" },
  ATTORNEY_APPROVED: { label: "Approved", tone: "green" },
  BATES_ASSIGNED: { label: "Bates assigned", tone: "green" },
  PRODUCED: { label: "Produced", tone: "green" },
  WITHHELD: { label: "Withheld", tone: "red" },
  LOGGED: { label: "Logged", tone: "red" },
};

export const privilegeLabels: Readonly<Record<Privilege, string>> = {
  NON_PRIVILEGED: "Not privileged",
  POTENTIALLY_PRIVILEGED: "Possibly privileged",
  ATTORNEY_CLIENT: "Attorney–client",
  ATTORNEY_WORK_PRODUCT: "Work product",
  COMMON_INTEREST: "Common interest",
  ATTORNEY_REVIEW_REQUIRED: "Needs attorney review",
};

/** The pill of a privilege value; none for an item that is not privileged. */
export function privilegePill(privilege: Privilege): ToneLabel | null {
  if (privilege === "NON_PRIVILEGED") return null;
  const caution = privilege === "POTENTIALLY_PRIVILEGED" || privilege === "ATTORNEY_REVIEW_REQUIRED";
  return { label: privilegeLabels[privilege], tone: caution ? "amber" : "red" };
}

const evidenceTypeNames: Readonly<Record<string, string>> = {
  EMAIL: "Email",
  CORRESPONDENCE: "Letter",
  SPREADSHEET: "Sheet",
  TEXT_MESSAGE: "Text",
  BANK_STATEMENT: "Bank stmt.",
  ACCOUNTING_RECORD: "Accounting",
  FINANCIAL_STATEMENT: "Financials",
  BLOCKCHAIN_RECORD: "Blockchain",
  TRANSACTION_RECORD: "Transaction",
  CORPORATE_DOCUMENT: "Corporate",
  PHOTOGRAPH: "Photo",
};

/** A short label for an evidence type; others read as their words in sentence case. */
export function evidenceTypeLabel(type: string): string {
  return evidenceTypeNames[type] ?? `${type.charAt(0)}${type.slice(1).toLowerCase().replaceAll("_", " ")}`;
}
