import { describe, expect, it } from "vitest";
import {
  mechanicalRewrite,
  paragraphWords,
  sampleAskComposerAi,
  sampleAssistantTexts,
  sampleDeepSearch,
  sampleFindEvidence,
} from "./composer-assistant";

const matter = "meridian";
const ask = (command: Parameters<typeof sampleAskComposerAi>[1]["command"], fields: { instruction?: string; selection?: string; paragraph?: string } = {}) =>
  sampleAskComposerAi(matter, { command, paragraph: "", selection: "", ...fields });

describe("sample assistant", () => {
  it.each([
    ["concise", "Plaintiff, through its undersigned counsel, respectfully moves in order to obtain any and all records.", null, "Plaintiff moves to obtain all records."],
    ["concise", "At this point in time the fact that it paid is clear.", null, "now that it paid is clear."],
    ["persuasive", "Castellan accepted the lot.", null, "The record shows that castellan accepted the lot."],
    ["rewrite", "Castellan put the lot on hold on 10 April 2024.", "put the date first", "On 10 April 2024, castellan put the lot on hold."],
    ["rewrite", "Castellan put the lot on hold on 10 April 2024.", "shorter", "Castellan put the lot on hold on 10 April 2024."],
  ] as const)("%s rewrites %j", (mode, selection, instruction, expected) => {
    expect(mechanicalRewrite(mode, selection, instruction)).toBe(expected);
  });

  it.each([
    ["draft", { instruction: "add the case law on acceptance" }],
    ["ask", { instruction: "what precedent helps here" }],
    ["draft", { instruction: "cite a decision" }],
  ] as const)("a %s asking for case law %j gets only the note", (command, fields) => {
    const answer = ask(command, fields);
    expect([answer.segments, answer.notes, answer.proposes]).toEqual([[], sampleAssistantTexts.noCaseLaw, false]);
  });

  it.each([
    ["rewrite", {}, sampleAssistantTexts.selectText],
    ["persuasive", {}, sampleAssistantTexts.selectText],
    ["footnote", {}, sampleAssistantTexts.selectSentence],
    ["draft", { instruction: "something unrelated" }, "Not in the record."],
    ["supports", { paragraph: "Nothing the record speaks to." }, "Not in the record."],
  ] as const)("%s with %j answers missing %j", (command, fields, missing) => {
    const answer = ask(command, fields);
    expect([answer.segments.length, answer.missing]).toEqual([0, missing]);
  });

  it("drafts one segment per matching fact, cited to its supporting evidence, starting a paragraph", () => {
    const answer = ask("draft", { instruction: "the quality hold and the receiving log" });
    expect(answer.proposes).toBe(true);
    expect(answer.actionId).toMatch(/^ai-sample-[0-9a-z]+-\d+$/);
    expect(answer.segments.map((segment) => [segment.text.slice(0, 24), segment.newParagraph, segment.trust.status, segment.citations.map((each) => each.label)])).toEqual([
      ["Castellan's quality team", true, "VERIFIED", ["CFL-000455", "MSC-000301"]],
      ["Castellan's receiving lo", false, "VERIFIED", ["CFL-000412"]],
    ]);
    expect(Object.values(answer.evidence).map((snapshot) => snapshot.code)).toEqual(["CFL-000455", "MSC-000301", "CFL-000412"]);
  });

  it("marks a rewrite of text the record does not speak to as wording only", () => {
    const answer = ask("rewrite", { selection: "The parties met twice." });
    expect(answer.segments[0]!.trust).toEqual({ status: "UNVERIFIED", failures: [], notes: [sampleAssistantTexts.wordingOnly] });
  });

  it("footnotes a sentence with the first matching fact", () => {
    expect(ask("footnote", { selection: "Its receiving log shows it accepted the lot." }).segments[0]!.text).toBe(
      "See Castellan's receiving log records lot 22 as accepted without exception.",
    );
  });

  it("lists the unsupported sentences of five words or more, leaving cited ones and prompts out", () => {
    const answer = ask("unsupported", {
      paragraph: "The receiving log shows the lot accepted [cites CFL-000412]. The managers discussed it at length. [Insert the date of the call here]. Too short here.",
    });
    expect(answer.segments.map((segment) => [segment.text, segment.trust.status])).toEqual([["The managers discussed it at length.", "FAILED"]]);
    expect(ask("unsupported", { paragraph: "Short." }).notes).toBe(sampleAssistantTexts.allSupported);
  });

  it("names what cuts against a paragraph, or says nothing does", () => {
    expect(ask("contradicts", { paragraph: "Lot 22 met Schedule B." }).segments.map((segment) => segment.citations[0]!.label)).toEqual(["MSC-000301"]);
    expect(ask("contradicts", { paragraph: "The invoice 114 was sent." }).notes).toBe(sampleAssistantTexts.noContradiction);
  });
});

describe("sample evidence search", () => {
  it("with a query finds evidence by code, title, custodian or excerpt, at most twenty", () => {
    const finds = sampleFindEvidence(matter, "", "Invoice");
    expect(finds.related).toEqual([]);
    expect(finds.potential.length).toBeGreaterThan(0);
    expect(finds.potential.length).toBeLessThanOrEqual(20);
    expect(finds.potential.every((hit) => hit.reason.kind === "words")).toBe(true);
    expect(finds.terms).toEqual(["Invoice"]);
    expect(sampleFindEvidence(matter, "", "Iverson").potential.length).toBe(20);
  });

  it("without one links the paragraph's facts and scores the rest, leaving the other side's production out", () => {
    const finds = sampleFindEvidence(matter, "Castellan's quality hold notice came nineteen days after the delivery of lot 22.", null);
    expect(finds.related.map((hit) => [hit.code, hit.reason.kind, hit.reason.factCode])).toEqual([
      ["CFL-000455", "supports", "F5"],
      ["MSC-000301", "supports", "F5"],
    ]);
    expect(finds.potential.length).toBeLessThanOrEqual(6);
    expect(finds.potential.some((hit) => hit.code.startsWith("CFL-"))).toBe(false);
  });

  it.each([
    ["The Supply Agreement, signed by Meridian, sets payment terms.", ["agreement", "signed", "sets", "payment", "terms"]],
    ["1099 forms, then 4.25 and 22.", ["1099", "forms", "4.25"]],
  ])("reads the words of %j", (text, words) => {
    expect(paragraphWords(text)).toEqual(words);
  });

  it("deep search gives the facts' evidence first, at most eight, and says when there is nothing", () => {
    const found = sampleDeepSearch(matter, "the quality hold and the invoices");
    expect(found.results[0]).toMatchObject({ relation: "supports", reason: expect.stringMatching(/^F5: /) });
    expect(found.results.length).toBeLessThanOrEqual(8);
    expect(sampleDeepSearch(matter, "zzzz")).toEqual({ results: [], missing: "Not in the record." });
  });
});
