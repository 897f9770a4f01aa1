import type { Privilege } from "./enums";

// A production as the productions views hold it and the Bates rules number
// it, with the privileges its log names and the three a withheld document
// can be logged under (their labels are the productions section's).

/** The privileges a privilege log names. */
export type LogPrivilege = Exclude<Privilege, "ATTORNEY_WORK_PRODUCT"> | "WORK_PRODUCT" | "ATTORNEY_CLIENT_AND_WORK_PRODUCT";

/** The privileges a document can be withheld under. */
export type WithholdPrivilege = "ATTORNEY_CLIENT" | "WORK_PRODUCT" | "ATTORNEY_CLIENT_AND_WORK_PRODUCT";

export interface ProductionItem {
  id: string;
  batesBegin: string | null;
  batesEnd: string | null;
  code: string;
  privilege: Privilege | null;
  pages: number | null;
  description: string;
  custodian: string | null;
  date: string | null;
  type: string;
  evidenceId: string | null;
  withheld: boolean;
}

export interface PrivilegeLogEntry {
  id: string;
  bates: string;
  code: string;
  date: string;
  author: string;
  recipients: string;
  privilege: LogPrivilege;
  description: string;
  evidenceId: string | null;
}

export interface ProductionSet {
  id: string;
  name: string;
  /** PRODUCED for the firm's own sets, RECEIVED for the other side's. */
  direction: "PRODUCED" | "RECEIVED";
  producedAt: string | null;
  batesBegin: string | null;
  batesEnd: string | null;
  items: ProductionItem[];
  privilegeLog: PrivilegeLogEntry[];
}

/** The fields of a log entry an edit may change (dates as days). */
export interface LogEdit {
  date?: string;
  author?: string;
  recipients?: string;
  privilege?: WithholdPrivilege;
  description?: string;
}
