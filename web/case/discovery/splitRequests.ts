// Splitting pasted discovery requests into one text per request.

/** A request's leading numbering: "3. ", "Request No. 4) ", "Interrogatory 12: " (letter case ignored). */
const numbering = /^[ \t]*(?:(?:request|interrogatory)[ \t]+)?(?:no\.[ \t]*)?\d+[.):][ \t]/i;
/** The place before every line that starts with such a numbering. */
const beforeNumberedLine = /^(?=[ \t]*(?:(?:request|interrogatory)[ \t]+)?(?:no\.[ \t]*)?\d+[.):][ \t])/im;

const clean = (piece: string): string => piece.replace(numbering, "").replace(/\s+/g, " ").trim();

/**
 * Numbered requests split before each numbered line and keep their order;
 * otherwise the text splits at blank lines. The numbering is removed from
 * each request and its white space collapsed.
 */
export function splitRequests(pasted: string): string[] {
  const text = pasted.replace(/\r/g, "").trim();
  if (text === "") return [];
  let pieces = text.split(beforeNumberedLine);
  if (pieces.length === 1) pieces = text.split(/\n[ \t]*\n/);
  return pieces.map(clean).filter((p) => p !== "");
}
