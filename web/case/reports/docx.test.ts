import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, test } from "vitest";
import { reportDocx } from "./docx";

// The Word file read back by a DOCX reader (python-docx): its page set-up,
// fonts, header rows and footer, at 7 columns (portrait) and 8 (landscape).

const columns = (n: number) => Array.from({ length: n }, (_, i) => `Column ${i + 1}`);

const read = `
import sys, json, docx
d = docx.Document(sys.argv[1])
s = d.sections[0]
t = d.tables
print(json.dumps({
  "orientation": int(s.orientation),
  "width": round(s.page_width / 914400, 2), "height": round(s.page_height / 914400, 2),
  "margins": [round(m / 914400, 2) for m in (s.top_margin, s.bottom_margin, s.left_margin, s.right_margin)],
  "font": d.styles.element.xpath("w:docDefaults/w:rPrDefault/w:rPr/w:rFonts/@w:ascii")[0],
  "size": int(d.styles.element.xpath("w:docDefaults/w:rPrDefault/w:rPr/w:sz/@w:val")[0]) / 2,
  "title": d.core_properties.title, "creator": d.core_properties.author,
  "paragraphs": [p.text for p in d.paragraphs],
  "tables": [[[c.text for c in r.cells] for r in tb.rows] for tb in t],
  "repeat": ['w:tblHeader' in tb.rows[0]._tr.xml for tb in t],
  "cantSplit": [all('w:cantSplit' in r._tr.xml for r in tb.rows) for tb in t],
  "footer": "".join(p.text for p in s.footer.paragraphs),
  "footerXml": "PAGE" in s.footer._element.xml and "NUMPAGES" in s.footer._element.xml,
}))
`;

async function readBack(columnCount: number) {
  const bytes = await reportDocx(
    {
      title: "Privilege log",
      workProduct: true,
      tables: [
        { caption: "Withheld", columns: columns(columnCount), rows: [columns(columnCount).map((_, i) => (i === 0 ? "MSC-000101" : i))], note: "Internal." },
        { caption: "Empty", columns: ["A"], rows: [] },
      ],
    },
    "Meridian Industrial Supply, Inc. v. Castellan Foods, LLC",
  );
  const dir = mkdtempSync(join(tmpdir(), "report-docx-"));
  const file = join(dir, "report.docx");
  writeFileSync(file, bytes);
  return JSON.parse(execFileSync("/usr/bin/python3", ["-c", read, file]).toString()) as Record<string, unknown>;
}

describe("the report's Word file", () => {
  test.each([
    [7, 0, 8.5, 11],
    [8, 1, 11, 8.5],
  ])("%i columns: orientation %i on a %s × %s in page", async (n, orientation, width, height) => {
    const doc = await readBack(n);
    expect(doc).toMatchObject({ orientation, width, height, margins: [0.75, 0.75, 0.75, 0.75], font: "Georgia", size: 10 });
  });

  test("the caption, title, legend, tables, empty line, note and footer", async () => {
    const doc = await readBack(3);
    expect(doc).toMatchObject({ title: "Privilege log", creator: "Brivan QOR", repeat: [true], cantSplit: [true], footerXml: true });
    expect(doc.paragraphs).toEqual([
      "Meridian Industrial Supply, Inc. v. Castellan Foods, LLC",
      "Privilege log",
      "Attorney work product — do not produce.",
      "Withheld",
      "Internal.",
      "Empty",
      "No records in this category.",
    ]);
    expect(doc.tables).toEqual([[["Column 1", "Column 2", "Column 3"], ["MSC-000101", "1", "2"]]]);
    expect(doc.footer).toContain("Privilege log · Page ");
  });
});
