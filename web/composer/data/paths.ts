// Where a document's texts lie in the matter's case folder.

const folder = "Composer";

/** A document or version id as one safe file-name segment: an id that is not already one is percent-encoded. */
const segment = (id: string): string => (/^[A-Za-z0-9_-]+$/.test(id) ? id : encodeURIComponent(id).replace(/\./g, "%2E"));

export const defaultDraftPath = (docId: string): string => `${folder}/${segment(docId)}.json`;

export const versionPath = (docId: string, versionId: string): string =>
  `${folder}/${segment(docId)}/versions/${segment(versionId)}.json`;

/** Where the text of a save that lost to another copy is kept, beside the draft. */
export const conflictPath = (docId: string, at: Date): string =>
  `${folder}/${segment(docId)}.conflict-${at.toISOString().replace(/[:.]/g, "-")}.json`;

/**
 * The draft path the service gives is used only when it stays inside the
 * Composer folder and names a JSON file: a path from the service's meta must
 * not reach other files of the case folder. Anything else falls back to the
 * default "Composer/{docId}.json".
 */
export function draftPath(docId: string, given: string | null | undefined): string {
  if (!given) return defaultDraftPath(docId);
  const parts = given.split("/");
  const safe =
    parts[0] === folder &&
    parts.length > 1 &&
    given.endsWith(".json") &&
    !given.includes("\\") &&
    parts.slice(1).every((part) => part !== "" && part !== "." && part !== "..") &&
    given.length > `${folder}/.json`.length;
  return safe ? given : defaultDraftPath(docId);
}

/**
 * A file name for a document: the title without characters other than
 * letters, digits, "_", white space, "." and "-", blanks closed up, cut to 80
 * characters; "Document" when nothing is left.
 */
export function composerFileName(title: string, extension: string): string {
  const cleaned = title
    .replace(/[^\p{L}\p{N}_\s.-]+/gu, "")
    .replace(/\s+/g, " ")
    .trim()
    .slice(0, 80);
  return `${cleaned || "Document"}.${extension}`;
}
