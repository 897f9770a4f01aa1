import { describe, expect, test } from "vitest";
import { authorityCite, caseSnapshot, doc, heading, para } from "../test-support";
import type { AuthoritySnapshot, BlockNode } from "../model/tree";
import { authorityGroup, tableOfAuthoritiesEntries } from "./table";
import { typedCitations } from "./typed";

const coded = (cite: string): AuthoritySnapshot => ({ ...caseSnapshot, citations: [], code: { cite, short: cite } });

test.each<[string, string]>([
  ["U.S. Const. amend. IV", "constitution"],
  ["Colo. Constitution art. II, § 25", "constitution"],
  ["Fed. R. Civ. P. 12(b)(6)", "rules"],
  ["C.R.C.P. 56", "rules"],
  ["Cal. Rules of Court, rule 8.204", "rules"],
  ["42 U.S.C. § 1983", "statutes"],
  ["C.R.S. § 13-21-111", "statutes"],
  ["Colo. Rev. Stat. § 6-1-105", "statutes"],
])("authorityGroup(%s) is %s", (cite, group) => {
  expect(authorityGroup(coded(cite))).toBe(group);
});

test("a case is in cases", () => {
  expect(authorityGroup(caseSnapshot)).toBe("cases");
});

describe("tableOfAuthoritiesEntries", () => {
  test("groups, sorts and gathers the cites of each authority after the last table", () => {
    const early = authorityCite({ id: "early", authorityId: "auth-0" });
    const zeta: AuthoritySnapshot = { ...caseSnapshot, title: "Zeta v. Alpha" };
    const eclair: AuthoritySnapshot = { ...caseSnapshot, title: "Éclair Co. v. Baker" };
    const tree = doc(
      para(early),
      { type: "tableOfAuthorities", attrs: { blockId: "toa" } },
      heading(2, "ARGUMENT"),
      para(authorityCite({ id: "z1", authorityId: "zeta" }, zeta), authorityCite({ id: "r1", authorityId: null }, coded("Fed. R. Civ. P. 26"))),
      para(authorityCite({ id: "e1", authorityId: "eclair" }, eclair), authorityCite({ id: "z2", authorityId: "zeta" }, zeta)),
      para(authorityCite({ id: "s1", authorityId: "usc" }, coded("42 U.S.C. § 1983")), authorityCite({ id: null }), authorityCite({ id: "x" }, null)),
    );
    const entries = tableOfAuthoritiesEntries(tree);
    expect(entries.map(({ key, group, citeIds }) => [key, group, citeIds])).toEqual([
      ["eclair", "cases", ["e1"]],
      ["zeta", "cases", ["z1", "z2"]],
      ["usc", "statutes", ["s1"]],
      ["cite:Fed. R. Civ. P. 26", "rules", ["r1"]],
    ]);
    expect(entries[0]).toMatchObject({ label: "Éclair Co. v. Baker, 123 F.3d 456 (10th Cir. 2001)", nameEnd: 19 });
    expect(entries[2]).toMatchObject({ label: "42 U.S.C. § 1983", nameEnd: 0 });
  });
});

describe("typedCitations", () => {
  test("finds typed cases, statutes and rules once each, with their blocks", () => {
    const first = para("See Smith v. Jones, 123 F.3d 456, 460 (10th Cir. 2001); 42 U.S.C. §  1983(a).");
    const second = para("Under Fed. R. Civ. P. 12(b)(6) and 123   F.3d 456, 460 (10th Cir. 2001), and 550 U.S. 544.");
    const third = para("Also C.R.S. § 13-21-111.5, C.R.C.P. 56(c), D.C.COLO.LCivR 7.1 and 9 F. Supp. 3d 10 (D. Colo. 2014).");
    const caption: BlockNode = { type: "caption", attrs: { blockId: "cap" } };
    const entries = typedCitations(doc(caption, first, second, third));
    expect(entries.map(({ group, text }) => [group, text])).toEqual([
      ["cases", "9 F. Supp. 3d 10 (D. Colo. 2014)"],
      ["cases", "123 F.3d 456, 460 (10th Cir. 2001)"],
      ["cases", "550 U.S. 544"],
      ["statutes", "42 U.S.C. § 1983(a)"],
      ["statutes", "C.R.S. § 13-21-111.5"],
      ["rules", "C.R.C.P. 56(c)"],
      ["rules", "D.C.COLO.LCivR 7.1"],
      ["rules", "Fed. R. Civ. P. 12(b)(6)"],
    ]);
    expect(entries[1]?.blockIds).toEqual([first.attrs?.blockId, second.attrs?.blockId]);
  });

  test("plain numbers and statutes are not cases", () => {
    expect(typedCitations(doc(para("In 2019 we paid 12 U.S. dollars and cited 28 U.S.C. § 1331.")))).toEqual([
      expect.objectContaining({ group: "statutes", text: "28 U.S.C. § 1331" }),
    ]);
  });
});
