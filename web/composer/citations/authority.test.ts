import { describe, expect, test } from "vitest";
import { authorityCite, caseSnapshot, doc, evidenceCite, footnote, para, statuteSnapshot } from "../test-support";
import { citationSequence } from "../model/links";
import type { AuthoritySnapshot } from "../model/tree";
import { type AuthorityFormatting, formatAuthority, orderedReporters, pageNumber } from "./authority";
import { citationForms, italicRuns, withSignal } from "./forms";

const scotus: AuthoritySnapshot = {
  title: "Marbury v. Madison",
  shortTitle: "Marbury",
  citations: [
    { volume: "2", reporter: "L. Ed.", page: "60", type: 1 },
    { volume: "5", reporter: "U.S.", page: "137", type: 1 },
    { volume: "1", reporter: "S.Ct.", page: "1", type: 1 },
  ],
  courtId: "scotus",
  courtCitation: null,
  decidedAt: "1803-02-24",
  docketNumber: null,
  code: null,
};
const stateCase: AuthoritySnapshot = {
  ...caseSnapshot,
  title: "People v. Smith",
  shortTitle: null,
  courtId: "colo",
  courtCitation: null,
  citations: [{ volume: "77", reporter: "P.3d", page: "100", type: 3 }],
};
const slip: AuthoritySnapshot = { ...caseSnapshot, citations: [], docketNumber: null };
const statute = statuteSnapshot;
const rule: AuthoritySnapshot = { ...statute, code: { cite: "Fed. R. Civ. P. 12", short: "Rule 12" } };

test("orderedReporters puts the Supreme Court's own reporters first, then by type", () => {
  expect(orderedReporters(scotus).map((citation) => citation.reporter)).toEqual(["U.S.", "S.Ct.", "L. Ed."]);
  const mixed: AuthoritySnapshot = {
    ...caseSnapshot,
    citations: [
      { volume: "1", reporter: "WL", page: "1", type: 7 },
      { volume: "2", reporter: "CO", page: "2", type: 8 },
      { volume: "3", reporter: "Colo.", page: "3", type: 2 },
      { volume: "4", reporter: "P.3d", page: "4", type: 3 },
      { volume: "5", reporter: "F.3d", page: "5", type: 1 },
    ],
  };
  expect(orderedReporters(mixed).map((citation) => citation.reporter)).toEqual(["F.3d", "P.3d", "Colo.", "CO", "WL"]);
  expect(orderedReporters(mixed, { neutralFirst: true })[0]?.reporter).toBe("CO");
});

test.each<[string | null, number | null]>([
  ["460", 460],
  ["460–61", 460],
  ["460 n.4", 460],
  ["*5", 5],
  ["at", null],
  [null, null],
])("pageNumber(%s) is %s", (text, page) => {
  expect(pageNumber(text)).toBe(page);
});

describe("formatAuthority", () => {
  test.each<[string, AuthoritySnapshot, AuthorityFormatting, string, string[]]>([
    ["full", caseSnapshot, {}, "Smith v. Jones, 123 F.3d 456 (10th Cir. 2001)", []],
    ["full with a pin", caseSnapshot, { pin: "460" }, "Smith v. Jones, 123 F.3d 456, 460 (10th Cir. 2001)", []],
    ["a pin range matches its first page", caseSnapshot, { pin: "460–61" }, "Smith v. Jones, 123 F.3d 456, 460–61 (10th Cir. 2001)", []],
    ["a pin before the first page", caseSnapshot, { pin: "12" }, "Smith v. Jones, 123 F.3d 456, 12 (10th Cir. 2001)", ["pin page does not match a reporter"]],
    ["a given name and parenthetical", caseSnapshot, { name: " Smith v. Jones Co. ", parenthetical: "(holding so)" }, "Smith v. Jones Co., 123 F.3d 456 (10th Cir. 2001) (holding so)", []],
    ["short", caseSnapshot, { form: "short", pin: "460" }, "Smith, 123 F.3d at 460", []],
    ["short from a given name", caseSnapshot, { form: "short", name: "Acme Corp., v. Doe" }, "Acme Corp., 123 F.3d", []],
    ["id", caseSnapshot, { form: "id", pin: "461" }, "Id. at 461", []],
    ["the Supreme Court: year alone", scotus, {}, "Marbury v. Madison, 5 U.S. 137 (1803)", []],
    ["a state case without its court", stateCase, {}, "People v. Smith, 77 P.3d 100 ([court] 2001)", ["court"]],
    ["a short form without a reporter", slip, { form: "short", pin: "3" }, "Smith, slip op. at 3", ["reporter"]],
    ["full without reporter and docket", slip, {}, "Smith v. Jones, No. [docket number], slip op. (10th Cir. June 15, 2001)", ["reporter", "docket number"]],
    [
      "full with nothing but a title",
      { ...slip, courtCitation: null, decidedAt: null },
      {},
      "Smith v. Jones, No. [docket number], slip op. ([court] [date])",
      ["reporter", "docket number", "court", "date"],
    ],
    ["an approximate date", { ...caseSnapshot, dateApproximate: true }, {}, "Smith v. Jones, 123 F.3d 456 (10th Cir. 2001)", ["exact date"]],
    ["no date: the year is a prompt", { ...caseSnapshot, decidedAt: null }, {}, "Smith v. Jones, 123 F.3d 456 (10th Cir. [year])", ["date"]],
    ["a statute in full", statute, { pin: "(a)" }, "42 U.S.C. § 1983(a)", []],
    ["a statute, short", statute, { form: "short", parenthetical: "as amended" }, "§ 1983 (as amended)", []],
    ["a statute, id", statute, { form: "id", pin: "(b)" }, "Id. § 1983(b)", []],
    ["a rule, id with a pin", rule, { form: "id", pin: "12(b)(6)" }, "Id. 12(b)(6)", []],
  ])("%s", (_, snapshot, options, text, missing) => {
    const formatted = formatAuthority(snapshot, options);
    expect(formatted.text).toBe(text);
    expect(formatted.missing).toEqual(missing);
  });

  test("marks the case name, or Id., and the reporter used", () => {
    const full = formatAuthority(caseSnapshot);
    expect(full.text.slice(full.name?.start, full.name?.end)).toBe("Smith v. Jones");
    expect(full.reporter).toBe("123 F.3d 456");
    expect(formatAuthority(caseSnapshot, { form: "id" }).name).toEqual({ start: 0, end: 3 });
    expect(formatAuthority(statute).name).toBeNull();
  });
});

describe("citationForms", () => {
  const formsOf = (...blocks: ReturnType<typeof para>[]) => [...citationForms(citationSequence(doc(...blocks))).values()];

  test.each<[string, ReturnType<typeof para>[], string[]]>([
    ["the same case twice in a row: full, then id", [para(authorityCite(), authorityCite())], ["full", "id"]],
    ["evidence in between: full, then short", [para(authorityCite(), evidenceCite(), authorityCite())], ["full", "short"]],
    ["an evidence footnote breaks the run too", [para(authorityCite(), footnote({ evidenceId: "ev-1" }), authorityCite())], ["full", "short"]],
    ["a text footnote does not", [para(authorityCite(), footnote({ text: "note" }), authorityCite())], ["full", "id"]],
    ["another case in between", [para(authorityCite(), authorityCite({ authorityId: "auth-2" }), authorityCite())], ["full", "full", "short"]],
    ["across paragraphs", [para(authorityCite()), para(authorityCite())], ["full", "id"]],
    ["a fixed form wins", [para(authorityCite(), authorityCite({ form: "full" }))], ["full", "full"]],
  ])("%s", (_, blocks, expected) => {
    expect(formsOf(...blocks)).toEqual(expected);
  });
});

describe("signals and italics", () => {
  test("a signal in front of Id. lowers it and both are italic", () => {
    const signalled = withSignal(formatAuthority(caseSnapshot, { form: "id", pin: "5" }), "See");
    expect(signalled.text).toBe("See id. at 5");
    expect(italicRuns(signalled.text, signalled.italic)).toEqual([
      { text: "See", italic: true },
      { text: " ", italic: false },
      { text: "id.", italic: true },
      { text: " at 5", italic: false },
    ]);
  });

  test("the case name shifts behind the signal", () => {
    const signalled = withSignal(formatAuthority(caseSnapshot), "See also");
    expect(signalled.text).toBe("See also Smith v. Jones, 123 F.3d 456 (10th Cir. 2001)");
    expect(signalled.italic).toEqual([
      [0, 8],
      [9, 23],
    ]);
  });

  test("an unknown signal is ignored", () => {
    const citation = formatAuthority(caseSnapshot, { form: "id", pin: "5" });
    expect(withSignal(citation, "Contra")).toEqual({ text: "Id. at 5", italic: [[0, 3]] });
    expect(withSignal(formatAuthority(statute), null)).toEqual({ text: "42 U.S.C. § 1983", italic: [] });
  });

  test("italic runs merge overlapping ranges", () => {
    expect(italicRuns("abcdefgh", [[4, 6], [1, 3], [2, 5]])).toEqual([
      { text: "a", italic: false },
      { text: "bc", italic: true },
      { text: "de", italic: true },
      { text: "f", italic: true },
      { text: "gh", italic: false },
    ]);
  });
});
