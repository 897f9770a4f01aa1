import type { AddedFile, DriveEvidenceCreate, DriveEvidenceCreated } from "../../api/evidence-files";
import { driveCommand } from "../commands";
import { isDesktop } from "../desktop";
import { isApiError } from "../errors";
import { apiWrite, matterPath } from "../request";
import { caseFolder } from "./caseFolder";
import { mimeForFile } from "./mime";
import { driveError, driveTexts } from "./texts";

// A local file becomes evidence on the firm drive: copied into the case
// folder's "Evidence" subfolder (or used where it lies when it is already in
// the folder), then registered with the service by its fingerprint. The copy
// stays on the drive even when the registration fails or finds a duplicate.

const evidenceSample = () => import("../../api/sample/evidence");

/** What the user typed in the add-files sheet. */
export interface EvidenceFields {
  custodian: string;
  source: string;
}

/**
 * The evidence code, and for a duplicate the existing item's id ("screened"
 * when the matter holds the file but the user may not see it).
 */
export interface AddedEvidence {
  code: string | null;
  duplicateOf: string | null;
}

/** The id of a duplicate the service reports; "screened" when it names none. */
export const screened = "screened";

const present = (text: string) => (text.trim() === "" ? undefined : text.trim());

/** The registration record of an added file; custodian and source only when they hold more than blanks. */
export function registration(added: AddedFile, fields: EvidenceFields): DriveEvidenceCreate {
  const record: DriveEvidenceCreate = {
    filename: added.filename,
    size: added.size,
    sha256: added.sha256,
    mimeType: mimeForFile(added.filename),
    relativePath: added.relativePath,
  };
  const custodian = present(fields.custodian);
  const source = present(fields.source);
  if (custodian !== undefined) record.custodian = custodian;
  if (source !== undefined) record.source = source;
  return record;
}

function duplicateOf(error: unknown): AddedEvidence | null {
  if (!isApiError(error) || error.code !== "duplicate") return null;
  const existing = error.duplicateOf as { id?: unknown; code?: unknown } | null | undefined;
  const id = typeof existing?.id === "string" ? existing.id : null;
  return { code: typeof existing?.code === "string" ? existing.code : null, duplicateOf: id ?? screened };
}

async function register(matterId: string, record: DriveEvidenceCreate): Promise<AddedEvidence> {
  try {
    const answer = await apiWrite<DriveEvidenceCreated>("POST", matterPath(matterId, "/evidence/register"), record, async () =>
      (await evidenceSample()).sampleRegister(matterId, record),
    );
    return { code: answer.code, duplicateOf: null };
  } catch (error) {
    const duplicate = duplicateOf(error);
    if (duplicate) return duplicate;
    throw error;
  }
}

export async function addToCaseFolder(matterId: string, file: string, fields: EvidenceFields): Promise<AddedEvidence> {
  const root = caseFolder(matterId);
  // the folder is asked for first, so a browser user is told what to set up before being told what to install
  if (root === null) throw driveError(driveTexts.noFolder);
  if (!isDesktop) throw driveError(driveTexts.needsDesktop);
  const added = await driveCommand("drive_add", { root, subfolder: "Evidence", file });
  return register(matterId, registration(added, fields));
}
