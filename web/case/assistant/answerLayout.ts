import type { AnswerCitation, AnswerSegment, AssistantAnswer, SegmentRole } from "../../api/assistant";
import { knownCitationKinds } from "../../api/assistant";
import { abbreviations, paragraphLimits, sectionHeadings } from "./texts";

// How an answer is laid out: sections by segment, paragraphs, sentences and
// citation chips. The answer view, the copied text, the Word document and
// the printed page all read this one layout.

export type AnswerPart = { kind: "text"; text: string } | { kind: "chip"; token: string; citation: AnswerCitation | null };

export interface AnswerSection {
  role: SegmentRole;
  heading: string;
  paragraphs: AnswerPart[][];
  /** The segment's citations that no chip of it names, in their order. */
  trailing: AnswerCitation[];
  /** The previous section has the same heading. */
  repeat: boolean;
  segment: AnswerSegment;
}

const token = String.raw`[A-Z]{1,2}:[a-z0-9]{8,40}`;
const separator = String.raw`\s*(?:[;,]\s*)?(?:and\s+)?`;
const group = String.raw`\s*[([]\s*${token}(?:${separator}${token})*\s*[)\]]`;
const bare = String.raw`\b${token}\b`;
/** A bracketed group of tokens, or one bare token. */
const citationPattern = () => new RegExp(`(${group})|(${bare})`, "g");
const tokenPattern = () => new RegExp(token, "g");

export const segmentRole = (segment: AnswerSegment): SegmentRole => segment.role ?? "answer";

/** Headings show when the answer has more than one segment, or any segment is not a plain answer. */
export const showsHeadings = (answer: AssistantAnswer): boolean =>
  answer.segments.length > 1 || answer.segments.some((s) => segmentRole(s) !== "answer");

/** The citation a token names: the segment's own, then the answer's sources, then any segment's. */
export function resolveCitation(tokenText: string, answer: AssistantAnswer, segment: AnswerSegment): AnswerCitation | null {
  const id = tokenText.slice(tokenText.indexOf(":") + 1);
  const own = segment.citations.find((c) => c.id === id);
  if (own) return own;
  const source = answer.sources?.find((s) => s.handle === tokenText) ?? answer.sources?.find((s) => s.id === id);
  if (source) return { kind: knownCitationKinds.includes(source.kind) ? source.kind : "EVIDENCE", id: source.id, label: source.label };
  for (const s of answer.segments) {
    const found = s.citations.find((c) => c.id === id);
    if (found) return found;
  }
  return null;
}

/** A paragraph as text and chips: a bracketed group becomes one blank and a chip per token. */
export function linkCitations(paragraph: string, answer: AssistantAnswer, segment: AnswerSegment): AnswerPart[] {
  const parts: AnswerPart[] = [];
  const pushText = (text: string) => {
    if (text) parts.push({ kind: "text", text });
  };
  const chip = (t: string): AnswerPart => ({ kind: "chip", token: t, citation: resolveCitation(t, answer, segment) });
  let at = 0;
  for (const match of paragraph.matchAll(citationPattern())) {
    pushText(paragraph.slice(at, match.index));
    if (match[1]) {
      pushText(" ");
      for (const t of match[1].match(tokenPattern()) ?? []) parts.push(chip(t));
    } else parts.push(chip(match[2]!));
    at = match.index + match[0].length;
  }
  pushText(paragraph.slice(at));
  return parts;
}

const opensQuote = new Set(["“"]);
const extendsEnd = new Set([".", ")", "”", "’", '"', "'"]);
const startsSentence = (ch: string) => /[A-Z]/.test(ch) || ["“", '"', "‘", "(", "["].includes(ch);
const abbreviationSet: ReadonlySet<string> = new Set(abbreviations);

/** Whether the word before a full stop is an abbreviation, so the stop ends no sentence. */
export function isAbbreviation(word: string): boolean {
  const w = word.replace(/^[(“"‘]+/, "").toLowerCase();
  return abbreviationSet.has(w) || /^\p{L}$/u.test(w) || w.includes("¶") || /^[\p{L}\d](\.[\p{L}\d])+$/u.test(w);
}

/** Sentences of a text: ends outside quotations, before a capital or an opening mark, not after an abbreviation. */
export function splitSentences(text: string): string[] {
  const sentences: string[] = [];
  let depth = 0;
  let start = 0;
  for (let i = 0; i < text.length; i++) {
    const ch = text[i]!;
    if (opensQuote.has(ch)) depth++;
    else if (ch === "”") depth = Math.max(0, depth - 1);
    else if (ch === '"') depth = depth === 0 ? 1 : 0;
    if (depth > 0 || (ch !== "." && ch !== "?" && ch !== "!")) continue;
    let end = i + 1;
    while (end < text.length && extendsEnd.has(text[end]!)) end++;
    if (end >= text.length || !/\s/.test(text[end]!)) continue;
    let next = end;
    while (next < text.length && /\s/.test(text[next]!)) next++;
    if (next >= text.length || !startsSentence(text[next]!)) continue;
    if (ch === ".") {
      const before = text.slice(start, i);
      const word = before.slice(before.search(/\S+$/));
      if (/\S$/.test(before) && isAbbreviation(word)) continue;
    }
    sentences.push(text.slice(start, end).trim());
    start = next;
    i = next - 1;
  }
  const rest = text.slice(start).trim();
  if (rest) sentences.push(rest);
  return sentences;
}

/** Paragraphs of a segment's text: its lines, or a long single line regrouped by sentences. */
export function splitParagraphs(text: string): string[] {
  const pieces = text
    .split(/\r?\n[\s]*/)
    .map((p) => p.trim())
    .filter(Boolean);
  if (pieces.length !== 1) return pieces;
  const only = pieces[0]!;
  if (only.length < paragraphLimits.single) return [only];
  const paragraphs: string[] = [];
  let group: string[] = [];
  for (const sentence of splitSentences(only)) {
    group.push(sentence);
    const pairTooLong = group.length === 2 && group[0]!.length + group[1]!.length > paragraphLimits.pair;
    if (group.length === 3 || pairTooLong) {
      paragraphs.push(group.join(" "));
      group = [];
    }
  }
  if (group.length === 1 && paragraphs.length > 0 && paragraphs.at(-1)!.length + group[0]!.length < paragraphLimits.append) {
    paragraphs[paragraphs.length - 1] += ` ${group[0]}`;
  } else if (group.length > 0) paragraphs.push(group.join(" "));
  return paragraphs;
}

/** The answer's sections, one per segment, with their paragraphs linked and their trailing citations. */
export function answerSections(answer: AssistantAnswer): AnswerSection[] {
  let previous: string | null = null;
  return answer.segments.map((segment) => {
    const role = segmentRole(segment);
    const heading = sectionHeadings[role];
    const paragraphs = splitParagraphs(segment.text).map((p) => linkCitations(p, answer, segment));
    const named = paragraphs.flat().flatMap((part) => (part.kind === "chip" && part.citation ? [part.citation] : []));
    const trailing = segment.citations.filter((c) => !named.some((n) => n.kind === c.kind && n.id === c.id));
    const section = { role, heading, paragraphs, trailing, repeat: previous === heading, segment };
    previous = heading;
    return section;
  });
}

/** Whether a section's heading is shown: headings are on for the answer and the section is no repeat. */
export const headingShown = (answer: AssistantAnswer, section: AnswerSection): boolean => showsHeadings(answer) && !section.repeat;

/** A draft's text without its citation tokens, and without a token the stream has only begun. */
export function stripCitationTokens(text: string): string {
  let out = text.replace(citationPattern(), "");
  const tail = /[([]?(?:[\s;,]|[A-Z]{1,2}:[a-z0-9]*|[A-Z]{1,2}(?=$))*$/.exec(out);
  if (tail && /[A-Z]:|[([]/.test(tail[0])) out = out.slice(0, tail.index);
  return out
    .replace(/[([][\s;,]*[)\]]/g, "")
    .replace(/[ \t]{2,}/g, " ")
    .replace(/[ \t]+([.,;:!?])/g, "$1");
}
