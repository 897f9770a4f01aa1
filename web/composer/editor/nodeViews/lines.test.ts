// @vitest-environment jsdom
import { TextSelection } from "@tiptap/pm/state";
import { describe, expect, it } from "vitest";
import { courtFormatByKey } from "../../catalogue/formats";
import { doc, footnote, heading, para } from "../../test-support";
import { testEditor } from "../editor-test-support";
import { courtLines, footnoteNumber, hoverCardAddress, hoverCardPlace, partyRole, tableOfContentsEntries } from "./lines";

const utah = courtFormatByKey("ut-business-chancery").courtHeading;

describe("caption lines", () => {
  it.each([
    [{ value: "district court for the district of colorado", overridden: false }, null, ["IN THE DISTRICT COURT", "FOR THE DISTRICT OF COLORADO"]],
    [{ value: "IN THE SUPERIOR COURT", overridden: false }, null, ["IN THE SUPERIOR COURT"]],
    [{ value: "Any court the matter names", overridden: false }, utah, ["IN THE BUSINESS AND CHANCERY COURT", "FOR THE STATE OF UTAH"]],
    [{ value: "Third District Court", overridden: true }, utah, ["IN THE THIRD DISTRICT COURT"]],
    [{ value: "  ", overridden: false }, null, []],
  ])("court %j with heading %j", (court, heading, lines) => {
    expect(courtLines(court, heading)).toEqual(lines);
  });

  it.each([
    [["A"], "Plaintiff", "Plaintiff,"],
    [["A", "B"], "Plaintiff", "Plaintiffs,"],
    [["A"], "Defendant", "Defendant."],
    [["A", "B"], "Defendant", "Defendants."],
  ] as const)("%j as %s", (lines, role, text) => {
    expect(partyRole(lines, role)).toBe(text);
  });
});

describe("tables and footnotes follow the document", () => {
  it("lists the headings after the last table block, with blanks closed up", () => {
    const test = testEditor(
      doc(heading(1, "Before"), { type: "tableOfContents", attrs: { blockId: "toc" } }, heading(1, "  Facts   of  the case "), para("body"), heading(2, "Damages"), heading(3, "")),
    );
    expect(tableOfContentsEntries(test.editor.state.doc).map(({ level, text }) => [level, text])).toEqual([
      [1, "Facts of the case"],
      [2, "Damages"],
    ]);
  });

  it("numbers a footnote inserted between two others 2, and the next one 3", () => {
    const test = testEditor(doc(para("One", footnote({ text: "a" }), " two ", footnote({ text: "b" }))));
    const positions = () => {
      const found: number[] = [];
      test.editor.state.doc.descendants((node, pos) => {
        if (node.type.name === "footnote") found.push(pos);
      });
      return found;
    };
    const between = positions()[0]! + 3;
    test.editor.view.dispatch(test.editor.state.tr.setSelection(TextSelection.create(test.editor.state.doc, between)));
    test.editor.commands.insertFootnote();
    expect(positions().map((pos) => footnoteNumber(test.editor.state.doc, pos))).toEqual([1, 2, 3]);
  });
});

describe("the authority hover card", () => {
  it.each([
    ["auth-1", 12, "op 7", "/api/authority/auth-1/card?p=12&o=op+7"],
    ["a/b?c", null, null, "/api/authority/a%2Fb%3Fc/card"],
    ["x", null, "&p=1", "/api/authority/x/card?o=%26p%3D1"],
  ])("asks for %j, %j, %j at %s", (authorityId, paragraph, opinionId, address) => {
    expect(hoverCardAddress(authorityId, paragraph, opinionId)).toBe(address);
  });

  it.each([
    [{ left: 100, top: 100, bottom: 120 }, { left: 100, top: 128 }],
    [{ left: 1000, top: 100, bottom: 120 }, { left: 1024 - 340 - 8, top: 128 }],
    [{ left: 0, top: 700, bottom: 720 }, { left: 8, top: 700 - 228 }],
    [{ left: 0, top: 100, bottom: 600 }, { left: 8, top: 8 }],
  ])("a cite at %j puts the card at %j", (cite, place) => {
    expect(hoverCardPlace(cite, { width: 1024, height: 768 })).toEqual(place);
  });
});
