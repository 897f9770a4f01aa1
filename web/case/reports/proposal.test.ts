import { describe, expect, test } from "vitest";
import { IngestionApplySchema } from "../../api/new-matter";
import { fullSelection, picksOf, proposalFromParts, selectionCount } from "./proposal";

const parts = [
  { type: "party", name: "Acme, Inc.", role: "DEFENDANT" },
  { type: "party", name: "Jo Park", role: "PLAINTIFF" },
  { type: "count", index: 0, number: null, title: "Breach" },
  { type: "count", index: 1, number: 4, title: "Fraud" },
  { type: "against", index: 0, against: ["Acme, Inc."] },
  { type: "element", count: 1, title: "A false statement", paragraphs: [3] },
  { type: "person", fullName: "Lee Ortiz", role: null },
  { type: "fact", statement: "It rained.", paragraphs: [2] },
  { type: "date", title: "Signed", iso: "2024-01-02", display: "Jan 2", paragraphs: [1] },
];

describe("a reading's proposal and picks", () => {
  test("the proposal from the parts: company kind, a count without number, against and elements by index", () => {
    const p = proposalFromParts(parts);
    expect(p.parties.map((x) => x.kind)).toEqual(["ENTITY", "INDIVIDUAL"]);
    expect(p.counts).toEqual([
      { number: 1, title: "Breach", against: ["Acme, Inc."], elements: [] },
      { number: 4, title: "Fraud", against: [], elements: [{ title: "A false statement", paragraphs: [3] }] },
    ]);
    expect([p.people.length, p.facts.length, p.dates.length]).toEqual([1, 1, 1]);
  });

  test("the count and picks: referenced documents only with the filed text", () => {
    const proposal = proposalFromParts(parts);
    const everything = fullSelection(proposal, 12);
    expect(selectionCount(everything, 3)).toBe(1 + 1 + 3 + 2 + 2 + 1 + 1 + 1);
    const noText = { ...everything, pleading: false, parties: new Set([1]) };
    expect(selectionCount(noText, 3)).toBe(1 + 1 + 2 + 1 + 1 + 1);
    const picks = picksOf(proposal, noText);
    expect(picks).toEqual({ caseDetails: true, pleading: false, parties: ["Jo Park"], counts: [1, 4], people: ["Lee Ortiz"], facts: [0], dates: [0], referenced: false });
    expect(() => IngestionApplySchema.parse({ picks })).not.toThrow();
    expect(fullSelection(proposal, 0).pleading).toBe(false);
  });
});
