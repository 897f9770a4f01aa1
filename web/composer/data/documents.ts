import type {
  ComposerDocument,
  ComposerDocumentList,
  ComposerDocumentMeta,
  DocumentCreate,
  DocumentMetaUpdate,
  DocumentSave,
  FormatList,
  LockAnswer,
  SavedVersion,
  VersionContent,
  VersionList,
} from "../../api/composer";
import { driveWrite, getFilesSettings } from "../../shell/drive";
import { isApiError } from "../../shell/errors";
import { apiGet, apiWrite, matterPath } from "../../shell/request";
import type { ComposerTree } from "../model/tree";
import { countWords } from "../model/text";
import { draftPaths, firmDriveUsable, readDraft, readDraftText, writeDraft } from "./drafts";
import { type DocumentMeta, type OpenDocument, type VersionEntry, toDocument, toMeta, toVersion } from "./mapping";
import { conflictPath, draftPath, versionPath } from "./paths";
import { composerErrors } from "./texts";

// Every call to the service's Composer resources, with the firm-drive steps
// around them. Ids placed into paths are URL-component-encoded.

const sample = () => import("../../api/sample/composer");

const composerPath = (matterId: string, ...ids: string[]): string =>
  matterPath(matterId, ["/composer", ...ids.map(encodeURIComponent)].join("/"));

const docPath = (matterId: string, docId: string, ...rest: string[]): string =>
  `${composerPath(matterId, docId)}${rest.map((part) => `/${part}`).join("")}`;

export interface DocumentPage {
  items: DocumentMeta[];
  total: number;
}

export async function listDocuments(matterId: string): Promise<DocumentPage> {
  const page = await apiGet<ComposerDocumentList>(composerPath(matterId), () =>
    sample().then((s) => s.sampleComposerList(matterId)),
  );
  return { items: page.items.map(toMeta), total: page.total };
}

export function listFormats(matterId: string): Promise<FormatList> {
  return apiGet<FormatList>(composerPath(matterId, "formats"), () => sample().then((s) => s.sampleComposerFormats()));
}

/**
 * Opens a document. A firm-drive document's text is its draft in the case
 * folder: read it when it is there, else write the service's text there (and
 * fail when the service holds none). Outside the desktop shell, or without a
 * case folder, a firm-drive document cannot be opened.
 */
export async function openDocument(matterId: string, docId: string): Promise<OpenDocument> {
  const document = toDocument(
    await apiGet<ComposerDocument>(docPath(matterId, docId), () => sample().then((s) => s.sampleComposerDocument(matterId, docId))),
  );
  if (document.meta.location !== "FIRM_DRIVE") return document;
  const path = draftPath(docId, document.meta.path);
  if (!firmDriveUsable(matterId)) throw composerErrors.driveUnreachable();
  draftPaths.set(docId, path);
  const draft = await readDraft(matterId, path);
  if (draft) return { ...document, content: draft };
  if (document.content.content.length === 0) throw composerErrors.draftMissing();
  await writeDraft(matterId, path, document.content);
  return document;
}

const putDocument = (matterId: string, docId: string, body: DocumentSave) =>
  apiWrite<SavedVersion>("PUT", docPath(matterId, docId), body, () => sample().then((s) => s.sampleComposerSave(matterId, docId, body)));

/**
 * Saves the document's text. A firm-drive document's draft is written first,
 * so the file is current even when the service call fails; the service then
 * receives only its digest and word count, never the text.
 *
 * The service keeps no text of a firm-drive document, so the draft on disk is
 * the only copy of the save that won. When this save loses (409), the file
 * gets the winner's text back and this save's text goes to a conflict copy
 * beside it: neither is lost.
 */
export async function saveDocument(matterId: string, docId: string, baseVersionId: string, content: ComposerTree): Promise<SavedVersion> {
  const path = draftPaths.get(docId);
  if (!path) return putDocument(matterId, docId, { baseVersionId, content });
  const before = await readDraftText(matterId, path);
  const contentSha256 = await writeDraft(matterId, path, content);
  try {
    return await putDocument(matterId, docId, { baseVersionId, location: "FIRM_DRIVE", contentSha256, words: countWords(content) });
  } catch (error) {
    if (isApiError(error) && error.status === 409 && before !== null) {
      await writeDraft(matterId, conflictPath(docId, new Date()), content);
      await driveWrite(matterId, path, before);
    }
    throw error;
  }
}

export async function updateDocument(matterId: string, docId: string, change: DocumentMetaUpdate): Promise<DocumentMeta> {
  const meta = await apiWrite<ComposerDocumentMeta>("PATCH", docPath(matterId, docId), change, () =>
    sample().then((s) => s.sampleComposerPatch(matterId, docId, change)),
  );
  return toMeta(meta);
}

export function deleteDocument(matterId: string, docId: string): Promise<null> {
  return apiWrite<null>("DELETE", docPath(matterId, docId), {}, () => sample().then((s) => s.sampleComposerDelete(matterId, docId)));
}

export async function duplicateDocument(matterId: string, docId: string): Promise<DocumentMeta> {
  const meta = await apiWrite<ComposerDocumentMeta>("POST", docPath(matterId, docId, "duplicate"), {}, () =>
    sample().then((s) => s.sampleComposerDuplicate(matterId, docId)),
  );
  return toMeta(meta);
}

export function lockDocument(matterId: string, docId: string): Promise<LockAnswer> {
  return apiWrite<LockAnswer>("POST", docPath(matterId, docId, "lock"), {}, () => sample().then((s) => s.sampleComposerLock(matterId, docId)));
}

export function unlockDocument(matterId: string, docId: string): Promise<null> {
  return apiWrite<null>("DELETE", docPath(matterId, docId, "lock"), {}, () => sample().then((s) => s.sampleComposerUnlock(matterId, docId)));
}

export interface NewDocument {
  templateKey: string;
  title: string;
  formatKey: string;
  /** Chosen in the New Document dialog; otherwise the matter's files settings decide. */
  location?: "HALVANTO" | "FIRM_DRIVE";
}

/** Where a new document is kept when the dialog did not say: the firm drive only when the settings and this computer allow it. */
async function chosenLocation(matterId: string, chosen: NewDocument["location"]): Promise<"HALVANTO" | "FIRM_DRIVE"> {
  if (chosen) return chosen;
  const settings = await getFilesSettings(matterId).catch(() => null);
  const drive = settings?.allowFirmDrive === true && settings.composerDraftLocation === "FIRM_DRIVE" && firmDriveUsable(matterId);
  return drive ? "FIRM_DRIVE" : "HALVANTO";
}

export async function createDocument(matterId: string, request: NewDocument): Promise<DocumentMeta> {
  const location = await chosenLocation(matterId, request.location);
  if (location === "FIRM_DRIVE" && !firmDriveUsable(matterId)) throw composerErrors.noCaseFolder();
  const body: DocumentCreate = {
    templateKey: request.templateKey,
    title: request.title,
    formatKey: request.formatKey,
    ...(location === "FIRM_DRIVE" ? { location } : {}),
  };
  const meta = toMeta(
    await apiWrite<ComposerDocumentMeta>("POST", composerPath(matterId), body, () =>
      sample().then((s) => s.sampleComposerCreate(matterId, body)),
    ),
  );
  if (meta.location === "FIRM_DRIVE") {
    const path = draftPath(meta.id, meta.path);
    const created = await apiGet<ComposerDocument>(docPath(matterId, meta.id), () =>
      sample().then((s) => s.sampleComposerDocument(matterId, meta.id)),
    );
    if (created.content.content.length > 0) await writeDraft(matterId, path, created.content);
    draftPaths.set(meta.id, path);
  }
  return meta;
}

export async function listVersions(matterId: string, docId: string): Promise<VersionEntry[]> {
  const page = await apiGet<VersionList>(docPath(matterId, docId, "versions"), () =>
    sample().then((s) => s.sampleComposerVersions(matterId, docId)),
  );
  return page.items.map(toVersion);
}

/**
 * Saves a named version. On the firm drive the version's text is a copy of
 * the current draft in the case folder; when that draft cannot be read the
 * save fails rather than leave a version without its text.
 */
export async function saveVersion(matterId: string, docId: string, label: string): Promise<VersionEntry> {
  const version = toVersion(
    await apiWrite<Record<string, unknown>>("POST", docPath(matterId, docId, "versions"), { label }, () =>
      sample().then((s) => s.sampleComposerVersionSave(matterId, docId, label)),
    ),
  );
  const path = draftPaths.get(docId);
  if (path) {
    const draft = await readDraft(matterId, path).catch(() => null);
    if (!draft) throw composerErrors.versionDraftUnreadable();
    await writeDraft(matterId, versionPath(docId, version.id), draft);
  }
  return version;
}

export function deleteVersion(matterId: string, docId: string, versionId: string): Promise<null> {
  return apiWrite<null>("DELETE", docPath(matterId, docId, "versions", encodeURIComponent(versionId)), {}, () =>
    sample().then((s) => s.sampleComposerVersionDelete(matterId, docId, versionId)),
  );
}

/** Restores a version; on the firm drive from its file in the case folder, which becomes the draft. */
export async function restoreVersion(matterId: string, docId: string, versionId: string): Promise<VersionContent> {
  const path = docPath(matterId, docId, "versions", encodeURIComponent(versionId), "restore");
  const restore = (body: Record<string, unknown>) =>
    apiWrite<VersionContent>("POST", path, body, () => sample().then((s) => s.sampleComposerRestore(matterId, docId, versionId)));
  const draft = draftPaths.get(docId);
  if (!draft) return restore({});
  const text = await readDraft(matterId, versionPath(docId, versionId));
  if (!text) throw composerErrors.versionTextMissing();
  const before = await readDraftText(matterId, draft);
  const contentSha256 = await writeDraft(matterId, draft, text);
  try {
    const answer = await restore({ location: "FIRM_DRIVE", contentSha256 });
    return { ...answer, content: text };
  } catch (error) {
    // The draft is the only copy of the current text: a restore that did not happen must not replace it.
    if (before !== null) await driveWrite(matterId, draft, before);
    throw error;
  }
}
