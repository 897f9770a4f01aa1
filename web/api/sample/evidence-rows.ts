import type { EvidenceType, Privilege, ProductionStatus, Significance } from "../enums";
import type { EvidenceDetail, EvidenceRow } from "../evidence";
import { firmDriveName } from "./firm-drive-name";

// The 48 evidence rows of the full sample case: twenty listed documents
// (among them every document the sample facts cite) and 28 rows of the
// defendants' production, generated under their prefix. Each row's detail is
// built from it, and one listed row carries a fuller detail.

/** The firm's prefix of its own documents; new sample items continue its series. */
export const firmPrefix = "MSC-";
/** The defendants' production prefix of the generated rows. */
export const productionPrefix = "CFL-";

export const mime = {
  pdf: "application/pdf",
  docx: "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
  xlsx: "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
  eml: "message/rfc822",
  csv: "text/csv",
  mp3: "audio/mpeg",
  jpg: "image/jpeg",
  png: "image/png",
} as const;

/** When every sample file was put into the case. */
export const sampleUploadedAt = "2024-06-20T15:42:00Z";
const sampleReceivedAt = "2024-06-18T00:00:00Z";
/** Who put them in. */
export const sampleUploader = "Priya Nand";

interface Listed {
  code: string;
  title: string;
  date: string | null;
  custodian: string | null;
  type: EvidenceType;
  mimeType: string;
  firmDrive: boolean;
  status: ProductionStatus;
  privilege: Privilege;
  /** How many facts cite it (0 to 9); above 0 it also supports one count. */
  weight: number;
}

const listed = (
  code: string,
  title: string,
  date: string | null,
  custodian: string | null,
  type: EvidenceType,
  mimeType: string,
  firmDrive: boolean,
  status: ProductionStatus,
  privilege: Privilege,
  weight: number,
): Listed => ({ code, title, date, custodian, type, mimeType, firmDrive, status, privilege, weight });

const okafor = "Renata Okafor";
const marsh = "Lena Marsh";

// The documents the sample facts cite come first, under their codes, titles and dates.
const listedRows: readonly Listed[] = [
  listed("MSC-000101", "Supply Agreement, executed", "2021-03-02", okafor, "CONTRACT", mime.pdf, true, "ATTORNEY_APPROVED", "NON_PRIVILEGED", 9),
  listed("MSC-000117", "Amendment No. 1 to the Supply Agreement", "2022-01-10", okafor, "AGREEMENT", mime.pdf, true, "ATTORNEY_APPROVED", "NON_PRIVILEGED", 4),
  listed("MSC-000201", "Invoice 114 — March deliveries", "2024-03-29", marsh, "INVOICE", mime.pdf, false, "PRODUCED", "NON_PRIVILEGED", 5),
  listed("MSC-000202", "Invoice 118 — April deliveries", "2024-04-30", marsh, "INVOICE", mime.pdf, false, "PRODUCED", "NON_PRIVILEGED", 3),
  listed("MSC-000203", "Invoice 121 — May deliveries", "2024-05-31", marsh, "INVOICE", mime.pdf, false, "BATES_ASSIGNED", "NON_PRIVILEGED", 3),
  listed("MSC-000210", "Statement of account, June 2024", "2024-06-05", marsh, "ACCOUNTING_RECORD", mime.xlsx, true, "REVIEWED", "NON_PRIVILEGED", 2),
  listed("MSC-000220", "Bills of lading, March–May 2024", "2024-05-31", "Karim Haddad", "TRANSACTION_RECORD", mime.pdf, false, "RELEVANT", "NON_PRIVILEGED", 2),
  listed("MSC-000230", "Certificate of analysis, lot 22", "2024-03-18", "Quality Lab", "CORPORATE_DOCUMENT", mime.pdf, false, "RELEVANT", "NON_PRIVILEGED", 3),
  listed("MSC-000300", "Email: Iverson to Marsh re payment timing", "2024-06-12", marsh, "EMAIL", mime.eml, false, "POTENTIALLY_RESPONSIVE", "NON_PRIVILEGED", 4),
  listed("MSC-000301", "Email: Delacroix re out-of-tolerance batch", "2024-04-09", okafor, "EMAIL", mime.eml, false, "PRODUCED", "NON_PRIVILEGED", 6),
  listed("MSC-000310", "Demand letter to Castellan Foods", "2024-06-20", "Dana Whitlock", "CORRESPONDENCE", mime.docx, true, "ATTORNEY_APPROVED", "NON_PRIVILEGED", 3),
  listed("MSC-000320", "Cold-store temperature log, April 2024", "2024-04-30", okafor, "SPREADSHEET", mime.csv, true, "INGESTED", "NON_PRIVILEGED", 2),
  listed("CFL-000412", "Castellan receiving log, lot 22", "2024-03-21", "Paul Iverson", "SPREADSHEET", mime.xlsx, false, "INGESTED", "NON_PRIVILEGED", 1),
  listed("CFL-000455", "Castellan QA hold notice", "2024-04-10", "Simone Delacroix", "CORPORATE_DOCUMENT", mime.pdf, false, "INGESTED", "NON_PRIVILEGED", 1),
  listed("MSC-000240", "Call with Castellan purchasing", "2024-04-15", marsh, "AUDIO", mime.mp3, true, "REVIEWED", "NON_PRIVILEGED", 1),
  listed("MSC-000250", "Photograph of the returned pallets", "2024-04-12", "Karim Haddad", "PHOTOGRAPH", mime.jpg, false, "RELEVANT", "NON_PRIVILEGED", 1),
  listed("MSC-000330", "Memo on settlement posture", "2024-07-08", "Dana Whitlock", "NOTE", mime.docx, true, "WITHHELD", "ATTORNEY_WORK_PRODUCT", 0),
  listed("MSC-000340", "Email to counsel about the hold on payment", "2024-06-14", marsh, "EMAIL", mime.eml, true, "PRIVILEGE_REVIEW", "ATTORNEY_CLIENT", 1),
  listed("MSC-000350", "Board minutes, May 2024", "2024-05-16", "Corporate Secretary", "CORPORATE_DOCUMENT", mime.pdf, false, "POTENTIALLY_RESPONSIVE", "POTENTIALLY_PRIVILEGED", 0),
  listed("MSC-000360", "Handwritten delivery note", null, null, "OTHER", mime.png, false, "COLLECTED", "ATTORNEY_REVIEW_REQUIRED", 0),
];

const generatedTitles = [
  "Castellan purchasing email",
  "Letter from Castellan accounts payable",
  "Castellan quality team email",
  "Castellan receiving spreadsheet",
  "Castellan procurement email",
  "Invoice as received by Castellan",
  "Castellan internal note",
] as const;

const generatedKinds: readonly [EvidenceType, string][] = [
  ["EMAIL", mime.eml],
  ["CORRESPONDENCE", mime.pdf],
  ["EMAIL", mime.eml],
  ["SPREADSHEET", mime.xlsx],
  ["EMAIL", mime.eml],
  ["INVOICE", mime.pdf],
  ["NOTE", mime.docx],
];

const two = (n: number) => String(n).padStart(2, "0");

function generated(t: number): Listed {
  const [type, mimeType] = generatedKinds[t % 7]!;
  return {
    code: `${productionPrefix}${String(101 + 7 * t).padStart(6, "0")}`,
    title: generatedTitles[t % 7]!,
    date: `2024-${two(8 + Math.floor(t / 10))}-${two(1 + (t % 27))}`,
    custodian: "Paul Iverson",
    type,
    mimeType,
    firmDrive: false,
    status: t % 5 === 0 ? "POTENTIALLY_RESPONSIVE" : "INGESTED",
    privilege: "NON_PRIVILEGED",
    weight: t % 3 === 0 ? 1 : 0,
  };
}

const isWord = (mimeType: string) => mimeType === mime.docx || mimeType === "application/msword";
const isSheet = (mimeType: string) => mimeType === mime.xlsx || mimeType === "application/vnd.ms-excel";

/** The extension a firm-drive file of this MIME type carries in the sample case folder. */
export function sampleExtension(mimeType: string): string {
  if (mimeType === mime.eml) return "eml";
  if (isWord(mimeType)) return "docx";
  if (isSheet(mimeType)) return "xlsx";
  if (mimeType === mime.csv) return "csv";
  if (mimeType.startsWith("audio/")) return "mp3";
  return "pdf";
}

/**
 * Where a firm-drive row lies in the case folder: "Evidence/{code} {title}.{ext}",
 * the code and the title each made fit for a file name, so a title holding
 * "/" or ":" neither names a folder nor breaks the path (and one with nothing
 * fit left is left out).
 */
export const firmDrivePath = (code: string, title: string, mimeType: string): string =>
  `Evidence/${[code, title].map(firmDriveName).filter(Boolean).join(" ")}.${sampleExtension(mimeType)}`;

const significanceOf = (weight: number): Significance | null => (weight >= 3 ? "CRITICAL" : weight >= 1 ? "IMPORTANT" : null);

function buildRow(entry: Listed, d: number, bates: boolean): EvidenceRow {
  const paged = entry.mimeType === mime.pdf || isWord(entry.mimeType);
  return {
    id: entry.code.toLowerCase(),
    code: entry.code,
    title: entry.title,
    custodian: entry.custodian,
    evidenceType: entry.type,
    privilege: entry.privilege,
    confidentiality: entry.privilege === "NON_PRIVILEGED" ? "CONFIDENTIAL" : "HIGHLY_CONFIDENTIAL",
    productionStatus: entry.status,
    significance: significanceOf(entry.weight),
    mimeType: entry.mimeType,
    byteSize: 140_000 + 23_117 * d,
    pageCount: paged ? 2 + (d % 5) : null,
    dateCreated: entry.date ? `${entry.date}T00:00:00Z` : null,
    uploadedAt: sampleUploadedAt,
    batesBegin: bates ? entry.code : null,
    batesEnd: bates ? entry.code : null,
    linkCounts: { facts: entry.weight, counts: entry.weight > 0 ? 1 : 0 },
    location: entry.firmDrive ? "FIRM_DRIVE" : "HALVANTO",
    path: entry.firmDrive ? firmDrivePath(entry.code, entry.title, entry.mimeType) : null,
  };
}

function buildSampleEvidenceRows(): EvidenceRow[] {
  const rows = listedRows.map((entry, d) => buildRow(entry, d, false));
  for (let t = 0; t < 28; t++) rows.push(buildRow(generated(t), rows.length, true));
  return rows;
}

/** The rows of the full sample case, listed ones first; sample-mode additions are appended. */
export const sampleEvidence: EvidenceRow[] = buildSampleEvidenceRows();

const filler = "3c9e5a1f0b7d2e8a6c4f1e9b3d7a5c2e0f8b6d4a2c0e9f7b5d";

/** A placeholder fingerprint: an 8-digit hash of the code, a fixed filler, the hash again, cut to 64. */
export function sampleFingerprint(code: string): string {
  let hash = 7;
  for (const ch of code) hash = (Math.imul(hash, 31) + ch.charCodeAt(0)) >>> 0;
  const digits = hash.toString(16).padStart(8, "0");
  return `${digits}${filler}${digits}`.slice(0, 64);
}

const officeTypes: readonly string[] = [mime.docx, mime.xlsx, "application/msword", "application/vnd.ms-excel"];

/** The detail of a row, before any sample edit. */
export function buildSampleDetail(row: EvidenceRow): EvidenceDetail {
  const detail: EvidenceDetail = {
    ...row,
    description: null,
    originalFilename: `${row.code} ${row.title}`,
    sha256: sampleFingerprint(row.code),
    source: row.custodian,
    dateReceived: sampleReceivedAt,
    dateNote: null,
    notes: null,
    significanceNote: null,
    flagged: null,
    uploadedBy: sampleUploader,
    integrityOk: true,
    ingestState: "DONE",
    textAvailable: true,
    downloadable: true,
    previewable: officeTypes.includes(row.mimeType) || row.mimeType === mime.eml,
    family: { parent: null, members: [] },
    links: { counts: [], facts: [], people: [] },
    version: "1",
    authenticationNote: null,
    annotations: [],
  };
  return row.code === "MSC-000101" ? { ...detail, ...fullerDetail } : detail;
}

/** The agreement the case turns on carries the whole of a detail. */
const fullerDetail: Partial<EvidenceDetail> = {
  description:
    "Three-year agreement under which Meridian supplies Castellan's Alder warehouse to the Schedule B standards, with payment due within thirty days of each invoice and a written notice required to reject a lot.",
  significanceNote: "Sets the thirty-day payment term (§ 4.2) and the Schedule B standards that Castellan says lot 22 missed.",
  links: {
    counts: [{ id: "1", number: 1, title: "Breach of Contract" }],
    facts: [
      { id: "f1", code: "Fact 1", relation: "SUPPORTS", confirmed: true },
      { id: "f2", code: "Fact 2", relation: "SUPPORTS", confirmed: true },
    ],
    people: [
      { id: "p-okafor", fullName: "Renata Okafor" },
      { id: "p-iverson", fullName: "Paul Iverson" },
    ],
  },
  annotations: [
    {
      id: "an-1",
      layer: "ATTORNEY",
      page: 9,
      text: "§ 4.2: payment within thirty days of each invoice. Invoices 114, 118 and 121 are all past that.",
      createdAt: "2024-06-24T10:05:00Z",
      createdBy: "Dana Whitlock",
    },
    {
      id: "an-2",
      layer: "AI",
      page: null,
      text: "The agreement names Paul Iverson as Castellan's contact for purchase orders.",
      createdAt: "2024-06-21T08:30:00Z",
      createdBy: null,
    },
  ],
};
