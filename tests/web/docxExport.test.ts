import { afterEach, describe, expect, test, vi } from "vitest";
import { fallbackCourtFormat } from "../../web/composer/catalogue/formats";
import { composerToDocx } from "../../web/composer/docx/composerToDocx";
import type { BlockNode, CourtFormat, InlineNode } from "../../web/composer/model/tree";
import { doc } from "../../web/composer/test-support";
import { docxOptions, everyNodeDocument, insertedBy, packageParts, pleadingFormat } from "./docxDocument";

// The Word package as written: its XML read directly, for what a reader
// library does not show (revisions and their ids, fields, bookmarks, sections).

async function written(blocks: BlockNode[] | ReturnType<typeof everyNodeDocument>, format: CourtFormat = fallbackCourtFormat) {
  const tree = Array.isArray(blocks) ? doc(...blocks) : blocks;
  const parts = packageParts(await composerToDocx(tree, docxOptions(format)));
  const body = parts.get("word/document.xml") ?? "";
  return { parts, body, paragraphs: body.match(/<w:p\b[^>]*>.*?<\/w:p>/gs) ?? [] };
}

const textOf = (xml: string) => Array.from(xml.matchAll(/<w:(?:t|delText)\b[^>]*>([^<]*)</g), (match) => match[1]).join("");
// The last paragraph holding the text: the body's, after any table of contents entry for it.
const paragraphWith = (paragraphs: string[], text: string) => paragraphs.findLast((paragraph) => textOf(paragraph).includes(text)) ?? "";
const sections = (body: string) => body.match(/<w:sectPr\b.*?<\/w:sectPr>/gs) ?? [];
const words = (value: string): InlineNode[] => [{ type: "text", text: value }];
const heading = (blockId: string, value: string): BlockNode => ({ type: "heading", attrs: { blockId, level: 1 }, content: words(value) });
const paragraph = (value: string, marks: InlineNode["marks"] = []): BlockNode => ({
  type: "paragraph",
  attrs: { blockId: null },
  content: [{ type: "text", text: value, marks }],
});

afterEach(() => {
  vi.useRealTimers();
});

describe("sections and the tables", () => {
  test("without a table block: one section, numbered in decimal from the writer's default, no bookmarks, no field update", async () => {
    const { parts, body } = await written([heading("h1", "Facts"), paragraph("Text.")]);
    expect(sections(body)).toHaveLength(1);
    expect(sections(body)[0]).toMatch(/<w:pgNumType w:fmt="decimal"\/>/);
    expect(body).not.toContain("w:bookmarkStart");
    expect(parts.get("word/settings.xml")).not.toContain("updateFields");
  });

  test("a table of contents first: the front section holds only it, counted in roman, its title without a page break", async () => {
    const { parts, body, paragraphs } = await written([{ type: "tableOfContents", attrs: { blockId: "toc" } }, heading("h1", "Facts"), paragraph("Text.")]);
    const [front, main] = sections(body);
    expect(front).toMatch(/<w:pgNumType w:start="1" w:fmt="lowerRoman"\/>/);
    expect(main).toMatch(/<w:pgNumType w:start="1" w:fmt="decimal"\/>/);
    const title = paragraphWith(paragraphs, "TABLE OF CONTENTS");
    expect(title).not.toContain("pageBreakBefore");
    // The front section ends with the contents: its properties sit in the contents' last paragraph, before the heading.
    expect(paragraphs.find((each) => each.includes("<w:sectPr"))).toContain("PAGEREF hh1");
    expect(body.indexOf("<w:bookmarkStart")).toBeGreaterThan(body.indexOf(front!));
    expect(body).toMatch(/<w:bookmarkStart w:name="hh1" w:id="\d+"\/>/);
    expect(body).toContain("PAGEREF hh1");
    expect(parts.get("word/settings.xml")).toContain("<w:updateFields/>");
  });

  test("a table after another block starts on a new page; entries lead with dots to the right edge", async () => {
    const { paragraphs } = await written([paragraph("Preface."), { type: "tableOfContents", attrs: { blockId: "toc" } }, heading("h1", "Facts")]);
    expect(paragraphWith(paragraphs, "TABLE OF CONTENTS")).toContain("<w:pageBreakBefore/>");
    const entry = paragraphs.find((each) => each.includes("PAGEREF hh1")) ?? "";
    expect(entry).toMatch(/<w:tab w:val="right" w:pos="9360" w:leader="dot"\/>/);
    expect(entry).toMatch(/<w:ind w:left="0" w:right="720"\/>/);
  });

  test("the table of authorities lists each authority with a page reference to every cite, bookmarked at the cite", async () => {
    const { body, paragraphs } = await written(everyNodeDocument());
    const entry = paragraphs.find((each) => textOf(each).startsWith("Smith v. Jones")) ?? "";
    expect(Array.from(entry.matchAll(/PAGEREF ([^\s<]+)/g), (match) => match[1])).toEqual(["aa-1", "aa-2"]);
    expect(entry).toMatch(/<w:i\/>.*Smith v\. Jones/s);
    expect(Array.from(body.matchAll(/<w:bookmarkStart w:name="(a[^"]*)"/g), (match) => match[1])).toEqual(["aa-1", "aa-2", "aa-statute"]);
  });
});

describe("tracked changes", () => {
  test("every revision gets the next id from 1 in document order, its author (or Brivan QOR) and time", async () => {
    const { body } = await written(everyNodeDocument());
    const revisions = Array.from(body.matchAll(/<w:(ins|del) w:id="(\d+)" w:author="([^"]*)" w:date="([^"]*)">/g), (match) => ({
      kind: match[1],
      id: Number(match[2]),
      author: match[3],
      date: match[4],
    }));
    expect(revisions.map((revision) => revision.id)).toEqual(revisions.map((_, index) => index + 1));
    expect(revisions.length).toBeGreaterThanOrEqual(6);
    expect(new Set(revisions.filter((each) => each.kind === "del").map((each) => each.author))).toEqual(new Set(["Brivan QOR"]));
    expect(new Set(revisions.filter((each) => each.kind === "ins").map((each) => `${each.author} ${each.date}`))).toEqual(
      new Set(["Ana Ruiz 2026-03-02T10:00:00Z"]),
    );
  });

  test("a change without a time is dated when the file is written", async () => {
    vi.useFakeTimers({ now: new Date("2026-05-04T09:30:00Z"), toFake: ["Date"] });
    const { body } = await written([paragraph("undated", [{ type: "insertion", attrs: { author: "Ana Ruiz" } }])]);
    expect(body).toContain('<w:ins w:id="1" w:author="Ana Ruiz" w:date="2026-05-04T09:30:00.000Z">');
  });

  test("a footnote added as a tracked change keeps its reference inside the revision", async () => {
    const { body } = await written(everyNodeDocument());
    expect(body).toMatch(/<w:ins w:id="\d+" w:author="Ana Ruiz"[^>]*><w:r><w:rPr><w:rStyle w:val="FootnoteReference"\/><\/w:rPr><w:footnoteReference w:id="3"\/><\/w:r><\/w:ins>/);
  });

  test("deleted text and a deleted cite are written as deleted text", async () => {
    const { body } = await written(everyNodeDocument());
    expect(body).toMatch(/<w:del [^>]*><w:r><w:delText xml:space="preserve"> removed by nobody<\/w:delText><\/w:r><\/w:del>/);
    expect(body).toMatch(/<w:del [^>]*><w:r><w:delText xml:space="preserve">\(ABC000120\)<\/w:delText>/);
  });
});

describe("links", () => {
  test.each<[string, string, boolean]>([
    ["https", "https://court.example/a", true],
    ["mailto", "mailto:clerk@court.example", true],
    ["javascript", "javascript:alert(1)", false],
    ["file", "file:///etc/passwd", false],
    ["relative", "../rules", false],
  ])("%s address", async (_, href, linked) => {
    const { parts, body } = await written([paragraph("the rules", [{ type: "link", attrs: { href } }])]);
    const relationships = parts.get("word/_rels/document.xml.rels") ?? "";
    expect(body.includes("<w:hyperlink")).toBe(linked);
    expect(relationships.includes(href.replaceAll("&", "&amp;"))).toBe(linked);
    expect(textOf(body)).toContain("the rules");
  });

  test("a tracked change in a link is written as the revision, without the link", async () => {
    const { body } = await written([paragraph("added link", [{ type: "link", attrs: { href: "https://court.example" } }, insertedBy])]);
    expect(body).not.toContain("<w:hyperlink");
    expect(body).toContain("<w:ins ");
  });
});

describe("blocks", () => {
  test("numbered paragraphs in a quote continue the numbering one step in; single spaced there", async () => {
    const { paragraphs } = await written(everyNodeDocument());
    const quoted = paragraphWith(paragraphs, "Quoted first.");
    expect(textOf(quoted)).toBe("3.Quoted first.");
    expect(quoted).toMatch(/<w:ind w:left="720" w:firstLine="720"\/>/);
    expect(quoted).toMatch(/<w:tab w:val="left" w:pos="2160"\/>/);
    const top = paragraphWith(paragraphs, "Bold");
    expect(top).toMatch(/<w:ind w:left="0" w:firstLine="720"\/>/);
    expect(top).toMatch(/<w:spacing w:after="0" w:line="480" w:lineRule="auto"\/>/);
    expect(quoted).toMatch(/<w:spacing w:after="0" w:line="240" w:lineRule="auto"\/>/);
  });

  test("citations: an exhibit, evidence by Bates page, a full then an id authority form, a cite without a snapshot", async () => {
    const { paragraphs } = await written(everyNodeDocument());
    expect(textOf(paragraphWith(paragraphs, "Bold"))).toContain(" exhibit (Ex. B at 4:12) record (ABC000122)");
    const tracked = textOf(paragraphWith(paragraphs, "Kept"));
    expect(tracked).toContain("See Smith v. Jones, 123 F.3d 456, 460 (10th Cir. 2001); Id. at 461; [case citation]; 42 U.S.C. § 1983");
  });

  test("a level-3 heading is bold and underlined, and its strike is not written", async () => {
    const { paragraphs } = await written(everyNodeDocument());
    const minor = paragraphWith(paragraphs, "A minor point");
    expect(minor).toContain("<w:keepNext/>");
    expect(minor).toMatch(/<w:b\/>.*<w:u w:val="single"\/>/s);
    expect(minor).not.toContain("<w:strike/>");
  });

  test("a table: full width, header cells bold; a table without rows writes nothing", async () => {
    // The stacked caption of this format is no table.
    const { body } = await written(everyNodeDocument(), pleadingFormat);
    const tables = body.match(/<w:tbl>.*?<\/w:tbl>/gs) ?? [];
    expect(tables).toHaveLength(1);
    expect(tables[0]).toContain('<w:tblW w:type="pct" w:w="5000"/>');
    const header = (tables[0]!.match(/<w:tc>.*?<\/w:tc>/gs) ?? [])[0] ?? "";
    expect(header).toContain("<w:b/>");
  });

  test("an empty cell still ends in a paragraph and a row without cells is left out, as Word requires", async () => {
    const { body } = await written([
      { type: "table", attrs: { blockId: "t" }, content: [{ type: "tableRow", content: [{ type: "tableCell", content: [] }] }, { type: "tableRow", content: [] }] },
    ]);
    const tables = body.match(/<w:tbl>.*?<\/w:tbl>/gs) ?? [];
    expect(tables.filter((table) => !table.includes('w:type="dxa"'))).toEqual([expect.stringMatching(/<w:tr><w:tc><w:p>.*<\/w:p><\/w:tc><\/w:tr><\/w:tbl>$/s)]);
    const rows = (tables.at(-1) ?? "").match(/<w:tr>/g) ?? [];
    expect(rows).toHaveLength(1);
  });

  test("a boxed caption with a judge and a jury demand: parties, a column of brackets, the case column", async () => {
    const { body } = await written(everyNodeDocument(), { ...fallbackCourtFormat, caption: "boxed" });
    const caption = (body.match(/<w:tbl>.*?<\/w:tbl>/gs) ?? [])[0] ?? "";
    expect(caption).toContain('<w:tblLayout w:type="fixed"/>');
    expect(Array.from(caption.matchAll(/<w:gridCol w:w="(\d+)"\/>/g), (match) => Number(match[1]))).toEqual([5148, 360, 3852]);
    const cells = (caption.match(/<w:tc>.*?<\/w:tc>/gs) ?? []).map((cell) => (cell.match(/<w:p\b.*?<\/w:p>/gs) ?? []).map(textOf));
    expect(cells[2]).toEqual(["Case No. 2026CV30123", "", "Judge Hon. A. Rivera", "", "JURY TRIAL DEMANDED"]);
    expect(cells[1]).toEqual(Array.from({ length: cells[0]!.length }, () => ")"));
    expect(cells[0]!.slice(0, 3)).toEqual(["Harbor Freight Lines, LLC,", "", "          Plaintiff,"]);
  });

  test("a stacked caption on pleading paper ends in a ruled line spaced as the paper's lines", async () => {
    const { paragraphs } = await written(everyNodeDocument(), pleadingFormat);
    const ruled = paragraphs.find((each) => each.includes("<w:pBdr>")) ?? "";
    expect(ruled).toContain('<w:bottom w:val="single" w:color="000000" w:sz="6" w:space="1"/>');
    expect(ruled).toContain('<w:spacing w:after="0" w:before="0" w:line="480" w:lineRule="exact"/>');
  });

  test.each<[string, number | undefined, string[]]>([
    ["from 1 when the list says nothing", undefined, ["1.First", "2.Second"]],
    ["from where the list starts, as typing “3. ” begins it", 3, ["3.First", "4.Second"]],
  ])("an ordered list is numbered %s", async (_, start, expected) => {
    const item = (value: string) => ({ type: "listItem" as const, content: [paragraph(value)] });
    const { paragraphs } = await written([{ type: "orderedList", attrs: { blockId: "l", ...(start ? { start } : {}) }, content: [item("First"), item("Second")] }]);
    expect(paragraphs.map(textOf).filter((each) => each !== "")).toEqual(expected);
  });

  test.each<[string, BlockNode]>([
    [
      "an item nested one step in (Tab in a list)",
      {
        type: "bulletList",
        attrs: { blockId: "l" },
        content: [{ type: "listItem", content: [paragraph("Outer"), { type: "bulletList", attrs: { blockId: null }, content: [{ type: "listItem", content: [paragraph("Inner")] }] }] }],
      },
    ],
    [
      "a list in a table cell",
      {
        type: "table",
        attrs: { blockId: "t" },
        content: [{ type: "tableRow", content: [{ type: "tableCell", content: [paragraph("Outer"), { type: "bulletList", attrs: { blockId: null }, content: [{ type: "listItem", content: [paragraph("Inner")] }] }] }] }],
      },
    ],
  ])("no text is left out: %s", async (_, block) => {
    const { body } = await written([block]);
    expect(textOf(body)).toContain("Outer");
    expect(textOf(body)).toContain("Inner");
  });

  test("the footer holds the page number unless the format has none", async () => {
    const { parts } = await written([paragraph("Text.")]);
    expect(parts.get("word/footer1.xml")).toMatch(/<w:suppressLineNumbers\/><w:jc w:val="center"\/>.*PAGE/s);
    const without = await written([paragraph("Text.")], { ...fallbackCourtFormat, pageNumbers: "none" });
    expect([...without.parts.keys()].some((name) => name.startsWith("word/footer"))).toBe(false);
  });
});
