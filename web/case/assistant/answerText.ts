import type { AnswerCitation, AssistantAnswer } from "../../api/assistant";
import { answerSections, headingShown, type AnswerPart, type AnswerSection } from "./answerLayout";
import { assistantTexts as t, fileNameUnsafe, fileNameWords } from "./texts";

// An answer as plain text (Copy), as a printed page, and the name it is saved under.

export const chipLabel = (citation: AnswerCitation | null): string => citation?.label ?? t.source;
const bracketed = (citation: AnswerCitation | null) => `[${chipLabel(citation)}]`;

/** A paragraph's parts as text: chips as their labels in brackets, a blank between two chips. */
export function partsText(parts: readonly AnswerPart[]): string {
  let out = "";
  parts.forEach((part, i) => {
    if (part.kind === "text") out += part.text;
    else out += (parts[i - 1]?.kind === "chip" ? " " : "") + bracketed(part.citation);
  });
  return out.replace(/\s+/g, " ").trim();
}

/** A section's paragraphs as text, the trailing citations appended to the last (or a paragraph of their own). */
export function sectionParagraphs(section: AnswerSection): string[] {
  const paragraphs = section.paragraphs.map(partsText);
  if (section.trailing.length === 0) return paragraphs;
  const cites = section.trailing.map(bracketed).join(" ");
  if (paragraphs.length === 0) return [cites];
  paragraphs[paragraphs.length - 1] = `${paragraphs.at(-1)} ${cites}`;
  return paragraphs;
}

/** The answer as plain text: the question, each section, what the record lacks, the review line. */
export function answerText(question: string, answer: AssistantAnswer): string {
  const blocks = [question.trim()];
  for (const section of answerSections(answer)) {
    const body = sectionParagraphs(section).join("\n\n");
    blocks.push(headingShown(answer, section) ? `${section.heading}\n${body}` : body);
  }
  if (answer.missing) blocks.push(`${t.notInRecord}\n${answer.missing}`);
  blocks.push(t.reviewLine);
  return blocks.filter((b) => b !== "").join("\n\n");
}

/** Text made safe for an HTML element or attribute. */
export const escapeHtml = (text: string): string =>
  text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;").replace(/'/g, "&#39;");

/** The printed page's HTML: the question, the sections, what the record lacks, the review line. */
export function answerPrintHtml(question: string, answer: AssistantAnswer): string {
  const html = [`<h1>${escapeHtml(question.trim())}</h1>`];
  for (const section of answerSections(answer)) {
    if (headingShown(answer, section)) html.push(`<h2>${escapeHtml(section.heading)}</h2>`);
    for (const p of sectionParagraphs(section)) html.push(`<p>${escapeHtml(p)}</p>`);
  }
  if (answer.missing) html.push(`<h2>${escapeHtml(t.notInRecord)}</h2>`, `<p>${escapeHtml(answer.missing)}</p>`);
  html.push(`<p class="foot">${escapeHtml(t.reviewLine)}</p>`);
  return html.join("");
}

/** "Ask AI – " and the question's first seven words, without the characters a file name cannot hold. */
export function answerFileName(question: string): string {
  const words = question.replace(fileNameUnsafe, " ").trim().split(/\s+/).filter(Boolean).slice(0, fileNameWords);
  return t.fileName(words.length > 0 ? words.join(" ") : t.fileNameFallback);
}
