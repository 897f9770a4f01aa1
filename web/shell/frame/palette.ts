import type { MatterSummary } from "../../api/matters";
import type { EvidencePick } from "./frameParts";
import type { Section } from "./sections";

// The search palette's results: sections to go to, evidence, and other cases.

export type PaletteResult =
  | { kind: "section"; section: Section }
  | { kind: "evidence"; row: EvidencePick }
  | { kind: "case"; matter: MatterSummary };

export interface PaletteGroup {
  title: "Go to" | "Evidence" | "Cases";
  results: PaletteResult[];
}

const contains = (text: string, wanted: string) => text.toLowerCase().includes(wanted);

/** The non-empty groups for the text, in order: Go to, Evidence, Cases. */
export function paletteGroups(
  text: string,
  source: { sections: readonly Section[]; evidence: readonly EvidencePick[]; matters: readonly MatterSummary[]; matterId: string },
): PaletteGroup[] {
  const wanted = text.trim().toLowerCase();
  const goTo = source.sections.filter((s) => contains(s.label, wanted)).slice(0, wanted ? 6 : 8);
  const groups: PaletteGroup[] = [{ title: "Go to", results: goTo.map((section) => ({ kind: "section", section })) }];
  if (wanted) {
    const rows = source.evidence.filter((r) => contains(`${r.code} ${r.title}`, wanted)).slice(0, 8);
    groups.push({ title: "Evidence", results: rows.map((row) => ({ kind: "evidence", row })) });
    const cases = source.matters
      .filter((m) => m.id !== source.matterId && contains(`${m.name} ${m.caseNumber ?? ""}`, wanted))
      .slice(0, 5);
    groups.push({ title: "Cases", results: cases.map((matter) => ({ kind: "case", matter })) });
  }
  return groups.filter((g) => g.results.length > 0);
}

/** The highlight after Up (-1) or Down (+1) over `count` results, stopping at the ends. */
export const stepHighlight = (at: number, count: number, step: 1 | -1): number => Math.max(0, Math.min(count - 1, at + step));
