import { caseFolder, driveAvailable, driveRead, driveWrite } from "../../shell/drive";
import type { ComposerTree } from "../model/tree";

// A firm-drive document's text lives as a draft file in the matter's case
// folder; the service keeps only its digest and word count.

/** Document id to draft path, for the documents this page keeps on the firm drive; entries are never removed. */
export const draftPaths = new Map<string, string>();

export const keptOnDrive = (docId: string): boolean => draftPaths.has(docId);

/** Inside the desktop shell with a case folder chosen for the matter on this computer. */
export function firmDriveUsable(matterId: string): boolean {
  return driveAvailable() && caseFolder(matterId) !== null;
}

/** SHA-256 of the text's UTF-8 bytes, as 64 lower-case hexadecimal characters. */
export async function sha256Hex(text: string): Promise<string> {
  const digest = await crypto.subtle.digest("SHA-256", new TextEncoder().encode(text));
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, "0")).join("");
}

/** The text of a draft file as it lies on disk, or null when there is no folder or no such file. */
export const readDraftText = (matterId: string, path: string): Promise<string | null> => driveRead(matterId, path);

/** The tree of a draft file, or null when there is no folder or no such file. */
export async function readDraft(matterId: string, path: string): Promise<ComposerTree | null> {
  const text = await readDraftText(matterId, path);
  return text === null ? null : (JSON.parse(text) as ComposerTree);
}

/** Writes the tree as compact JSON and answers the digest of exactly that text. */
export async function writeDraft(matterId: string, path: string, content: ComposerTree): Promise<string> {
  const text = JSON.stringify(content);
  await driveWrite(matterId, path, text);
  return sha256Hex(text);
}
