import type { FingerprintMismatch, NotifiedCount } from "../../api/evidence-files";
import { driveCommand } from "../commands";
import { isDesktop } from "../desktop";
import { apiWrite, matterPath } from "../request";
import { caseFolder } from "./caseFolder";
import { driveAllow, driveStatus } from "./commands";

// Whether a firm-drive evidence file can be shown on this computer, and
// whether it still matches the fingerprint recorded when it was added.

export type DriveOpen =
  | { state: "browser" }
  | { state: "no-folder" }
  | { state: "missing" }
  | { state: "offline" }
  | { state: "changed"; path: string; found: string }
  | { state: "ok"; path: string };

export interface DriveEvidence {
  id: string;
  path: string | null;
  sha256: string;
}

const evidencePath = (matterId: string, id: string, suffix: string) => matterPath(matterId, `/evidence/${encodeURIComponent(id)}${suffix}`);

/** Hexadecimal fingerprints are the same in either letter case; the service may record upper case. */
export const sameFingerprint = (a: string, b: string): boolean => a.toLowerCase() === b.toLowerCase();

/** Tells the service, without waiting and ignoring failures, that a file no longer matches. */
function reportMismatch(matterId: string, id: string, found: string): void {
  const body: FingerprintMismatch = { found };
  apiWrite("POST", evidencePath(matterId, id, "/fingerprint-mismatch"), body, () => null).catch(() => {});
}

/**
 * The fingerprint is taken on every open, whatever the matter's check setting.
 * A fingerprint that cannot be taken means the file is not there; a folder
 * that cannot be reached or allowed fails the call.
 */
export async function openDriveFile(matterId: string, evidence: DriveEvidence): Promise<DriveOpen> {
  if (!isDesktop) return { state: "browser" };
  const root = caseFolder(matterId);
  if (root === null) return { state: "no-folder" };
  if (!evidence.path) return { state: "missing" };
  const status = await driveStatus(root);
  if (!status.online) return { state: "offline" };
  await driveAllow(root);
  const relativePath = evidence.path;
  let found: string;
  try {
    found = await driveCommand("drive_fingerprint", { root, relativePath });
  } catch {
    return { state: "missing" };
  }
  const path = await driveCommand("drive_path", { root, relativePath });
  if (sameFingerprint(found, evidence.sha256)) return { state: "ok", path };
  reportMismatch(matterId, evidence.id, found);
  return { state: "changed", path, found };
}

/** Asks the service to have a firm-drive file uploaded by someone who can reach it. */
export function requestUpload(matterId: string, evidenceId: string): Promise<NotifiedCount> {
  return apiWrite<NotifiedCount>("POST", evidencePath(matterId, evidenceId, "/upload-request"), {}, () => ({ notified: 2 }));
}
