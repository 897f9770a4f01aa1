import type { Annotation, AnnotationCreate, EvidenceDetail, EvidencePage, EvidenceRow } from "../evidence";
import type { DriveEvidenceCreate, DriveEvidenceCreated } from "../evidence-files";
import { sampleCaseMatterId } from "./matter-list";
import { sampleMe } from "./user";
import { buildSampleDetail, firmPrefix, sampleEvidence, sampleFingerprint } from "./evidence-rows";

// The sample evidence of the page: the rows, the edits merged over their
// details, and the sample-mode writes (edits, flags, notes, registrations
// from the firm drive, simulated uploads). Everything lives as long as the
// page; every other matter has no evidence.

/** Evidence id → the fields changed in sample mode, merged over the detail. */
export const sampleEvidenceEdits = new Map<string, Partial<EvidenceDetail>>();

/** Fingerprints and file names of the files added in sample mode, for duplicate tests and viewing. */
const addedFiles = new Map<string, { sha256: string; originalFilename: string }>();

const notFound = { status: 404, code: "not_found", message: "Not found." };

const rowsOf = (matterId: string): EvidenceRow[] => (matterId === sampleCaseMatterId ? sampleEvidence : []);
const rowOf = (matterId: string, id: string) => rowsOf(matterId).find((row) => row.id === id) ?? null;

/** The list answer: rows whose code, title and custodian hold the search text. */
export function sampleEvidenceList(matterId: string, q?: string): EvidencePage {
  const wanted = (q ?? "").trim().toLowerCase();
  const items = rowsOf(matterId)
    .filter((row) => `${row.code} ${row.title} ${row.custodian ?? ""}`.toLowerCase().includes(wanted))
    .map((row) => ({ ...row }));
  return { items, nextCursor: null, total: items.length };
}

/** The detail of an item with its sample edits; null (not found) for an id without a row. */
export function sampleEvidenceItem(matterId: string, id: string): EvidenceDetail | null {
  const row = rowOf(matterId, id);
  if (!row) return null;
  return { ...buildSampleDetail(row), ...addedFiles.get(id), ...sampleEvidenceEdits.get(id) };
}

function requireItem(matterId: string, id: string): EvidenceDetail {
  const item = sampleEvidenceItem(matterId, id);
  if (!item) throw notFound;
  return item;
}

function edit(id: string, change: Partial<EvidenceDetail>): void {
  const earlier = sampleEvidenceEdits.get(id) ?? {};
  sampleEvidenceEdits.set(id, { ...earlier, ...change });
}

const nextVersion = (item: EvidenceDetail) => String((Number(item.version) || 1) + 1);

/** PATCH "/evidence/{id}": copies the fields the row has into it and merges them all into the edits. */
export function sampleEvidencePatch(matterId: string, id: string, fields: Partial<EvidenceDetail>): EvidenceDetail {
  const item = requireItem(matterId, id);
  const row = rowOf(matterId, id)!;
  for (const [key, value] of Object.entries(fields)) {
    if (key in row) (row as unknown as Record<string, unknown>)[key] = value;
  }
  edit(id, { ...fields, version: nextVersion(item) });
  return sampleEvidenceItem(matterId, id)!;
}

/** POST (on) or DELETE (off) "/evidence/{id}/flag". */
export function sampleEvidenceFlag(matterId: string, id: string, on: boolean): EvidenceDetail {
  const item = requireItem(matterId, id);
  edit(id, { flagged: on ? { by: sampleMe.name, at: new Date().toISOString() } : null, version: nextVersion(item) });
  return sampleEvidenceItem(matterId, id)!;
}

let annotationCounter = 0;

export function sampleAddAnnotation(matterId: string, id: string, note: AnnotationCreate & { layer: Annotation["layer"] }): Annotation {
  const item = requireItem(matterId, id);
  const annotation: Annotation = {
    id: `an-sample-${++annotationCounter}`,
    layer: note.layer,
    page: note.page ?? null,
    text: note.text,
    createdAt: new Date().toISOString(),
    createdBy: sampleMe.name,
  };
  edit(id, { annotations: [...item.annotations, annotation] });
  return annotation;
}

export function sampleRemoveAnnotation(matterId: string, id: string, annotationId: string): null {
  const item = requireItem(matterId, id);
  edit(id, { annotations: item.annotations.filter((a) => a.id !== annotationId) });
  return null;
}

/** The next code of the firm's series: one above the highest listed number. */
function nextSampleCode(): string {
  const numbers = sampleEvidence.filter((row) => row.code.startsWith(firmPrefix)).map((row) => Number(row.code.slice(firmPrefix.length)));
  return `${firmPrefix}${String(Math.max(0, ...numbers) + 1).padStart(6, "0")}`;
}

const withoutExtension = (name: string) => (name.lastIndexOf(".") > 0 ? name.slice(0, name.lastIndexOf(".")) : name);
const trimmedOrNull = (text: string | undefined) => (text && text.trim() !== "" ? text.trim() : null);

interface NewFile {
  name: string;
  size: number;
  mimeType: string;
  custodian?: string;
  source?: string;
}

function addRow(file: NewFile, location: EvidenceRow["location"], path: string | null, sha256: (code: string) => string): EvidenceRow {
  const code = nextSampleCode();
  const row: EvidenceRow = {
    id: code.toLowerCase(),
    code,
    title: withoutExtension(file.name),
    custodian: trimmedOrNull(file.custodian),
    evidenceType: "OTHER",
    privilege: "NON_PRIVILEGED",
    confidentiality: "CONFIDENTIAL",
    productionStatus: "COLLECTED",
    significance: null,
    mimeType: file.mimeType,
    byteSize: file.size,
    pageCount: null,
    dateCreated: null,
    uploadedAt: new Date().toISOString(),
    batesBegin: null,
    batesEnd: null,
    linkCounts: { facts: 0, counts: 0 },
    location,
    path,
  };
  sampleEvidence.push(row);
  addedFiles.set(row.id, { sha256: sha256(code), originalFilename: file.name });
  edit(row.id, { source: trimmedOrNull(file.source), uploadedBy: sampleMe.name });
  return row;
}

/**
 * POST "/evidence/register" in sample mode: a file on the firm drive becomes a
 * row, unless a row already holds its content, which is refused as the
 * service refuses it.
 */
export function sampleRegister(matterId: string, record: DriveEvidenceCreate): DriveEvidenceCreated {
  const sha = record.sha256.toLowerCase();
  const existing = rowsOf(matterId).find((row) => sampleEvidenceItem(matterId, row.id)!.sha256.toLowerCase() === sha);
  if (existing) {
    throw { status: 409, code: "duplicate", message: "This file is already in evidence.", duplicateOf: { id: existing.id, code: existing.code } };
  }
  if (matterId !== sampleCaseMatterId) throw notFound;
  const file = { name: record.filename, size: record.size, mimeType: record.mimeType, custodian: record.custodian, source: record.source };
  return { code: addRow(file, "FIRM_DRIVE", record.relativePath, () => sha).code };
}

/** A simulated upload to the service: a new row kept there; answers its code. */
export function sampleAddUploaded(matterId: string, file: { name: string; size: number; mimeType: string }, fields: { custodian: string; source: string }): string {
  if (matterId !== sampleCaseMatterId) throw notFound;
  return addRow({ ...file, ...fields }, "HALVANTO", null, sampleFingerprint).code;
}

/** A firm-drive item whose file was sent to the service later; answers its code. */
export function sampleKeepOnService(matterId: string, id: string): string {
  requireItem(matterId, id);
  const row = rowOf(matterId, id)!;
  row.location = "HALVANTO";
  row.path = null;
  return row.code;
}
