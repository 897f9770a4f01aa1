import type { Comparison } from "../composer";
import { comparisonSummary, diffDocuments } from "../../composer/compare/compare";
import type { ComposerTree } from "../composer-content";
import { find } from "./composer";

// The comparison of two versions in sample mode, computed in the page over
// the stored versions; "current" stands for the current draft.

const fail = (status: number, code: string, message: string) => ({ status, code, message });

function side(matterId: string, docId: string, which: string): { label: string; content: ComposerTree } {
  const record = find(matterId, docId);
  if (which === "current") return { label: "Current draft", content: record.content };
  const version = record.versions.find((each) => each.id === which);
  if (!version) throw fail(404, "not_found", "That version no longer exists.");
  return { label: version.label || "Autosave", content: version.content };
}

export function sampleComparison(matterId: string, docId: string, from: string, to: string): Comparison {
  const before = side(matterId, docId, from);
  const after = side(matterId, docId, to);
  const diff = diffDocuments(before.content, after.content);
  return { from: before.label, to: after.label, diff, summary: comparisonSummary(before.content, after.content, diff) };
}
