import type { AuthorityDetail, Opinion } from "../../../api/authority";
import type { AuthoritySnapshot } from "../../../api/composer-content";
import { panelTexts } from "../texts";

// The Authority panel's rules: the snapshot an inserted cite keeps, the pin
// of an opinion's paragraph, the quote a selection gives, opinion labels.

/** Reporters whose citations come first in a full citation. */
const primaryReporter = /^(U\.S\.|S\.\s?Ct\.|L\.\s?Ed|F\.)/;

/** The court part of a citation text "… (Court 2019)": what the parenthesis holds before the year; null when there is none. */
export function courtCitation(citation: string | null | undefined): string | null {
  const match = /\(([^()]*)\b\d{4}\)\s*$/.exec(citation ?? "");
  const court = match?.[1]?.trim();
  return court ? court : null;
}

/** What an authority cite keeps of the authority it was inserted from. */
export function authoritySnapshot(detail: AuthorityDetail): AuthoritySnapshot {
  const code = detail.type === "CASE" ? null : { cite: detail.citation ?? detail.title, short: detail.shortTitle ?? detail.citation ?? detail.title };
  return {
    title: detail.title,
    shortTitle: detail.shortTitle,
    citations: detail.citations.map((each) => ({ ...each, type: primaryReporter.test(each.reporter) ? 1 : 3 })),
    courtId: detail.courtId,
    courtCitation: courtCitation(detail.fullCitation || detail.citation),
    decidedAt: detail.decidedAt,
    dateApproximate: false,
    docketNumber: detail.docketNumber,
    precedential: detail.precedential,
    code,
  };
}

/**
 * The pin of paragraph i: the page of the first reporter citation, then for
 * every paragraph up to i each page marker that began before paragraph i or
 * at the very start of it. So: the last page that began before the
 * paragraph, or at its start.
 */
export function paragraphPin(firstPage: string | null, paragraphs: Opinion["paragraphs"], index: number): string | null {
  let pin = firstPage;
  paragraphs.slice(0, index + 1).forEach((paragraph, at) => {
    for (const [offset, page] of paragraph.p ?? []) if (at < index || offset === 0) pin = page;
  });
  return pin;
}

const escaped = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

/**
 * The pin of a quotation from paragraph i: the page the quote begins on, so
 * the last page marker at or before where it starts in the paragraph; without
 * one, the paragraph's pin.
 */
export function quotePin(firstPage: string | null, paragraphs: Opinion["paragraphs"], index: number, quote: string): string | null {
  const pin = paragraphPin(firstPage, paragraphs, index);
  const paragraph = paragraphs[index];
  const words = quote.trim().split(/\s+/).filter(Boolean);
  if (!paragraph || words.length === 0) return pin;
  // The quote's blanks were closed up; in the paragraph any run of white space stands for one.
  const start = new RegExp(words.map(escaped).join("\\s+")).exec(paragraph.t)?.index;
  if (start === undefined) return pin;
  return (paragraph.p ?? []).filter(([offset]) => offset <= start).at(-1)?.[1] ?? pin;
}

/** The selected text as the quote of a paragraph: its blanks closed up, and only when the paragraph holds it. */
export function quoteIn(paragraph: string, selected: string): string | null {
  const quote = selected.replace(/\s+/g, " ").trim();
  if (!quote) return null;
  return paragraph.replace(/\s+/g, " ").includes(quote) ? quote : null;
}

export function opinionLabel(kind: string): string {
  const lower = kind.toLowerCase();
  if (lower.includes("dissent")) return panelTexts.authority.dissent;
  if (lower.includes("concurrence")) return panelTexts.authority.concurrence;
  return panelTexts.authority.opinion;
}
