import { inflateRawSync } from "node:zlib";
import { fallbackCourtFormat } from "../../web/composer/catalogue/formats";
import type { DocxOptions } from "../../web/composer/docx/composerToDocx";
import type { BlockNode, ComposerTree, CourtFormat, InlineNode, Mark } from "../../web/composer/model/tree";
import { caseData, caseSnapshot, doc, evidence, statuteSnapshot } from "../../web/composer/test-support";

// A document that holds every kind of node the Word export writes, with
// tracked changes by a named and an unnamed author, and the reader of the
// written package's parts.

export const insertedBy: Mark = { type: "insertion", attrs: { authorId: "u-ana", author: "Ana Ruiz", at: "2026-03-02T10:00:00Z", origin: "HUMAN" } };
export const deletedByNobody: Mark = { type: "deletion", attrs: { authorId: null, author: null, at: "2026-03-02T11:00:00Z" } };

const text = (value: string, ...marks: Mark[]): InlineNode => ({ type: "text", text: value, marks });
const link = (href: string): Mark => ({ type: "link", attrs: { href } });
const paragraph = (blockId: string, content: InlineNode[], attrs: Record<string, unknown> = {}): BlockNode =>
  ({ type: "paragraph", attrs: { blockId, ...attrs }, content }) as BlockNode;
const cell = (type: "tableHeader" | "tableCell", value: string) => ({
  type,
  content: [{ type: "paragraph" as const, content: [text(value)] }],
});

export const exhibitEvidenceId = "ev-exhibit";

export function everyNodeDocument(): ComposerTree {
  return doc(
    { type: "caption", attrs: { blockId: "cap", overrides: {} } },
    { type: "tableOfContents", attrs: { blockId: "toc" } },
    { type: "tableOfAuthorities", attrs: { blockId: "toa" } },
    { type: "heading", attrs: { blockId: "h-intro", level: 1 }, content: [text("Introduction")] },
    paragraph(
      "p-styles",
      [
        text("Bold", { type: "bold" }),
        text(" italic", { type: "italic" }),
        text(" underlined", { type: "underline" }),
        text(" struck", { type: "strike" }),
        text(" court site", link("https://court.example/rules")),
        text(" clerk", link("mailto:clerk@court.example")),
        text(" unsafe", link("javascript:alert(1)")),
        text(" exhibit "),
        { type: "evidenceCite", attrs: { id: "c-ex", evidenceId: exhibitEvidenceId, page: 2, pinCite: "4:12", snapshot: evidence } },
        text(" record "),
        { type: "evidenceCite", attrs: { id: "c-ev", evidenceId: "ev-12", page: 3, snapshot: evidence } },
        { type: "footnote", attrs: { id: "f-text", text: "A footnote of its own." } },
        { type: "footnote", attrs: { id: "f-ev", evidenceId: exhibitEvidenceId, page: 5, snapshot: evidence } },
      ],
      { numbered: true },
    ),
    paragraph(
      "p-tracked",
      [
        text("Kept "),
        text("added by Ana", insertedBy),
        text(" removed by nobody", deletedByNobody),
        { type: "hardBreak", marks: [insertedBy] },
        { type: "footnote", attrs: { id: "f-ins", text: "An added footnote." }, marks: [insertedBy] },
        { type: "evidenceCite", attrs: { id: "c-del", evidenceId: "ev-12", page: 1, snapshot: evidence }, marks: [deletedByNobody] },
        text(" "),
        { type: "authorityCite", attrs: { id: "a-1", authorityId: "auth-1", signal: "See", pin: "460", form: "auto", snapshot: caseSnapshot }, marks: [insertedBy] },
        text("; "),
        { type: "authorityCite", attrs: { id: "a-2", authorityId: "auth-1", pin: "461", form: "auto", snapshot: caseSnapshot } },
        text("; "),
        { type: "authorityCite", attrs: { id: "a-none", authorityId: "auth-x", snapshot: null } },
        text("; "),
        { type: "authorityCite", attrs: { id: "a-statute", authorityId: "stat-1", snapshot: statuteSnapshot } },
      ],
      { numbered: true, textAlign: "justify" },
    ),
    {
      type: "blockquote",
      attrs: { blockId: "quote" },
      content: [paragraph("q1", [text("Quoted first.")], { numbered: true }), paragraph("q2", [text("Quoted second.")], { numbered: true })],
    },
    { type: "heading", attrs: { blockId: "h-lists", level: 2, textAlign: "center" }, content: [text("Lists and tables")] },
    { type: "bulletList", attrs: { blockId: "bullets" }, content: [{ type: "listItem", content: [paragraph("li1", [text("A bullet")])] }, { type: "listItem", content: [paragraph("li2", [text("Another bullet")])] }] },
    { type: "orderedList", attrs: { blockId: "steps" }, content: [{ type: "listItem", content: [paragraph("li3", [text("First step")])] }, { type: "listItem", content: [paragraph("li4", [text("Second step")])] }] },
    {
      type: "table",
      attrs: { blockId: "grid" },
      content: [
        { type: "tableRow", content: [cell("tableHeader", "Exhibit"), cell("tableHeader", "Pages")] },
        { type: "tableRow", content: [cell("tableCell", "Supply agreement"), cell("tableCell", "1-20")] },
      ],
    },
    { type: "table", attrs: { blockId: "empty-grid" }, content: [] },
    { type: "heading", attrs: { blockId: "h-minor", level: 3 }, content: [text("A minor point", { type: "strike" })] },
    paragraph("p-plain", [text("Indented plain paragraph.")], { indent: 2 }),
    { type: "signatureBlock", attrs: { blockId: "sig", signerId: null, overrides: {}, variant: "full", dated: true } },
    { type: "pageBreak", attrs: { blockId: "break" } },
    { type: "signatureBlock", attrs: { blockId: "sig-short", variant: "short", dated: false } },
  );
}

export const pleadingFormat: CourtFormat = {
  ...fallbackCourtFormat,
  key: "pleading-test",
  margins: { topIn: 1, rightIn: 0.5, bottomIn: 1, leftIn: 1 },
  font: { family: "Courier New", sizePt: 12 },
  pleadingPaper: { linesPerPage: 28 },
  pageNumbers: "bottom-right",
  caption: "stacked",
  caseNumberLabel: "Case No.",
  filerBlock: true,
};

export function docxOptions(format: CourtFormat = fallbackCourtFormat): DocxOptions {
  return { format, caseData, title: "Motion for Summary Judgment", exhibits: new Map([[exhibitEvidenceId, "B"]]) };
}

/** The parts of a ZIP package by name, read from its central directory (stored or deflated entries). */
export function packageParts(bytes: Uint8Array): Map<string, string> {
  const data = Buffer.from(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const end = data.lastIndexOf(Buffer.from([0x50, 0x4b, 0x05, 0x06]));
  if (end < 0) throw new Error("not a ZIP package");
  const count = data.readUInt16LE(end + 10);
  let at = data.readUInt32LE(end + 16);
  const parts = new Map<string, string>();
  for (let index = 0; index < count; index += 1) {
    const method = data.readUInt16LE(at + 10);
    const size = data.readUInt32LE(at + 20);
    const nameLength = data.readUInt16LE(at + 28);
    const extra = data.readUInt16LE(at + 30) + data.readUInt16LE(at + 32);
    const local = data.readUInt32LE(at + 42);
    const name = data.toString("utf8", at + 46, at + 46 + nameLength);
    const start = local + 30 + data.readUInt16LE(local + 26) + data.readUInt16LE(local + 28);
    const raw = data.subarray(start, start + size);
    parts.set(name, (method === 8 ? inflateRawSync(raw) : raw).toString("utf8"));
    at += 46 + nameLength + extra;
  }
  return parts;
}
