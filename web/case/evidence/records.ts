import type { Privilege, ProductionStatus, Significance } from "../../api/enums";
import type { Annotation, EvidenceDetail, EvidenceRow } from "../../api/evidence";

// What the evidence views show, made from the service's answers (the live
// service and the sample backend answer alike, so one mapping serves both).

export interface EvidenceItem {
  id: string;
  code: string;
  title: string;
  custodian: string | null;
  evidenceType: string;
  privilege: Privilege;
  productionStatus: ProductionStatus;
  dateCreated: string | null;
  location: "FIRM_DRIVE" | "HALVANTO";
  path: string | null;
  mimeType: string;
  /** The record's version when the answer gave one (the list does not). */
  version: string | null;
}

export interface EvidenceLinks {
  facts: { id: string; code: string; relation: string; confirmed: boolean }[];
  counts: { id: string; number: number; title: string }[];
  people: { id: string; fullName: string }[];
}

export interface EvidenceRecord extends EvidenceItem {
  description: string | null;
  dateNote: string | null;
  source: string | null;
  originalFilename: string;
  byteSize: number;
  pageCount: number | null;
  sha256: string;
  integrityOk: boolean | null;
  batesBegin: string | null;
  batesEnd: string | null;
  significance: Significance | null;
  significanceNote: string | null;
  notes: string | null;
  authenticationNote: string | null;
  uploadedAt: string;
  uploadedBy: string | null;
  flagged: { by: string | null; at: string } | null;
  links: EvidenceLinks;
  familyMembers: { id: string; code: string; title: string }[];
  annotations: Annotation[];
  previewable: boolean;
  downloadable: boolean;
}

export function toEvidenceItem(row: EvidenceRow & { version?: string }): EvidenceItem {
  return {
    id: row.id,
    code: row.code,
    title: row.title,
    custodian: row.custodian,
    evidenceType: row.evidenceType,
    privilege: row.privilege,
    productionStatus: row.productionStatus,
    dateCreated: row.dateCreated,
    location: row.location === "FIRM_DRIVE" ? "FIRM_DRIVE" : "HALVANTO",
    path: row.path,
    mimeType: row.mimeType,
    version: row.version ?? null,
  };
}

export function toEvidenceRecord(detail: EvidenceDetail): EvidenceRecord {
  return {
    ...toEvidenceItem(detail),
    description: detail.description,
    dateNote: detail.dateNote,
    source: detail.source,
    originalFilename: detail.originalFilename,
    byteSize: detail.byteSize,
    pageCount: detail.pageCount,
    sha256: detail.sha256,
    integrityOk: detail.integrityOk ?? null,
    batesBegin: detail.batesBegin,
    batesEnd: detail.batesEnd,
    significance: detail.significance,
    significanceNote: detail.significanceNote,
    notes: detail.notes ?? null,
    authenticationNote: detail.authenticationNote,
    uploadedAt: detail.uploadedAt,
    uploadedBy: detail.uploadedBy,
    flagged: detail.flagged,
    links: { facts: detail.links?.facts ?? [], counts: detail.links?.counts ?? [], people: detail.links?.people ?? [] },
    familyMembers: detail.family?.members ?? [],
    annotations: detail.annotations ?? [],
    previewable: detail.previewable,
    downloadable: detail.downloadable,
  };
}
