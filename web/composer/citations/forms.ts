import type { SequencedCitation } from "../model/links";
import type { CitationForm, CitationText } from "./authority";

/** The only signals an authority cite may carry. */
export const citationSignals = ["See", "See also", "Cf.", "Compare", "But see", "But cf.", "See generally", "E.g.,", "Accord"];

/**
 * The form of each authority cite along the document: "full" the first time an
 * authority is cited, "short" after that, "id" right after a cite to the same
 * authority; a cite's own fixed form wins. Evidence citations in between break
 * an "id" run and get no form themselves.
 */
export function citationForms(sequence: readonly SequencedCitation[]): Map<string, CitationForm> {
  const forms = new Map<string, CitationForm>();
  const cited = new Set<string>();
  let previous: string | null = null;
  for (const citation of sequence) {
    const authority = citation.authorityId;
    if (!authority) {
      previous = null;
      continue;
    }
    let form: CitationForm = previous === authority ? "id" : cited.has(authority) ? "short" : "full";
    if (citation.fixed === "full" || citation.fixed === "short" || citation.fixed === "id") form = citation.fixed;
    if (citation.id) forms.set(citation.id, form);
    cited.add(authority);
    previous = authority;
  }
  return forms;
}

export type ItalicRange = [start: number, end: number];

/** A citation with its signal in front ("Id." becomes "id."); the signal and the case name are italic. */
export function withSignal(citation: CitationText, signal: string | null | undefined): { text: string; italic: ItalicRange[] } {
  const name: ItalicRange[] = citation.name ? [[citation.name.start, citation.name.end]] : [];
  if (!signal || !citationSignals.includes(signal)) return { text: citation.text, italic: name };
  const body = citation.text.startsWith("Id.") ? `id.${citation.text.slice(3)}` : citation.text;
  const shift = signal.length + 1;
  return {
    text: `${signal} ${body}`,
    italic: [[0, signal.length], ...name.map(([start, end]): ItalicRange => [start + shift, end + shift])],
  };
}

/** The text cut into plain and italic runs; overlapping ranges are merged. */
export function italicRuns(text: string, ranges: readonly ItalicRange[]): { text: string; italic: boolean }[] {
  const runs: { text: string; italic: boolean }[] = [];
  const push = (from: number, to: number, italic: boolean) => {
    if (to > from) runs.push({ text: text.slice(from, to), italic });
  };
  let at = 0;
  for (const [start, end] of [...ranges].sort((a, b) => a[0] - b[0])) {
    const from = Math.max(start, at);
    push(at, from, false);
    push(from, end, true);
    at = Math.max(at, end);
  }
  push(at, text.length, false);
  return runs;
}
