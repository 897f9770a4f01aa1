import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { expect, test } from "vitest";
import { sampleAnswerFor } from "../../api/sample/assistant";
import { answerDocx } from "./answerDocx";

// The saved answer opened as a Word file: the package is read with Python's
// zip reader and its paragraphs, styles, runs and colours taken from the XML.

const reader = String.raw`
import json, sys, zipfile, xml.etree.ElementTree as ET
w = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
z = zipfile.ZipFile(sys.argv[1])
assert z.testzip() is None
doc = ET.fromstring(z.read("word/document.xml"))
styles = ET.fromstring(z.read("word/styles.xml"))
default = styles.find(f"{w}docDefaults/{w}rPrDefault/{w}rPr")
out = {"font": default.find(f"{w}rFonts").get(f"{w}ascii"), "size": default.find(f"{w}sz").get(f"{w}val"), "paragraphs": []}
for p in doc.iter(f"{w}p"):
    style = p.find(f"{w}pPr/{w}pStyle")
    spacing = p.find(f"{w}pPr/{w}spacing")
    runs = []
    for r in p.iter(f"{w}r"):
        colour = r.find(f"{w}rPr/{w}color")
        runs.append({"text": "".join(t.text or "" for t in r.iter(f"{w}t")), "colour": colour.get(f"{w}val") if colour is not None else None, "italic": r.find(f"{w}rPr/{w}i") is not None})
    out["paragraphs"].append({"style": style.get(f"{w}val") if style is not None else None, "spacing": dict((k.replace(w, ""), v) for k, v in spacing.attrib.items()) if spacing is not None else None, "runs": runs})
print(json.dumps(out))
`;

interface Read {
  font: string;
  size: string;
  paragraphs: { style: string | null; spacing: Record<string, string> | null; runs: { text: string; colour: string | null; italic: boolean }[] }[];
}

test("the saved answer opens as a Word document with its headings, chips, missing note and review line", async () => {
  const question = "  What is our best point?  ";
  const bytes = await answerDocx(question, sampleAnswerFor(question));
  const file = join(mkdtempSync(join(tmpdir(), "hv-docx-")), "answer.docx");
  writeFileSync(file, bytes);
  const read = JSON.parse(execFileSync("python3", ["-c", reader, file], { encoding: "utf8" })) as Read;
  expect([read.font, read.size]).toEqual(["Calibri", "22"]);
  const text = (p: Read["paragraphs"][number]) => p.runs.map((r) => r.text).join("");
  expect(read.paragraphs.map((p) => [p.style, text(p).slice(0, 41)])).toEqual([
    ["Heading1", "What is our best point?"],
    ["Heading2", "Answer"],
    [null, "Meridian's strongest point is that Castel"],
    ["Heading2", "What supports it"],
    [null, "The bills of lading show each delivery on"],
    ["Heading2", "What cuts against it"],
    [null, "Castellan will rely on its QA hold notice"],
    ["Heading2", "Not in the record"],
    [null, "No document shows where the April 9 moist"],
    [null, "AI answer — needs review"],
  ]);
  const body = read.paragraphs[2]!;
  expect(body.spacing).toMatchObject({ after: "160", line: "300" });
  const chips = body.runs.filter((r) => r.colour === "1F4E79").map((r) => r.text);
  expect(chips).toEqual(["[CFL-000412]", "[MSC-000300]", " [MSC-000210]", " [MSC-000220]"]);
  expect(read.paragraphs.at(-1)!.runs[0]).toEqual({ text: "AI answer — needs review", colour: "5B3FA8", italic: true });
  expect(read.paragraphs.at(-1)!.spacing).toMatchObject({ before: "240" });
});
