import { describe, expect, test } from "vitest";
import { authorityCite, del, doc, evidenceCite, footnote, para } from "../test-support";
import { citationSequence, documentAuthorityLinks, documentEvidenceLinks } from "./links";

describe("documentEvidenceLinks", () => {
  test("lists evidence cites and evidence footnotes with ids, by block", () => {
    const block = para(
      evidenceCite({ id: "c1", page: 3.7, pinCite: "x".repeat(100) }),
      evidenceCite({ id: null }),
      footnote({ id: "f1", evidenceId: "ev-9" }),
      footnote({ id: "f2", text: "plain note" }),
      footnote({ id: "f3", evidenceId: "" }),
    );
    const links = documentEvidenceLinks(doc(block));
    expect(links.map((link) => [link.linkId, link.kind, link.evidenceId])).toEqual([
      ["c1", "cite", "ev-12"],
      ["f1", "footnote", "ev-9"],
    ]);
    expect(links[0]).toMatchObject({ blockId: block.attrs?.blockId, page: 3, origin: "HUMAN" });
    expect(links[0]?.pinCite).toHaveLength(80);
    expect(links[1]).toMatchObject({ page: null, pinCite: null, quote: null, snapshot: null });
  });
});

describe("documentAuthorityLinks", () => {
  test("trims names and drops empty quotes", () => {
    const cite = authorityCite({ id: "a1", quote: "" });
    if (cite.type === "authorityCite") cite.attrs = { ...cite.attrs, name: "  Smith v. Jones " };
    const [link] = documentAuthorityLinks(doc(para(cite)));
    expect(link).toMatchObject({ linkId: "a1", authorityId: "auth-1", name: "Smith v. Jones", quote: null, form: "auto" });
  });
});

describe("citationSequence", () => {
  test("lists citations in order and leaves out tracked deletions", () => {
    const tree = doc(
      para(authorityCite({ id: "a1", form: "short" }), evidenceCite({ id: "c1" })),
      para(authorityCite({ id: "a2" }, undefined, [del("u1")]), footnote({ id: "f1", evidenceId: "ev-1" }), footnote({ id: "f2" })),
    );
    expect(citationSequence(tree)).toEqual([
      { id: "a1", authorityId: "auth-1", fixed: "short" },
      { id: "c1", authorityId: null, fixed: null },
      { id: "f1", authorityId: null, fixed: null },
    ]);
  });
});
