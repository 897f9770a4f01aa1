import type { Node as PmNode } from "@tiptap/pm/model";
import type { LineValue } from "../../model/case-data";

// The pure decisions of the node views: court lines, party roles, the table
// of contents, footnote numbers and where the hover card goes.

/** The court heading: the format's fixed lines unless the court line is overridden, else the court in upper case split before " FOR THE ". */
export function courtLines(court: Pick<LineValue, "value" | "overridden">, courtHeading: readonly string[] | null): string[] {
  if (courtHeading && courtHeading.length > 0 && !court.overridden) return [...courtHeading];
  const text = court.value.trim().toUpperCase();
  if (text === "") return [];
  const full = text.startsWith("IN THE ") ? text : `IN THE ${text}`;
  const split = full.indexOf(" FOR THE ");
  return split < 0 ? [full] : [full.slice(0, split), full.slice(split + 1)];
}

/** "Plaintiff," or "Plaintiffs," by the number of party lines; a defendant's role ends in ".". */
export function partyRole(lines: readonly string[], role: "Plaintiff" | "Defendant"): string {
  const word = lines.length > 1 ? `${role}s` : role;
  return role === "Defendant" ? `${word}.` : `${word},`;
}

export interface ContentsEntry {
  blockId: string;
  level: number;
  text: string;
}

/** Every top-level heading with an id and text after the last table block (all of them without one). */
export function tableOfContentsEntries(doc: PmNode): ContentsEntry[] {
  const blocks: PmNode[] = [];
  doc.forEach((block) => {
    if (block.type.name === "tableOfContents" || block.type.name === "tableOfAuthorities") blocks.length = 0;
    else blocks.push(block);
  });
  return blocks.flatMap((block) => {
    const blockId = block.attrs.blockId as string | null;
    const text = block.textContent.replace(/\s+/g, " ").trim();
    return block.type.name === "heading" && blockId && text ? [{ blockId, level: Number(block.attrs.level) || 1, text }] : [];
  });
}

/** The footnote's number: the footnotes from the start up to and including the one at the position, at least 1. */
export function footnoteNumber(doc: PmNode, pos: number): number {
  let count = 0;
  doc.nodesBetween(0, Math.min(pos + 1, doc.content.size), (node, at) => {
    if (node.type.name === "footnote" && at <= pos) count += 1;
    return true;
  });
  return Math.max(1, count);
}

export const hoverCardWidth = 340;
const cardHeight = 220;
const margin = 8;

/** Where the hover card stands beside a cite, kept inside the window. */
export function hoverCardPlace(cite: { left: number; top: number; bottom: number }, window: { width: number; height: number }) {
  const left = Math.max(margin, Math.min(cite.left, window.width - hoverCardWidth - margin));
  const below = cite.bottom + margin;
  const top = below + cardHeight > window.height ? Math.max(margin, cite.top - cardHeight - margin) : below;
  return { left, top };
}

/** The page's own address of an authority's card; every value is URL-encoded. */
export function hoverCardAddress(authorityId: string, paragraph: number | null, opinionId: string | null): string {
  const query = new URLSearchParams();
  if (paragraph !== null) query.set("p", String(paragraph));
  if (opinionId) query.set("o", opinionId);
  const search = query.toString();
  return `/api/authority/${encodeURIComponent(authorityId)}/card${search ? `?${search}` : ""}`;
}
