import type { EvidenceDetail, EvidenceRow } from "../../../web/api/evidence";

// Fictitious evidence records as the desktop tests' stand-ins for the service answer them: a row of
// the list, its detail, and the row again as the list shows a detail.

export const fictitiousRow = (n: number, over: Partial<EvidenceRow> = {}): EvidenceRow => ({
  id: `ev-${n}`,
  code: `FIC-${String(n).padStart(4, "0")}`,
  title: `Fictitious record ${n}`,
  custodian: "A. Custodian",
  evidenceType: "CORRESPONDENCE",
  privilege: "NON_PRIVILEGED",
  confidentiality: "CONFIDENTIAL",
  productionStatus: "REVIEWED",
  significance: null,
  mimeType: "application/pdf",
  byteSize: 1000 + n,
  pageCount: 1,
  dateCreated: `2024-0${n}-01T00:00:00Z`,
  uploadedAt: "2024-06-01T09:00:00Z",
  batesBegin: null,
  batesEnd: null,
  linkCounts: { facts: 0, counts: 0 },
  location: "HALVANTO",
  path: null,
  ...over,
});

/** The detail of a row: downloadable, no preview of its own unless `over` says so. */
export const fictitiousDetail = (item: EvidenceRow, sha256: string, version: string, over: Partial<EvidenceDetail> = {}): EvidenceDetail => ({
  ...item,
  description: null,
  originalFilename: `${item.title}.pdf`,
  sha256,
  source: null,
  dateReceived: null,
  dateNote: null,
  notes: null,
  significanceNote: null,
  flagged: null,
  uploadedBy: "A. Paralegal",
  integrityOk: true,
  ingestState: "DONE",
  textAvailable: true,
  downloadable: true,
  previewable: false,
  family: { parent: null, members: [] },
  links: { counts: [], facts: [], people: [] },
  version,
  authenticationNote: null,
  annotations: [],
  ...over,
});

/** A detail as the list shows it: only the row's members. */
export const rowOf = (detail: EvidenceDetail | EvidenceRow): EvidenceRow => {
  const fields = Object.keys(fictitiousRow(0)) as (keyof EvidenceRow)[];
  return Object.fromEntries(fields.map((key) => [key, detail[key]])) as unknown as EvidenceRow;
};
