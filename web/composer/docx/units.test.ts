import { describe, expect, test } from "vitest";
import { fallbackCourtFormat } from "../catalogue/formats";
import type { CourtFormat } from "../model/tree";
import { linkTarget } from "./hyperlink";
import { lineNumbering, pageNumbering } from "./sections";
import { bodySpacing, headingSpacing, pageMargins, textWidth } from "./units";

const format = (changes: Partial<CourtFormat> = {}): CourtFormat => ({ ...fallbackCourtFormat, ...changes });
const pleading = (linesPerPage: number, margins: Partial<CourtFormat["margins"]> = {}) =>
  format({ pleadingPaper: { linesPerPage }, margins: { ...fallbackCourtFormat.margins, ...margins } });

describe("spacing", () => {
  test.each<[string, CourtFormat, boolean, object]>([
    ["double spacing", format({ bodySpacing: 2 }), false, { line: 480, lineRule: "auto", after: 0 }],
    ["one and a half, rounded", format({ bodySpacing: 1.55 }), false, { line: 372, lineRule: "auto", after: 0 }],
    ["single where asked", format({ bodySpacing: 2 }), true, { line: 240, lineRule: "auto", after: 0 }],
    ["pleading paper: exact lines", pleading(28), false, { line: 480, lineRule: "exact", before: 0, after: 0 }],
    ["pleading paper stays exact when single", pleading(28), true, { line: 480, lineRule: "exact", before: 0, after: 0 }],
  ])("body: %s", (_, courtFormat, single, expected) => {
    expect(bodySpacing(courtFormat, single)).toEqual(expected);
  });

  test.each<[string, CourtFormat, object]>([
    ["plain paper", format(), { line: 240, lineRule: "auto", before: 240, after: 120 }],
    ["pleading paper", pleading(26), { line: 480, lineRule: "exact", before: 0, after: 0 }],
  ])("heading: %s", (_, courtFormat, expected) => {
    expect(headingSpacing(courtFormat)).toEqual(expected);
  });
});

describe("page margins", () => {
  test.each<[string, CourtFormat, { top: number; right: number; bottom: number; left: number }]>([
    ["plain paper, from inches", format({ margins: { topIn: 1.5, rightIn: 1, bottomIn: 0.75, leftIn: 1.25 } }), { top: 2160, right: 1440, bottom: 1080, left: 1800 }],
    ["28 lines on 11 inches keep the 1-inch bottom", pleading(28, { topIn: 1, bottomIn: 1 }), { top: 1440, right: 1440, bottom: 1440, left: 1440 }],
    ["28 lines below a 1.5-inch top keep the 0.5-inch bottom", pleading(28, { topIn: 1.5, bottomIn: 0.5 }), { top: 2160, right: 1440, bottom: 720, left: 1440 }],
    ["fewer lines leave a deeper bottom", pleading(22, { topIn: 1, bottomIn: 0.5 }), { top: 1440, right: 1440, bottom: 3840, left: 1440 }],
  ])("%s", (_, courtFormat, expected) => {
    expect(pageMargins(courtFormat)).toEqual(expected);
  });

  test("the lines that fit between the margins never exceed the format's count", () => {
    const courtFormat = pleading(28, { topIn: 1, bottomIn: 1 });
    const { top, bottom } = pageMargins(courtFormat);
    expect(Math.floor((15840 - top - bottom) / 480)).toBe(27);
  });

  test("text width is the page less the side margins", () => {
    expect(textWidth(format())).toBe(9360);
    expect(textWidth(format({ margins: { topIn: 1, rightIn: 0.5, bottomIn: 1, leftIn: 1.5 } }))).toBe(9360);
  });
});

test.each<[string, "only" | "front" | "body", object]>([
  ["one section continues the writer's numbering", "only", { formatType: "decimal" }],
  ["the front matter counts in lower-case roman from i", "front", { formatType: "lowerRoman", start: 1 }],
  ["the body after it starts again at 1", "body", { formatType: "decimal", start: 1 }],
])("page numbers: %s", (_, role, expected) => {
  expect(pageNumbering(role)).toEqual(expected);
});

test.each<[string, CourtFormat, object | undefined]>([
  ["none on plain paper", format(), undefined],
  ["every line, each page, 432 twips off", format({ lineNumbers: true }), { countBy: 1, restart: "newPage", distance: 432 }],
  ["pleading paper numbers its lines", pleading(28), { countBy: 1, restart: "newPage", distance: 432 }],
])("line numbers: %s", (_, courtFormat, expected) => {
  expect(lineNumbering(courtFormat)).toEqual(expected);
});

test.each<[string | null | undefined, string | null]>([
  ["https://example.com/a?b=1", "https://example.com/a?b=1"],
  ["HTTP://EXAMPLE.COM", "HTTP://EXAMPLE.COM"],
  ["  mailto:clerk@court.example  ", "mailto:clerk@court.example"],
  ["javascript:alert(1)", null],
  ["file:///etc/passwd", null],
  ["data:text/html,<b>x</b>", null],
  ["vbscript:msgbox", null],
  ["/relative/path", null],
  ["www.example.com", null],
  ["", null],
  [null, null],
  [undefined, null],
])("linkTarget(%j) is %j", (href, expected) => {
  expect(linkTarget(href)).toBe(expected);
});
