import { describe, expect, test } from "vitest";
import type { CitationForm } from "../citations/authority";
import { captionValues, signatureValues } from "../model/case-data";
import type { AuthorityCiteNode, CaseData, EvidenceCiteNode, FootnoteNode, ParagraphNode } from "../model/tree";
import { caseData, caseSnapshot, evidence } from "../test-support";
import { authorityCiteText, authorityForm } from "./authorityCite.docx";
import { partyLines } from "./caption.docx";
import { evidenceCiteText } from "./evidenceCite.docx";
import { footnoteText } from "./footnote.docx";
import { paragraphIndent } from "./legalParagraph.docx";
import { listMark } from "./lists.docx";
import { signatureLines } from "./signatureBlock.docx";

// The pure decisions of the nodes' Word mappings; what they write is read
// back from whole files in tests/web/docx*.test.ts.

const exhibits = new Map([["ev-ex", "B"]]);
const cite = (attrs: NonNullable<EvidenceCiteNode["attrs"]>): EvidenceCiteNode => ({ type: "evidenceCite", attrs });

test.each<[string, EvidenceCiteNode, string | null]>([
  ["an exhibit with a pin cite", cite({ evidenceId: "ev-ex", page: 2, pinCite: "4:12", snapshot: evidence }), "(Ex. B at 4:12)"],
  ["an exhibit without a snapshot", cite({ evidenceId: "ev-ex", page: 7 }), "(Ex. B at 7)"],
  ["evidence by its Bates page", cite({ evidenceId: "ev-12", page: 3, snapshot: evidence }), "(ABC000122)"],
  ["neither an exhibit nor a snapshot", cite({ evidenceId: "ev-12", page: 3 }), null],
])("evidence cite: %s", (_, node, expected) => {
  expect(evidenceCiteText(node, exhibits)).toBe(expected);
});

test.each<[string, NonNullable<FootnoteNode["attrs"]>, string]>([
  ["its own text", { text: "See the record." }, "See the record."],
  ["evidence filed as an exhibit", { evidenceId: "ev-ex", page: 5, snapshot: evidence }, "Ex. B (Supply agreement), at 5."],
  ["evidence by Bates page", { evidenceId: "ev-12", page: 3, snapshot: evidence }, "ABC000122 (Supply agreement)."],
  ["evidence without a snapshot keeps its text", { evidenceId: "ev-12", text: "typed" }, "typed"],
  ["nothing", {}, ""],
])("footnote: %s", (_, attrs, expected) => {
  expect(footnoteText({ type: "footnote", attrs }, exhibits)).toBe(expected);
});

describe("authority cites", () => {
  const authority = (attrs: NonNullable<AuthorityCiteNode["attrs"]>): AuthorityCiteNode => ({ type: "authorityCite", attrs: { snapshot: caseSnapshot, ...attrs } });
  const forms = new Map<string, CitationForm>([["second", "id"]]);
  test.each<[string, AuthorityCiteNode, CitationForm]>([
    ["the form chosen along the document", authority({ id: "second", form: "auto" }), "id"],
    ["a fixed form wins", authority({ id: "second", form: "short" }), "short"],
    ["full when nothing chose one", authority({ id: "other", form: null }), "full"],
  ])("form: %s", (_, node, expected) => {
    expect(authorityForm(node, forms)).toBe(expected);
  });

  test.each<[string, AuthorityCiteNode, string, [number, number][]]>([
    ["no snapshot", authority({ snapshot: null }), "[case citation]", []],
    ["a signal in front of a full cite", authority({ signal: "See", pin: "460" }), "See Smith v. Jones, 123 F.3d 456, 460 (10th Cir. 2001)", [[0, 3], [4, 18]]],
    ["id with a parenthetical", authority({ id: "second", parenthetical: "holding so" }), "Id. (holding so)", [[0, 3]]],
  ])("text: %s", (_, node, text, italic) => {
    expect(authorityCiteText(node, forms)).toEqual({ text, italic });
  });
});

describe("caption parties", () => {
  const parties = (data: Partial<CaseData>, overrides: Record<string, string> = {}) =>
    partyLines(captionValues({ ...caseData, ...data }, overrides, "Title"));
  test.each<[string, Partial<CaseData>, Record<string, string>, string[]]>([
    [
      "one plaintiff, two defendants",
      {},
      {},
      ["Harbor Freight Lines, LLC,", "", "          Plaintiff,", "", "v.", "", "Westline Logistics, Inc.,", "Dana Moore,", "", "          Defendants."],
    ],
    ["no parties: placeholders in the singular", { plaintiffs: [], defendants: [] }, {}, ["[PLAINTIFF],", "", "          Plaintiff,", "", "v.", "", "[DEFENDANT],", "", "          Defendant."]],
    ["overridden lines, blank ones dropped", {}, { plaintiffs: "A Co.\n\nB Co.", defendants: " C Co. " }, ["A Co.,", "B Co.,", "", "          Plaintiffs,", "", "v.", "", "C Co.,", "", "          Defendant."]],
  ])("%s", (_, data, overrides, expected) => {
    expect(parties(data, overrides)).toEqual(expected);
  });
});

describe("signature lines", () => {
  const bare: CaseData = { ...caseData, attorneys: [], defaultSignerId: null, firm: { name: null, address: null, phone: null }, representing: null };
  test.each<[string, CaseData, "full" | "short", boolean, string[]]>([
    ["short", caseData, "short", true, ["s/ Mina Rhee"]],
    ["short without a signer", bare, "short", true, ["s/ [Attorney]"]],
    [
      "full and dated",
      caseData,
      "full",
      true,
      [
        "Dated: [date]",
        "",
        "Respectfully submitted,",
        "",
        "s/ Mina Rhee",
        "Mina Rhee",
        "Bar No. 45678",
        "Calder & Rhee LLP",
        "1200 Market Street",
        "Suite 400",
        "Denver, CO 80202",
        "Telephone: 303-555-0142",
        "Email: mrhee@calder.example",
        "",
        "Attorneys for Plaintiff Harbor Freight Lines, LLC",
      ],
    ],
    [
      "full, undated, with nothing known",
      bare,
      "full",
      false,
      ["Respectfully submitted,", "", "s/ [Attorney]", "[Attorney]", "[Bar number]", "[Firm]", "[Address]", "", "Attorneys for [Party]"],
    ],
  ])("%s", (_, data, variant, dated, expected) => {
    expect(signatureLines(signatureValues(data, null, {}), variant, dated)).toEqual(expected);
  });
});

test.each<[string, NonNullable<ParagraphNode["attrs"]>, number, object]>([
  ["plain", {}, 0, { indent: { left: 0, right: 0 }, tabStop: null }],
  ["indented twice in a quote", { indent: 2 }, 1, { indent: { left: 2160, right: 720 }, tabStop: null }],
  ["numbered", { numbered: true }, 0, { indent: { left: 0, firstLine: 720 }, tabStop: 1440 }],
  ["numbered in a quote", { numbered: true, indent: 1 }, 1, { indent: { left: 1440, firstLine: 720 }, tabStop: 2880 }],
])("paragraph indent: %s", (_, attrs, depth, expected) => {
  expect(paragraphIndent({ type: "paragraph", attrs }, depth)).toEqual(expected);
});

test.each<["bulletList" | "orderedList", number, string]>([
  ["bulletList", 0, "•"],
  ["bulletList", 4, "•"],
  ["orderedList", 0, "1."],
  ["orderedList", 9, "10."],
])("list mark of %s item %i is %s", (list, index, mark) => {
  expect(listMark(list, index)).toBe(mark);
});
