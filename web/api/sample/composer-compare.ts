import type { CompareQuery } from "../composer";
import type { ComposerTree } from "../composer-content";
import { type Comparison, comparisonSummary, diffDocuments } from "../../composer/compare/compare";
import type { SampleDocumentRecord } from "./composer-documents";
import { find } from "./composer";

// The comparison in sample mode: computed in the page over the stored versions
// of a sample document, as the service computes it.

export const currentDraft = "current";

function side(record: SampleDocumentRecord, id: string): { label: string; content: ComposerTree } {
  if (id === currentDraft) return { label: "Current draft", content: record.content };
  const version = record.versions.find((each) => each.id === id);
  if (!version) throw { status: 404, code: "not_found", message: "That version no longer exists." };
  return { label: version.label || "Autosave", content: version.content };
}

/** Two versions of a document ("current" for the draft as it is) compared block by block, with the summary. */
export function sampleComposerCompare(matterId: string, docId: string, query: CompareQuery): Comparison {
  const record = find(matterId, docId);
  const from = side(record, query.from ?? currentDraft);
  const to = side(record, query.to ?? currentDraft);
  const diff = diffDocuments(from.content, to.content);
  return { from: from.label, to: to.label, diff, summary: comparisonSummary(from.content, to.content, diff) };
}
