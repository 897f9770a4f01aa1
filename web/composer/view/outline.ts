import type { EvidenceNow, EvidenceSnapshot } from "../model/tree";
import { documentEvidenceLinks } from "../model/links";
import { documentOutline } from "../model/outline";
import type { ComposerTree } from "../model/tree";
import { viewTexts } from "./texts";

// The outline column's rows: the top-level headings, caption and signature
// blocks, then the exhibits and the evidence the text cites.

export interface OutlineRow {
  ordinal: number;
  label: string;
  /** Pixels from the column's edge. */
  indentPx: number;
  italic: boolean;
  hasText: boolean;
}

export function outlineRows(tree: ComposerTree): OutlineRow[] {
  return documentOutline(tree).flatMap((entry): OutlineRow[] => {
    if (entry.kind === "heading") {
      const level = entry.level ?? 1;
      return [{ ordinal: entry.ordinal, label: entry.text || viewTexts.outline.untitled, indentPx: (level - 1) * 12 + 12, italic: false, hasText: entry.text !== "" }];
    }
    if (entry.kind === "caption") return [{ ordinal: entry.ordinal, label: viewTexts.outline.caption, indentPx: 12, italic: true, hasText: false }];
    if (entry.kind === "signatureBlock") return [{ ordinal: entry.ordinal, label: viewTexts.outline.signature, indentPx: 12, italic: true, hasText: false }];
    return [];
  });
}

export interface ExhibitRow {
  evidenceId: string;
  label: string;
}

/**
 * The exhibits in their order, then the evidence cited in the text in the
 * order first cited, each once: "Ex. {label} · {code}" for an exhibit, else
 * the code from the cite's snapshot, the evidence's present record or its id.
 */
export function exhibitRows(
  tree: ComposerTree,
  exhibits: readonly { evidenceId: string; label: string }[],
  evidenceNow: Readonly<Record<string, EvidenceNow>>,
): ExhibitRow[] {
  const snapshots = new Map<string, EvidenceSnapshot | null>();
  for (const link of documentEvidenceLinks(tree)) {
    if (link.evidenceId && !snapshots.has(link.evidenceId)) snapshots.set(link.evidenceId, link.snapshot ?? null);
  }
  const codeOf = (id: string) => snapshots.get(id)?.code ?? evidenceNow[id]?.code ?? id.toUpperCase();
  const rows: ExhibitRow[] = exhibits.map((exhibit) => ({ evidenceId: exhibit.evidenceId, label: viewTexts.outline.exhibit(exhibit.label, codeOf(exhibit.evidenceId)) }));
  const seen = new Set(exhibits.map((exhibit) => exhibit.evidenceId));
  for (const id of snapshots.keys()) {
    if (seen.has(id)) continue;
    seen.add(id);
    rows.push({ evidenceId: id, label: codeOf(id) });
  }
  return rows;
}
