import type { Suggestion } from "../../api/assistant";
import type { SourceRef } from "../../api/common";
import { sentenceCase } from "../assistant/agents";

// A suggestion as the queue shows it: the hold read from either wire form,
// the document it opens, and the item kinds its sources open.

export interface Hold {
  at: string;
  note: string | null;
}

export interface ReviewRecord {
  id: string;
  agent: string;
  kind: string;
  title: string;
  rationale: string | null;
  citations: SourceRef[];
  evidenceId: string | null;
  createdAt: string;
  hold: Hold | null;
}

/** The hold as `held` {at, note} or as `heldAt` and `heldNote`; held exactly when a hold time is present. */
export function holdOf(s: Pick<Suggestion, "held" | "heldAt" | "heldNote">): Hold | null {
  if (s.held?.at) return { at: s.held.at, note: s.held.note ?? null };
  if (s.heldAt) return { at: s.heldAt, note: s.heldNote ?? null };
  return null;
}

export const reviewRecord = (s: Suggestion): ReviewRecord => ({
  id: s.id,
  agent: s.agent,
  kind: s.kind,
  title: s.title,
  rationale: s.rationale,
  citations: s.citations,
  evidenceId: s.evidenceId ?? null,
  createdAt: s.createdAt,
  hold: holdOf(s),
});

export const kindLabel = sentenceCase;

/** The document a suggestion opens: its evidence, else its first evidence citation; none without either. */
export function suggestionDocument(s: Pick<ReviewRecord, "evidenceId" | "citations">): { id: string; label: string } | null {
  const cited = s.citations.find((c) => c.kind === "EVIDENCE");
  if (s.evidenceId) return { id: s.evidenceId, label: cited?.label ?? "Document" };
  return cited ? { id: cited.id, label: cited.label } : null;
}

/** The item kind a source chip opens; null for kinds that open nothing. */
const sourceItemKinds: Readonly<Record<string, string>> = {
  EVIDENCE: "evidence",
  FACT: "fact",
  PERSON: "witness",
  COUNT: "count",
  CONTRADICTION: "contradiction",
  PLEADING: "pleading",
};
export const sourceItemKind = (kind: string): string | null => sourceItemKinds[kind] ?? null;

/** The suggestions a toolbar decision acts on: the unheld ones. */
export const unheld = <R extends Pick<ReviewRecord, "hold">>(rows: readonly R[]): R[] => rows.filter((r) => r.hold === null);
