import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { sampleCaseData, sampleComposerDocuments } from "../../web/api/sample/composer-documents";
import { sampleEvidence } from "../../web/api/sample/evidence-rows";
import { courtFormatByKey } from "../../web/composer/catalogue/formats";
import { composerToDocx } from "../../web/composer/docx/composerToDocx";
import { pageMargins } from "../../web/composer/docx/units";
import type { ComposerTree, CourtFormat } from "../../web/composer/model/tree";
import { docxOptions, everyNodeDocument, pleadingFormat } from "./docxDocument";

// Every file the export writes is opened with python-docx, the way a word
// processor's reader would see it, and its layout read back.

interface Summary {
  creator: string;
  title: string;
  font: { ascii: string } | null;
  size: { val: string } | null;
  sections: {
    width: number;
    height: number;
    margins: number[];
    lineNumbers: Record<string, string> | null;
    pageNumbers: Record<string, string> | null;
    footer: { alignment: string; fields: string[]; suppressLineNumbers: boolean }[];
  }[];
  paragraphs: { text: string; spacing: Record<string, string> | null; indent: Record<string, string> | null }[];
  revisions: { kind: string; id: number; author: string; date: string; text: string; footnote: boolean }[];
  footnoteReferences: number[];
  footnotes: { id: number; text: string; sizes: string[] }[];
  hyperlinks: { target: string; text: string }[];
  bookmarks: string[];
  fields: string[];
}

interface Case {
  name: string;
  tree: ComposerTree;
  format: CourtFormat;
  title: string;
  exhibits: Map<string, string>;
}

const samples = sampleComposerDocuments();
const motion = samples.find((each) => each.meta.id === "doc-motion-compel")!;
const exhibitLabels = (ids: readonly string[]) => new Map(ids.map((id, index) => [id, String(index + 1)]));
const cases: Case[] = [
  ...samples.map((record) => ({
    name: record.meta.id,
    tree: record.content,
    format: courtFormatByKey(record.meta.formatKey),
    title: record.meta.title,
    exhibits: exhibitLabels(record.exhibits),
  })),
  { name: "motion-pleading", tree: motion.content, format: courtFormatByKey("ca-trial"), title: motion.meta.title, exhibits: exhibitLabels(motion.exhibits) },
  { name: "every-pleading", tree: everyNodeDocument(), format: pleadingFormat, ...pick(docxOptions(pleadingFormat)) },
  { name: "every-numbered-lines", tree: everyNodeDocument(), format: courtFormatByKey("ed-wash"), ...pick(docxOptions()) },
];

function pick(options: ReturnType<typeof docxOptions>) {
  return { title: options.title, exhibits: new Map(options.exhibits as Map<string, string>) };
}

let folder = "";
let read: Record<string, Summary> = {};
const summaryOf = (name: string): Summary => read[join(folder, `${name}.docx`)]!;

beforeAll(async () => {
  folder = mkdtempSync(join(tmpdir(), "composer-docx-"));
  const paths: string[] = [];
  for (const each of cases) {
    const bytes = await composerToDocx(each.tree, { format: each.format, caseData: sampleCaseData(), title: each.title, exhibits: each.exhibits });
    const path = join(folder, `${each.name}.docx`);
    writeFileSync(path, bytes);
    paths.push(path);
  }
  const script = resolve(import.meta.dirname, "docx_summary.py");
  read = JSON.parse(execFileSync("/usr/bin/python3", [script, ...paths], { encoding: "utf8", maxBuffer: 64 * 1024 * 1024 })) as Record<string, Summary>;
});

afterAll(() => {
  if (folder) rmSync(folder, { recursive: true, force: true });
});

describe.each(cases)("$name", ({ name, format, title }) => {
  test("opens with the format's page, margins, font, numbering and footer", () => {
    const summary = summaryOf(name);
    expect(summary.creator).toBe("Brivan QOR");
    expect(summary.title).toBe(title);
    expect(summary.font?.ascii).toBe(format.font.family);
    expect(summary.size?.val).toBe(String(format.font.sizePt * 2));
    const margins = pageMargins(format);
    for (const section of summary.sections) {
      expect(section.width).toBe(format.page.widthIn * 1440);
      expect(section.height).toBe(format.page.heightIn * 1440);
      expect(section.margins).toEqual([margins.top, margins.right, margins.bottom, margins.left]);
      expect(section.lineNumbers).toEqual(
        format.lineNumbers || format.pleadingPaper ? { countBy: "1", restart: "newPage", distance: "432" } : null,
      );
      expect(section.footer).toEqual([
        {
          alignment: format.pageNumbers === "bottom-right" ? "RIGHT (2)" : "CENTER (1)",
          fields: ["PAGE"],
          suppressLineNumbers: true,
        },
      ]);
    }
  });

  test("body text keeps the format's line pitch", () => {
    const summary = summaryOf(name);
    // Numbered paragraphs at the top level are body text (those in a quote or a list are single spaced).
    const numbered = summary.paragraphs.filter(
      (paragraph) => /^\d+\.\t/.test(paragraph.text) && paragraph.indent?.left === "0" && paragraph.indent.firstLine === "720",
    );
    expect(numbered.length).toBeGreaterThan(0);
    const expected = format.pleadingPaper
      ? { line: "480", lineRule: "exact", before: "0", after: "0" }
      : { line: String(Math.round(240 * format.bodySpacing)), lineRule: "auto", after: "0" };
    for (const paragraph of numbered) expect(paragraph.spacing).toEqual(expected);
    if (format.pleadingPaper) {
      // Every line on the paper is an exact pleading line; only the tables' entries keep their own single lines.
      for (const paragraph of summary.paragraphs.filter((each) => each.spacing?.lineRule !== undefined)) {
        const entry = paragraph.spacing?.after === "120";
        expect(`${paragraph.spacing?.line} ${paragraph.spacing?.lineRule}`).toBe(entry ? "240 auto" : "480 exact");
      }
    }
  });
});

describe("sample documents", () => {
  test("the motion: running paragraph numbers, its exhibit cited by label, its footnote, one section", () => {
    const summary = summaryOf("doc-motion-compel");
    const numbers = summary.paragraphs.flatMap((paragraph) => /^(\d+)\.\t/.exec(paragraph.text)?.[1] ?? []);
    expect(numbers).toEqual(["1", "2", "3", "4"]);
    const agreement = sampleEvidence.find((row) => row.code === "MSC-000101")!;
    expect(motion.exhibits).toEqual([agreement.id]);
    expect(summary.paragraphs.find((paragraph) => paragraph.text.startsWith("3.\t"))?.text).toContain("(Ex. 1 at § 6.1)");
    expect(summary.footnotes).toEqual([{ id: 1, text: "Castellan has not disputed the authenticity of the email.", sizes: ["24"] }]);
    expect(summary.footnoteReferences).toEqual([1]);
    expect(summary.sections).toHaveLength(1);
    expect(summary.sections[0]?.pageNumbers).toEqual({ fmt: "decimal" });
    expect(summary.revisions).toEqual([]);
  });

  test("a pleading-paper motion opens with the attorney block at the top left", () => {
    const summary = summaryOf("motion-pleading");
    expect(summary.paragraphs.slice(0, 3).map((paragraph) => paragraph.text)).toEqual(["Dana Whitlock", "Bar No. 48211", "Hollis & Brandt LLP"]);
  });
});

describe("a document with every node and tracked changes", () => {
  test("revisions are numbered 1, 2, ... with their authors; the added footnote's reference is inside one", () => {
    const summary = summaryOf("every-pleading");
    expect(summary.revisions.map((revision) => revision.id)).toEqual(summary.revisions.map((_, index) => index + 1));
    expect(summary.revisions.slice(0, 5).map(({ kind, author, text, footnote }) => [kind, author, text, footnote])).toEqual([
      ["ins", "Ana Ruiz", "added by Ana", false],
      ["del", "Brivan QOR", " removed by nobody", false],
      ["ins", "Ana Ruiz", "", false],
      ["ins", "Ana Ruiz", "", true],
      ["del", "Brivan QOR", "(ABC000120)", false],
    ]);
  });

  test("footnotes in order, an evidence footnote cited to its exhibit, at the format's footnote size", () => {
    const summary = summaryOf("every-numbered-lines");
    expect(summary.footnoteReferences).toEqual([1, 2, 3]);
    expect(summary.footnotes).toEqual([
      { id: 1, text: "A footnote of its own.", sizes: ["28"] },
      { id: 2, text: "Ex. B (Supply agreement), at 5.", sizes: ["28"] },
      { id: 3, text: "An added footnote.", sizes: ["28"] },
    ]);
  });

  test("only web and mail addresses become hyperlinks", () => {
    expect(summaryOf("every-pleading").hyperlinks).toEqual([
      { target: "https://court.example/rules", text: " court site" },
      { target: "mailto:clerk@court.example", text: " clerk" },
    ]);
  });

  test("tables of contents and authorities: roman front matter, page references to the bookmarks", () => {
    const summary = summaryOf("every-pleading");
    expect(summary.sections.map((section) => section.pageNumbers)).toEqual([
      { start: "1", fmt: "lowerRoman" },
      { start: "1", fmt: "decimal" },
    ]);
    const references = summary.fields.filter((field) => field.startsWith("PAGEREF ")).map((field) => field.slice(8));
    expect(references).toEqual(["hh-intro", "hh-lists", "hh-minor", "aa-1", "aa-2", "aa-statute"]);
    expect(new Set(summary.bookmarks)).toEqual(new Set(references));
  });
});
