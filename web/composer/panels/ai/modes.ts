import type { AiReply, AiSegment } from "../../../api/composer";
import { panelTexts } from "../texts";

// The assistant's modes in button order, what each needs before it can be
// sent, and how a reply's segments are judged.

export type ModeKey = "draft" | "rewrite" | "persuasive" | "concise" | "footnote" | "supports" | "contradicts" | "unsupported" | "ask" | "search";
export type ModeNeed = "instruction" | "selection" | "paragraph" | "query";

export interface AssistantMode {
  key: ModeKey;
  label: string;
  needs: ModeNeed;
  edits: boolean;
  hint: string;
  placeholder?: string;
}

export const assistantModes: readonly AssistantMode[] = [
  { key: "draft", label: "Draft", needs: "instruction", edits: true, hint: "Drafted from the record and placed after the paragraph at the cursor.", placeholder: "What to draft" },
  { key: "rewrite", label: "Rewrite", needs: "selection", edits: true, hint: "Select text. Its facts and citations are kept.", placeholder: "How to change it (optional)" },
  { key: "persuasive", label: "More Persuasive", needs: "selection", edits: true, hint: "Select text. The same facts, argued harder." },
  { key: "concise", label: "More Concise", needs: "selection", edits: true, hint: "Select text. The same facts, in fewer words." },
  { key: "footnote", label: "Footnote", needs: "selection", edits: true, hint: "Select the sentence. A footnote citing the record behind it." },
  { key: "supports", label: "Find Support", needs: "paragraph", edits: false, hint: "What in the record supports the paragraph at the cursor." },
  { key: "contradicts", label: "Find Contradictions", needs: "paragraph", edits: false, hint: "What in the record cuts against the paragraph at the cursor." },
  { key: "unsupported", label: "Unsupported Facts", needs: "paragraph", edits: false, hint: "Statements in the paragraph at the cursor the record does not support." },
  { key: "ask", label: "Ask", needs: "instruction", edits: false, hint: "A question about the case, answered from the record.", placeholder: "Question" },
  { key: "search", label: "Deep Search", needs: "query", edits: false, hint: "Describe what you need to prove. The record is searched and each result explained.", placeholder: "What to find" },
];

/** The modes offered: editing ones only with an editable editor and the right to edit. */
export const offeredModes = (canEditText: boolean): AssistantMode[] => assistantModes.filter((mode) => canEditText || !mode.edits);

/** Whether the mode can be sent with this input and selection. */
export function readyToSend(mode: AssistantMode, input: string, hasSelection: boolean): boolean {
  switch (mode.needs) {
    case "selection":
      return hasSelection;
    case "instruction":
      return input.trim().length > 1;
    case "query":
      return input.trim().length > 2;
    default:
      return true;
  }
}

/** Whether the mode shows a text area: instruction and query modes, and "rewrite". */
export const takesInput = (mode: AssistantMode): boolean => mode.needs === "instruction" || mode.needs === "query" || mode.key === "rewrite";

export function sendLabel(mode: AssistantMode): string {
  const send = panelTexts.ai.send;
  if (mode.key === "search") return send.search;
  if (mode.edits) return send.edit;
  return mode.key === "ask" ? send.ask : send.check;
}

/** A segment that may never enter the document. */
export const isBlocked = (segment: AiSegment): boolean =>
  segment.violations.some((violation) => violation.rule === "No legal authorities" || violation.rule.startsWith("FAM-1"));

/** A segment that enters the document only with a reason. */
export const isFlagged = (segment: AiSegment): boolean =>
  !isBlocked(segment) &&
  (segment.trust.status === "FAILED" ||
    segment.violations.length > 0 ||
    segment.trust.second?.support === "UNSUPPORTED" ||
    segment.trust.second?.support === "CONTRADICTED");

export const reasonMin = 10;
const hasReason = (reason: string) => reason.trim().length >= reasonMin;

/** The segments that enter the document: not blocked, and flagged ones only with a reason of at least ten characters. */
export const usableSegments = (segments: readonly AiSegment[], reason: string): AiSegment[] =>
  segments.filter((segment) => !isBlocked(segment) && (!isFlagged(segment) || hasReason(reason)));

/** Whether a segment is shown dimmed: blocked, or flagged without a reason yet. */
export const isDimmed = (segment: AiSegment, reason: string): boolean => isBlocked(segment) || (isFlagged(segment) && !hasReason(reason));

const marker = /\[\[cite:(\d+)\]\]/g;

/** The atom numbers (from 1) a text's markers name. */
export const markersIn = (text: string): number[] => [...text.matchAll(marker)].map((match) => Number(match[1]));

/** How many of the selection's atoms no segment puts back. */
export function droppedCitations(reply: Pick<AiReply, "segments">, atoms: number): number {
  const used = new Set(reply.segments.flatMap((segment) => markersIn(segment.text)));
  return atoms - used.size;
}

export type TrustPill = { label: string; tone: "green" | "red" | "amber"; tip: string };

export function trustPill(segment: AiSegment): TrustPill {
  const texts = panelTexts.ai;
  if (segment.trust.status === "VERIFIED") return { label: texts.checked, tone: "green", tip: texts.checkedTip };
  if (segment.trust.status === "FAILED") return { label: texts.failed, tone: "red", tip: segment.trust.failures.map((each) => each.message).join(" ") };
  return { label: texts.notChecked, tone: "amber", tip: segment.trust.notes.join(" ") };
}

/** A segment's text as read: each marker as the code of the atom it names, in parentheses, or "(footnote)". */
export function readableSegment(text: string, atomCodes: readonly (string | null)[]): string {
  return text.replace(marker, (_all, n: string) => {
    const code = atomCodes[Number(n) - 1];
    return code ? `(${code})` : panelTexts.ai.footnoteMarker;
  });
}
