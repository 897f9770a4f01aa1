import { describe, expect, test } from "vitest";
import { courtFormats } from "../catalogue/formats";
import { compactZoom, currentPage, numberedLinesPerPage, pageBox, pageCount, pageSeparators, pleadingLines, rulerTicks, stepZoom } from "./geometry";
import { exportChoices } from "./exportMenu";
import { pageOf, pinCiteOf } from "./insertCite";
import { exhibitRows, outlineRows } from "./outline";
import { documentRights, isEditable, lockText, saveText } from "./permissions";
import type { ComposerTree } from "../model/tree";

const letter = pageBox({ page: { widthIn: 8.5, heightIn: 11 }, margins: { topIn: 1, rightIn: 1, bottomIn: 1, leftIn: 1 } });

describe("page geometry", () => {
  test("a letter page with inch margins: 816 px wide, 864 px of text per page", () => {
    expect(letter).toMatchObject({ widthPx: 816, heightPx: 1056, topPx: 96, usablePx: 864 });
  });

  test.each([
    [0, 1],
    [866, 1],
    [867, 2],
    [864 * 3 + 2, 3],
    [864 * 3 + 3, 4],
  ])("content %i px high fills %i pages", (height, pages) => {
    expect(pageCount(height, letter)).toBe(pages);
  });

  test.each([
    // offset from the paper's top on screen, zoom, pages, page
    [-200, 1, 3, 1],
    [96 + 863, 1, 3, 1],
    [96 + 864, 1, 3, 2],
    [(96 + 864) * 0.5, 0.5, 3, 2],
    [10_000, 1, 3, 3],
  ])("offset %i at zoom %d of %i pages is page %i", (offset, zoom, pages, page) => {
    expect(currentPage(offset, zoom, letter, pages)).toBe(page);
  });

  test("separators between pages, numbered for the page that follows", () => {
    expect(pageSeparators(letter, 1)).toEqual([]);
    expect(pageSeparators(letter, 3)).toEqual([
      { topPx: 960, page: 2 },
      { topPx: 1824, page: 3 },
    ]);
  });

  test("pleading paper numbers its lines evenly down the text area", () => {
    const lines = pleadingLines(letter, 28);
    expect(lines).toHaveLength(28);
    expect(lines[0]).toEqual({ number: 1, offsetPx: 0 });
    expect(lines[27]!.offsetPx).toBeCloseTo((864 / 28) * 27);
  });

  test.each([
    ["pleading paper", { pleadingPaper: { linesPerPage: 28 }, lineNumbers: false }, 28],
    ["numbered lines, double spaced 12 pt: 864 px over 36.8 px lines", { pleadingPaper: null, lineNumbers: true }, 23],
    ["neither", { pleadingPaper: null, lineNumbers: false }, null],
  ])("numbered lines per page: %s", (_, given, lines) => {
    expect(numberedLinesPerPage({ font: { family: "Times New Roman", sizePt: 12 }, bodySpacing: 2, ...given }, letter)).toBe(lines);
  });

  test.each([
    [1, 1, 1.1],
    [1.9, 1, 2],
    [2, 1, 2],
    [0.5, -1, 0.5],
    [0.6, -1, 0.5],
    [1.2, -1, 1.1],
  ] as const)("zoom %d stepped %i is %d", (zoom, direction, next) => {
    expect(stepZoom(zoom, direction)).toBe(next);
  });

  test.each([
    [2000, 1],
    [816 * 0.75 + 40, 0.75],
    [100, 0.4],
  ])("quick look in a desk %i px wide zooms to %d", (width, zoom) => {
    expect(compactZoom(width, letter)).toBeCloseTo(zoom);
  });

  test("ruler: a tick every eighth, taller at halves and wholes, inch numbers inside the page only", () => {
    const ticks = rulerTicks(8.5);
    expect(ticks).toHaveLength(69);
    expect(ticks.slice(0, 9).map((tick) => tick.heightPx)).toEqual([9, 2, 4, 2, 6, 2, 4, 2, 9]);
    expect(ticks.flatMap((tick) => (tick.label ? [tick.label] : []))).toEqual(["1", "2", "3", "4", "5", "6", "7", "8"]);
    expect(rulerTicks(8).at(-1)!.label).toBeNull();
  });
});

describe("rights and status texts", () => {
  const ctx = (capabilities: string[], readOnly = false) => ({ can: (c: string) => capabilities.includes(c), readOnly });
  const draft = { status: "DRAFT" as const, restricted: false };
  test.each([
    ["editor in a tab", ctx(["composer.edit", "composer.export"]), "tab", draft, false, { canEdit: true, canExport: true }],
    ["quick look", ctx(["composer.edit", "composer.export"]), "compact", draft, false, { canEdit: false, canExport: false }],
    ["read-only matter", ctx(["composer.edit"], true), "window", draft, false, { canEdit: false, canExport: false }],
    ["filed", ctx(["composer.edit"]), "tab", { status: "FILED" as const, restricted: false }, false, { canEdit: false, canExport: false }],
    ["restricted", ctx(["composer.edit"]), "tab", { status: "DRAFT" as const, restricted: true }, false, { canEdit: false, canExport: false }],
    ["sample mode exports without the right", ctx([]), "tab", draft, true, { canEdit: false, canExport: true }],
  ] as const)("%s", (_, given, mode, document, sample, rights) => {
    expect(documentRights(given as never, mode, document, sample)).toEqual(rights);
  });

  const lock = (mine: boolean, known: boolean, holder: string | null = null, failed = false) => ({ mine, known, holder, failed });
  test.each([
    [true, "DRAFT", lock(false, false), "Opening…"],
    [true, "DRAFT", lock(true, true), "Editing — others read only"],
    [true, "DRAFT", lock(false, true, "Priya Nand"), "Priya Nand is editing"],
    [true, "DRAFT", lock(false, true, ""), "Someone is editing"],
    [true, "DRAFT", lock(false, false, null, true), "Couldn’t take the edit lock · read only"],
    [true, "DRAFT", lock(false, true, "Priya Nand", true), "Couldn’t take the edit lock · read only"],
    [false, "FILED", lock(false, false), "Filed · read only"],
    [false, "DRAFT", lock(false, false), "Read only"],
  ] as const)("lock text: may edit %s, %s, %o", (canEdit, status, given, text) => {
    expect(lockText(canEdit, status, given)).toBe(text);
  });

  test.each([
    ["saving", "Saving…"],
    ["dirty", "Unsaved changes"],
    ["conflict", "Changed elsewhere"],
    ["error", "Not saved"],
  ] as const)("save text %s", (state, text) => {
    expect(saveText(state, "2024-07-03T10:00:00Z")).toBe(text);
  });
  test("saved shows when", () => {
    expect(saveText("saved", "2024-07-03T10:00:00Z")).toMatch(/^Saved \S/);
  });

  test("the editor takes input only with the lock held and no conflict", () => {
    const held = { lock: lock(true, true), saveState: "saved" as const };
    expect(isEditable(true, held)).toBe(true);
    expect(isEditable(false, held)).toBe(false);
    expect(isEditable(true, { ...held, saveState: "conflict" })).toBe(false);
    expect(isEditable(true, { ...held, lock: lock(false, true, "Priya Nand") })).toBe(false);
  });
});

describe("exports offered", () => {
  const labels = (choices: ReturnType<typeof exportChoices>) => choices.map((choice) => (choice === "sep" ? "—" : choice.label));
  test.each([
    ["sample mode", false, false, "READY_FOR_FILING", ["Word (.docx)"]],
    ["firm drive, live", true, true, "FILED", ["Word (.docx)"]],
    ["service, draft", true, false, "DRAFT", ["Word (.docx)", "Word, Changes Accepted", "PDF"]],
    ["service, ready for filing", true, false, "READY_FOR_FILING", ["Word (.docx)", "Word, Changes Accepted", "PDF", "—", "Filing Package (.zip)"]],
    ["service, filed", true, false, "FILED", ["Word (.docx)", "Word, Changes Accepted", "PDF", "—", "Filing Package (.zip)"]],
  ] as const)("%s", (_, live, onDrive, status, shown) => {
    expect(labels(exportChoices(live, onDrive, status))).toEqual(shown);
  });
});

describe("outline", () => {
  const text = (value: string) => [{ type: "text" as const, text: value }];
  const tree = {
    type: "doc",
    content: [
      { type: "caption", attrs: {} },
      { type: "heading", attrs: { level: 1 }, content: text("Introduction") },
      { type: "paragraph", content: [{ type: "evidenceCite", attrs: { id: "c1", evidenceId: "ev-9", snapshot: { code: "MSC-000009" } } }] },
      { type: "heading", attrs: { level: 3 }, content: [] },
      { type: "paragraph", content: [{ type: "evidenceCite", attrs: { id: "c2", evidenceId: "ev-1" } }] },
      { type: "paragraph", content: [{ type: "evidenceCite", attrs: { id: "c3", evidenceId: "ev-7" } }] },
      { type: "signatureBlock", attrs: {} },
    ],
  } as unknown as ComposerTree;

  test("headings indented by level, empty ones untitled; caption and signature in italics", () => {
    expect(outlineRows(tree).map((row) => [row.ordinal, row.label, row.indentPx, row.italic])).toEqual([
      [0, "Caption", 12, true],
      [1, "Introduction", 12, false],
      [3, "Untitled section", 36, false],
      [6, "Signature", 12, true],
    ]);
  });

  test("exhibits first in their order, then cited evidence once each, coded from the cite, the record or the id", () => {
    const rows = exhibitRows(tree, [{ evidenceId: "ev-1", label: "1" }], { "ev-7": { state: "present", code: "MSC-000007" } });
    expect(rows.map((row) => row.label)).toEqual(["Ex. 1 · EV-1", "MSC-000009", "MSC-000007"]);
  });
});

test("every catalogue format lays out a page with room for text", () => {
  for (const format of courtFormats) expect(pageBox(format).usablePx).toBeGreaterThan(0);
});

describe("insert citation fields", () => {
  test.each([
    ["4", 4],
    ["4.9", 4],
    [" 12 ", 12],
    ["0", null],
    ["-3", null],
    ["", null],
    ["abc", null],
    ["Infinity", null],
  ])("page %j is %j", (text, page) => {
    expect(pageOf(text)).toBe(page);
  });
  test.each([
    ["  4:12–18 ", "4:12–18"],
    ["   ", null],
  ])("pin cite %j is %j", (text, pin) => {
    expect(pinCiteOf(text)).toBe(pin);
  });
});
