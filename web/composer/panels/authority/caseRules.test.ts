import { describe, expect, it } from "vitest";
import type { AuthorityDetail } from "../../../api/authority";
import { authoritySnapshot, courtCitation, opinionLabel, paragraphPin, quoteIn } from "./caseRules";

const paragraphs = [
  { t: "First.", p: [[0, "101"]] as [number, string][] },
  { t: "Second runs on.", p: [[7, "102"]] as [number, string][] },
  { t: "Third." },
  { t: "Fourth starts a page.", p: [[0, "104"]] as [number, string][] },
];

describe("authority panel rules", () => {
  it.each([
    [0, "101"],
    [1, "101"],
    [2, "102"],
    [3, "104"],
  ])("paragraph %i is pinned at %s", (index, pin) => {
    expect(paragraphPin("100", paragraphs, index)).toBe(pin);
  });

  it("pins a paragraph without markers anywhere before at the first page", () => {
    expect(paragraphPin("55", [{ t: "a" }, { t: "b" }], 1)).toBe("55");
    expect(paragraphPin(null, [{ t: "a" }], 0)).toBeNull();
  });

  it.each([
    ["court  held\nthat", "The court held that the rule applies.", "court held that"],
    ["applies. The next", "The court held that the rule applies.", null],
    ["   ", "Anything.", null],
  ])("the selection %j in %j quotes %j", (selected, paragraph, quote) => {
    expect(quoteIn(paragraph, selected)).toBe(quote);
  });

  it.each([
    ["040dissent", "Dissent"],
    ["030concurrence", "Concurrence"],
    ["020lead", "Opinion"],
    ["combined", "Opinion"],
  ])("labels the opinion kind %s %s", (kind, label) => {
    expect(opinionLabel(kind)).toBe(label);
  });

  it.each([
    ["512 P.3d 101 (Colo. App. 2022)", "Colo. App."],
    ["512 P.3d 101 (2022)", null],
    ["512 P.3d 101", null],
    [null, null],
  ])("the court part of %j is %j", (citation, court) => {
    expect(courtCitation(citation)).toBe(court);
  });

  it("keeps the case's citations with their reporter types", () => {
    const detail = {
      type: "CASE",
      title: "Alder v. Brook",
      shortTitle: "Alder",
      courtId: "coloctapp",
      decidedAt: "2022-03-01T00:00:00Z",
      citation: "512 P.3d 101",
      fullCitation: "Alder v. Brook, 512 P.3d 101 (Colo. App. 2022)",
      docketNumber: "21CA1",
      precedential: "Published",
      citations: [
        { volume: "512", reporter: "P.3d", page: "101" },
        { volume: "590", reporter: "U.S.", page: "1" },
      ],
    } as AuthorityDetail;
    const snapshot = authoritySnapshot(detail);
    expect(snapshot.citations.map((each) => each.type)).toEqual([3, 1]);
    expect(snapshot).toMatchObject({ courtCitation: "Colo. App.", code: null, dateApproximate: false });
  });
});
