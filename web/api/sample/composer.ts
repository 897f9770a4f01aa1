import type {
  ComposerDocument,
  ComposerDocumentList,
  ComposerDocumentMeta,
  DocumentCreate,
  DocumentLock,
  DocumentMetaUpdate,
  DocumentSave,
  FormatList,
  LockAnswer,
  SavedVersion,
  VersionContent,
  VersionList,
} from "../composer";
import type { EvidenceNow } from "../composer-content";
import { courtFormatByKey, courtFormats } from "../../composer/catalogue/formats";
import { documentEvidenceLinks } from "../../composer/model/links";
import { countWords } from "../../composer/model/text";
import { buildFromTemplate, templateByKey } from "../../composer/templates/catalogue";
import {
  sampleCaseData,
  sampleComposerDocuments,
  sampleLead,
  sampleSnapshot,
  sampleTemplateFacts,
} from "./composer-documents";
import { type SampleDocumentRecord, type SampleVersion, sampleComposerStore } from "./composer-heads";
import { sampleEvidence } from "./evidence-rows";
import { sampleCaseMatterId } from "./matters";

// The Composer's answers in sample mode, from documents kept in the page's
// memory: edits last until the page is reloaded. Only the full sample case
// has documents.

const lockSeconds = 90;
const fail = (status: number, code: string, message: string) => ({ status, code, message });
const notFound = () => fail(404, "not_found", "Not found.");

const documentsOf = (matterId: string): SampleDocumentRecord[] =>
  matterId === sampleCaseMatterId ? sampleComposerStore(sampleComposerDocuments) : [];

/** The stored record of a document; fails with 404 when there is none. */
export function find(matterId: string, docId: string): SampleDocumentRecord {
  const record = documentsOf(matterId).find((each) => each.meta.id === docId);
  if (!record) throw notFound();
  return record;
}

let running = 0;
/**
 * "v-" or "doc-" with the time and a running number, both in base 36. A save
 * answers the document's revision as its version id, the digits the next
 * save's `baseVersionId` must carry.
 */
const stamp = (prefix: string) => `${prefix}-${Date.now().toString(36)}${(running += 1).toString(36)}`;
const now = () => new Date().toISOString();

const liveLock = (lock: DocumentLock | null): DocumentLock | null =>
  lock && Date.parse(lock.until) > Date.now() ? { ...lock, mine: lock.userId === sampleLead.id } : null;

const metaOf = (record: SampleDocumentRecord): ComposerDocumentMeta => ({ ...record.meta, lock: liveLock(record.meta.lock) });

const othersLock = (record: SampleDocumentRecord) => {
  const lock = liveLock(record.meta.lock);
  return lock && !lock.mine ? lock : null;
};

export function sampleComposerList(matterId: string): ComposerDocumentList {
  const items = documentsOf(matterId).map(metaOf);
  return { items, total: items.length };
}

export function sampleComposerFormats(): FormatList {
  return { items: [...courtFormats], total: courtFormats.length };
}

function evidenceNowOf(record: SampleDocumentRecord): Record<string, EvidenceNow> {
  const cited = documentEvidenceLinks(record.content).flatMap((link) => (link.evidenceId ? [link.evidenceId] : []));
  const ids = new Set([...cited, ...record.exhibits]);
  const now: Record<string, EvidenceNow> = {};
  for (const id of ids) {
    const row = sampleEvidence.find((each) => each.id === id);
    const snapshot = row && sampleSnapshot(row.code);
    if (snapshot) now[id] = { ...snapshot, state: "present" };
  }
  return now;
}

export function sampleComposerDocument(matterId: string, docId: string): ComposerDocument {
  const record = find(matterId, docId);
  return {
    meta: metaOf(record),
    content: structuredClone(record.content),
    caseData: sampleCaseData(),
    format: courtFormatByKey(record.meta.formatKey),
    trackChanges: record.trackChanges,
    exhibitStyle: "number",
    exhibits: record.exhibits.map((evidenceId, index) => {
      const row = sampleEvidence.find((each) => each.id === evidenceId);
      return { evidenceId, label: String(index + 1), description: null, snapshot: row ? sampleSnapshot(row.code) : null };
    }),
    evidenceNow: evidenceNowOf(record),
    restricted: false,
    filedAt: null,
    filedReference: null,
  };
}

export function sampleComposerSave(matterId: string, docId: string, body: DocumentSave): SavedVersion {
  const record = find(matterId, docId);
  const lock = othersLock(record);
  if (lock) throw fail(423, "locked", `${lock.name} is editing this document.`);
  if (String(body.baseVersionId) !== String(record.meta.revision)) throw fail(409, "stale", "This document changed elsewhere.");
  if ("content" in body) record.content = structuredClone(body.content);
  const words = "content" in body ? countWords(body.content) : body.words;
  record.meta = { ...record.meta, revision: record.meta.revision + 1, updatedAt: now(), updatedBy: sampleLead.name, words };
  return { versionId: String(record.meta.revision), savedAt: record.meta.updatedAt, words };
}

export function sampleComposerPatch(matterId: string, docId: string, change: DocumentMetaUpdate): ComposerDocumentMeta {
  const record = find(matterId, docId);
  if (change.trackChanges !== undefined) record.trackChanges = change.trackChanges;
  const { title, status, formatKey } = change;
  record.meta = {
    ...record.meta,
    ...(title !== undefined ? { title: title.trim() } : {}),
    ...(status !== undefined ? { status } : {}),
    ...(formatKey !== undefined ? { formatKey } : {}),
    updatedAt: now(),
  };
  return metaOf(record);
}

export function sampleComposerDelete(matterId: string, docId: string): null {
  const documents = documentsOf(matterId);
  documents.splice(documents.indexOf(find(matterId, docId)), 1);
  return null;
}

export function sampleComposerCreate(matterId: string, body: DocumentCreate): ComposerDocumentMeta {
  const template = templateByKey(body.templateKey);
  if (!template) throw fail(400, "invalid", "Unknown template.");
  if (matterId !== sampleCaseMatterId) throw notFound();
  const facts = sampleTemplateFacts();
  const content = buildFromTemplate(template, facts);
  const id = stamp("doc");
  const drive = body.location === "FIRM_DRIVE";
  const created: SampleDocumentRecord = {
    meta: {
      id,
      title: body.title?.trim() || template.defaultTitle(facts),
      docType: template.key,
      status: "DRAFT",
      formatKey: body.formatKey,
      updatedAt: now(),
      updatedBy: sampleLead.name,
      lock: null,
      revision: 1,
      words: countWords(content),
      location: drive ? "FIRM_DRIVE" : "HALVANTO",
      path: drive ? `Composer/${id}.json` : null,
    },
    content,
    trackChanges: false,
    versions: [{ id: stamp("v"), label: "Created", createdAt: now(), createdBy: sampleLead.name, content: structuredClone(content) }],
    exhibits: [],
  };
  documentsOf(matterId).unshift(created);
  return metaOf(created);
}

export function sampleComposerDuplicate(matterId: string, docId: string): ComposerDocumentMeta {
  const source = find(matterId, docId);
  const id = stamp("doc");
  const copy: SampleDocumentRecord = {
    meta: { ...source.meta, id, title: `Copy of ${source.meta.title}`, lock: null, revision: 1, updatedAt: now(), updatedBy: sampleLead.name },
    content: structuredClone(source.content),
    trackChanges: source.trackChanges,
    versions: [
      { id: stamp("v"), label: `Copied from ${source.meta.title}`, createdAt: now(), createdBy: sampleLead.name, content: structuredClone(source.content) },
    ],
    exhibits: [...source.exhibits],
  };
  documentsOf(matterId).unshift(copy);
  return metaOf(copy);
}

export function sampleComposerLock(matterId: string, docId: string): LockAnswer {
  const record = find(matterId, docId);
  const lock = othersLock(record);
  if (lock) return { lock };
  record.meta.lock = { userId: sampleLead.id, name: sampleLead.name, until: new Date(Date.now() + lockSeconds * 1000).toISOString(), mine: true };
  return { lock: record.meta.lock };
}

export function sampleComposerUnlock(matterId: string, docId: string): null {
  const record = find(matterId, docId);
  if (record.meta.lock?.userId === sampleLead.id) record.meta.lock = null;
  return null;
}

const withoutContent = (version: SampleVersion): Omit<SampleVersion, "content"> => ({
  id: version.id,
  label: version.label,
  createdAt: version.createdAt,
  createdBy: version.createdBy,
});

export function sampleComposerVersions(matterId: string, docId: string): VersionList {
  const items = find(matterId, docId).versions.map(withoutContent);
  return { items, total: items.length };
}

export function sampleComposerVersionSave(matterId: string, docId: string, label: string): Record<string, unknown> {
  const record = find(matterId, docId);
  const version = { id: stamp("v"), label, createdAt: now(), createdBy: sampleLead.name, content: structuredClone(record.content) };
  record.versions.unshift(version);
  return withoutContent(version);
}

export function sampleComposerVersionDelete(matterId: string, docId: string, versionId: string): null {
  const record = find(matterId, docId);
  record.versions = record.versions.filter((version) => version.id !== versionId);
  return null;
}

export function sampleComposerRestore(matterId: string, docId: string, versionId: string): VersionContent {
  const record = find(matterId, docId);
  const version = record.versions.find((each) => each.id === versionId);
  if (!version) throw fail(404, "not_found", "That version no longer exists.");
  record.content = structuredClone(version.content);
  record.meta = { ...record.meta, revision: record.meta.revision + 1, updatedAt: now(), words: countWords(record.content) };
  return { versionId: String(record.meta.revision), content: structuredClone(record.content) };
}
