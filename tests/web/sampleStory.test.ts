import { describe, expect, test } from "vitest";
import { samplePropositions } from "../../web/api/sample/authority";
import { sampleTimeline } from "../../web/api/sample/chronology";
import { sampleCountDetail, sampleFactList } from "../../web/api/sample/claims";
import { sampleCountRecords } from "../../web/api/sample/claims-records";
import { sampleRequests } from "../../web/api/sample/discovery";
import { sampleEvidenceItem, sampleEvidenceList } from "../../web/api/sample/evidence";
import { sampleDocumentTexts } from "../../web/api/sample/evidence-documents";
import { sampleMatterDetail } from "../../web/api/sample/matters";
import { samplePleadingRecords } from "../../web/api/sample/pleadings-records";

// The sample case tells one story where its records are the project's own
// (the decisions of other courts in the research are not): the supply
// agreement has one term, and the complaint and the answer were each filed
// on one day.

const m = "meridian";

/** Each term a text states ("three-year", "four years"), as its number. */
const termsIn = (text: string): string[] => [...text.matchAll(/\b(one|two|three|four|five|six|seven|eight|nine|ten|\d+)[- ]years?\b/gi)].map((match) => match[1]!.toLowerCase());

/** The day of a date and time. */
const day = (at: string | null | undefined) => at?.slice(0, 10);

const event = (title: string) => sampleTimeline.find((e) => e.title === title);

describe("the sample case agrees with itself", () => {
  test.each([
    ["the matter's description", () => sampleMatterDetail(m).description ?? ""],
    ["the timeline's signing of the agreement", () => event("Supply Agreement signed")?.description ?? ""],
    ["the agreement's evidence detail", () => sampleEvidenceItem(m, "msc-000101")?.description ?? ""],
    ["the agreement's own text", () => sampleDocumentTexts["MSC-000101"]!.paragraphs.join("\n")],
    ["the research", () => JSON.stringify(samplePropositions(m))],
  ])("%s gives the supply agreement a three-year term", (_where, text) => {
    expect(termsIn(text())).toEqual(["three"]);
  });

  test("no record of the case states another term", () => {
    const records = JSON.stringify([
      sampleMatterDetail(m),
      sampleTimeline,
      sampleEvidenceList(m),
      sampleDocumentTexts,
      sampleFactList(m),
      sampleCountRecords(),
      samplePleadingRecords(),
      sampleRequests(),
      samplePropositions(m),
    ]);
    expect(new Set(termsIn(records))).toEqual(new Set(["three"]));
  });

  test("the complaint is filed on one day: the matter, the chronology, the pleadings and the counts' allegations", () => {
    const allegations = sampleCountRecords().flatMap((count) => sampleCountDetail(m, count.number)?.allegations ?? []);
    expect({
      matter: day(sampleMatterDetail(m).filedAt),
      chronology: day(event("Complaint filed")?.occurredAt),
      pleadings: day(samplePleadingRecords().find((p) => p.kind === "COMPLAINT")?.filedAt),
      allegations: [...new Set(allegations.filter((a) => a.pleading === "Complaint").map((a) => day(a.filedAt)))],
    }).toEqual({ matter: "2024-06-14", chronology: "2024-06-14", pleadings: "2024-06-14", allegations: ["2024-06-14"] });
  });

  test("the answer is filed on one day: the chronology and the pleadings", () => {
    expect({
      chronology: day(event("Castellan answers and counterclaims")?.occurredAt),
      pleadings: day(samplePleadingRecords().find((p) => p.kind === "ANSWER")?.filedAt),
    }).toEqual({ chronology: "2024-08-05", pleadings: "2024-08-05" });
  });
});
