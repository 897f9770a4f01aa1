import type { LinkRef } from "../../../api/common";
import type { GapKind, Severity } from "../../../api/enums";
import { countNumberOf, factNumberOf } from "../calls";
import type { CountOption, GapFields, GapRow } from "../model";
import { digitsOf } from "../shared";

// What the gap editor sends, worked out from what its fields hold.

export interface GapForm {
  title: string;
  kind: GapKind;
  severity: Severity;
  description: string;
  nextStep: string;
  /** The chosen count option's id, "" for none. */
  countId: string;
  factNumber: string;
  evidence: string;
}

export const emptyGapForm: GapForm = { title: "", kind: "MISSING_EVIDENCE", severity: "MEDIUM", description: "", nextStep: "", countId: "", factNumber: "", evidence: "" };

/** The option a gap's count stands for: the one with the same count number. */
export function countOptionOf(gap: GapRow | null, options: readonly CountOption[]): string {
  if (!gap?.count) return "";
  const n = countNumberOf(gap.count);
  return options.find((o) => countNumberOf(o) === n)?.id ?? "";
}

export const gapFormOf = (gap: GapRow | null, options: readonly CountOption[]): GapForm =>
  gap
    ? {
        title: gap.title,
        kind: gap.kind,
        severity: gap.severity,
        description: gap.description,
        nextStep: gap.suggestedAction ?? "",
        countId: countOptionOf(gap, options),
        factNumber: factNumberOf(gap.fact),
        evidence: gap.evidence.join(", "),
      }
    : emptyGapForm;

/** Whether the fact number names another fact than the gap's: only then is it looked up. */
export const factNumberChanged = (gap: GapRow | null, form: GapForm): boolean => digitsOf(form.factNumber) !== factNumberOf(gap?.fact ?? null);

/** Evidence codes from the field: split at blanks, commas and semicolons, upper-cased. */
export const evidenceCodes = (text: string): string[] =>
  text
    .split(/[\s,;]+/)
    .filter(Boolean)
    .map((c) => c.toUpperCase());

/**
 * The gap's fields from the form. The count stays when its number is
 * unchanged; `fact` is the looked-up fact (or the gap's own when the number
 * did not change); live gaps keep their evidence codes.
 */
export function gapFieldsOf(gap: GapRow | null, form: GapForm, options: readonly CountOption[], fact: LinkRef | null, sample: boolean): GapFields {
  const chosen = options.find((o) => o.id === form.countId) ?? null;
  const count = gap?.count && form.countId === countOptionOf(gap, options) ? gap.count : chosen;
  return {
    title: form.title.trim(),
    kind: form.kind,
    severity: form.severity,
    description: form.description.trim(),
    suggestedAction: form.nextStep.trim() || null,
    count,
    fact,
    evidence: sample ? evidenceCodes(form.evidence) : (gap?.evidence ?? []),
  };
}
