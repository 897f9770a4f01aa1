import type { ComposerDocument, ComposerDocumentMeta, DocumentLock, DocumentLocation, DocumentStatus } from "../../api/composer";
import type { CaseData, ComposerTree, CourtFormat, EvidenceNow } from "../model/tree";
import { nobody } from "./texts";

// The shapes the Composer's views use, mapped from the service's answers.

export interface DocumentMeta {
  id: string;
  title: string;
  docType: string;
  status: DocumentStatus;
  formatKey: string;
  updatedAt: string;
  updatedBy: string | null;
  lock: DocumentLock | null;
  /** The service's revision as text: the base of the next save. */
  currentVersionId: string;
  words: number;
  location: DocumentLocation;
  path: string | null;
}

export interface OpenDocument {
  meta: DocumentMeta;
  content: ComposerTree;
  caseData: CaseData;
  format: CourtFormat;
  trackChanges: boolean;
  exhibits: { evidenceId: string; label: string }[];
  evidenceNow: Record<string, EvidenceNow>;
  restricted: boolean;
}

export interface VersionEntry {
  id: string;
  label: string;
  createdAt: string;
  createdBy: string;
}

export function toMeta(meta: ComposerDocumentMeta): DocumentMeta {
  return {
    id: meta.id,
    title: meta.title,
    docType: meta.docType,
    status: meta.status,
    formatKey: meta.formatKey,
    updatedAt: meta.updatedAt,
    updatedBy: meta.updatedBy,
    lock: meta.lock,
    currentVersionId: String(meta.revision),
    words: meta.words,
    location: meta.location,
    path: meta.path,
  };
}

export function toDocument(document: ComposerDocument): OpenDocument {
  return {
    meta: toMeta(document.meta),
    content: document.content,
    caseData: document.caseData,
    format: document.format,
    trackChanges: document.trackChanges,
    exhibits: document.exhibits.map(({ evidenceId, label }) => ({ evidenceId, label })),
    evidenceNow: document.evidenceNow,
    restricted: document.restricted,
  };
}

const textOf = (value: unknown): string | null => (typeof value === "string" && value !== "" ? value : null);

/** A version record of the service; a missing author shows "—". */
export function toVersion(record: Record<string, unknown>): VersionEntry {
  return {
    id: String(record.id ?? ""),
    label: typeof record.label === "string" ? record.label : "",
    createdAt: String(record.createdAt ?? ""),
    createdBy: textOf(record.createdBy) ?? nobody,
  };
}
