import type { DriveStatus } from "../../api/evidence-files";
import { driveCommand } from "../commands";
import { isDesktop } from "../desktop";
import { caseFolder } from "./caseFolder";
import { driveError, driveTexts } from "./texts";

// The case-folder commands by matter: the layer finds the matter's folder and
// passes it as `root`. Without the desktop shell or without a folder each
// answers harmlessly; a command's own failure (an ApiError) reaches the
// caller unchanged.

/** Whether the page runs in the desktop shell, where the firm drive can be used. */
export const driveAvailable = (): boolean => isDesktop;

const offline: DriveStatus = { online: false, writable: false, files: 0, bytes: 0 };

export function driveStatus(root: string): Promise<DriveStatus> {
  return isDesktop ? driveCommand("drive_status", { root }) : Promise.resolve({ ...offline });
}

/** Lets the web view load files under the folder. */
export function driveAllow(root: string): Promise<void> {
  return driveCommand("drive_allow", { root });
}

/** The folder of a matter when the shell can reach it; null otherwise. */
const rootOf = (matterId: string): string | null => (isDesktop ? caseFolder(matterId) : null);

export async function driveText(matterId: string, relativePath: string): Promise<string> {
  const root = rootOf(matterId);
  return root === null ? "" : driveCommand("drive_text", { root, relativePath });
}

export async function driveFingerprint(matterId: string, relativePath: string): Promise<string | null> {
  const root = rootOf(matterId);
  return root === null ? null : driveCommand("drive_fingerprint", { root, relativePath });
}

export async function drivePath(matterId: string, relativePath: string): Promise<string | null> {
  const root = rootOf(matterId);
  return root === null ? null : driveCommand("drive_path", { root, relativePath });
}

/** Shows the file's folder in the file manager. */
export async function driveReveal(matterId: string, relativePath: string): Promise<void> {
  const root = rootOf(matterId);
  if (root !== null) await driveCommand("drive_reveal", { root, relativePath });
}

/** A text file of the case folder; null when it is not there (or there is no folder). */
export async function driveRead(matterId: string, relativePath: string): Promise<string | null> {
  const root = rootOf(matterId);
  return root === null ? null : driveCommand("drive_read", { root, relativePath });
}

export async function driveWrite(matterId: string, relativePath: string, text: string): Promise<void> {
  const root = rootOf(matterId);
  if (root === null) throw driveError(driveTexts.folderNotSet);
  await driveCommand("drive_write", { root, relativePath, text });
}
