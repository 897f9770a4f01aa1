import type { ComposerDocumentMeta, DocumentStatus } from "../composer";
import type { ComposerTree } from "../composer-content";
import type { DraftingItem } from "../overview";
import { sampleCaseMatterId } from "./matter-list";

// The sample case's Composer documents without their text, and the window's store of them once the
// Composer's sample answers have made it. The overview lists its drafts from here, so its first screen
// does not load the templates and court formats the documents' text is built from.

export interface SampleDocumentHead {
  id: string;
  title: string;
  docType: string;
  status: DocumentStatus;
  updatedAt: string;
}

export const sampleDocumentHeads = {
  motion: { id: "doc-motion-compel", title: "Motion to Compel Production", docType: "motion", status: "ATTORNEY_REVIEW", updatedAt: "2024-07-02T15:10:00Z" },
  responses: {
    id: "doc-discovery-responses",
    title: "Responses to Defendants' First Requests for Production",
    docType: "discovery-response",
    status: "DRAFT",
    updatedAt: "2024-07-01T12:00:00Z",
  },
  complaint: { id: "doc-complaint", title: "Complaint", docType: "complaint", status: "DRAFT", updatedAt: "2024-06-10T17:00:00Z" },
} as const satisfies Record<string, SampleDocumentHead>;

export interface SampleVersion {
  id: string;
  label: string;
  createdAt: string;
  createdBy: string | null;
  content: ComposerTree;
}

/** A sample document as the store keeps it: its head and text, its versions and its exhibits. */
export interface SampleDocumentRecord {
  meta: ComposerDocumentMeta;
  content: ComposerTree;
  trackChanges: boolean;
  versions: SampleVersion[];
  exhibits: string[];
}

let store: SampleDocumentRecord[] | null = null;

/** The window's sample documents, made on first use by `make`; edits change them in place. */
export function sampleComposerStore(make: () => SampleDocumentRecord[]): SampleDocumentRecord[] {
  store ??= make();
  return store;
}

/** How many of the latest drafts the overview lists. */
const draftingShown = 4;

/**
 * The overview's drafts: the documents as they stand (the store once the Composer has answered in
 * this window, else the sample case's own), the latest first. Only the full sample case has any.
 */
export function sampleDrafting(matterId: string): DraftingItem[] {
  if (matterId !== sampleCaseMatterId) return [];
  const heads: readonly SampleDocumentHead[] = store ? store.map(({ meta }) => meta) : Object.values(sampleDocumentHeads);
  return heads
    .toSorted((a, b) => Date.parse(b.updatedAt) - Date.parse(a.updatedAt))
    .slice(0, draftingShown)
    .map(({ id, title, status, updatedAt }) => ({ id, title, status, updatedAt }));
}
