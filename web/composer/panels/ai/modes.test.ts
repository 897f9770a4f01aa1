import { describe, expect, it } from "vitest";
import type { AiSegment } from "../../../api/composer";
import { panelTexts } from "../texts";
import { type ModeKey, assistantModes, offeredModes, readableSegment, readyToSend, sendLabel, takesInput, trustPill } from "./modes";

const mode = (key: ModeKey) => assistantModes.find((each) => each.key === key)!;
const segment = (trust: AiSegment["trust"]): AiSegment => ({ text: "t", citations: [], inference: false, newParagraph: false, violations: [], trust });

describe("assistant modes", () => {
  it("offers the editing modes only to someone who may edit the text", () => {
    expect(offeredModes(true).map((each) => each.label)).toEqual([
      "Draft",
      "Rewrite",
      "More Persuasive",
      "More Concise",
      "Footnote",
      "Find Support",
      "Find Contradictions",
      "Unsupported Facts",
      "Ask",
      "Deep Search",
    ]);
    expect(offeredModes(false).map((each) => each.key)).toEqual(["supports", "contradicts", "unsupported", "ask", "search"]);
  });

  it.each([
    ["draft", "x", false, false],
    ["draft", " ab ", false, true],
    ["ask", "?", true, false],
    ["search", "ab", false, false],
    ["search", "abc", false, true],
    ["rewrite", "", false, false],
    ["rewrite", "", true, true],
    ["footnote", "anything", false, false],
    ["supports", "", false, true],
    ["unsupported", "", false, true],
  ] as const)("%s with input %j and a selection %s is ready: %s", (key, input, selected, ready) => {
    expect(readyToSend(mode(key), input, selected)).toBe(ready);
  });

  it.each([
    ["draft", "Propose", true],
    ["rewrite", "Propose", true],
    ["concise", "Propose", false],
    ["supports", "Check", false],
    ["ask", "Ask", true],
    ["search", "Search", true],
  ] as const)("%s sends with %j and takes text: %s", (key, label, input) => {
    expect([sendLabel(mode(key)), takesInput(mode(key))]).toEqual([label, input]);
  });

  it.each([
    ["Kept [[cite:1]] and [[cite:2]].", ["EV-1", null], "Kept (EV-1) and (footnote)."],
    ["Nothing to replace.", [], "Nothing to replace."],
    ["Gone [[cite:3]].", ["EV-1"], "Gone (footnote)."],
  ])("reads %j as %j", (text, codes, read) => {
    expect(readableSegment(text, codes)).toBe(read);
  });

  it.each([
    [{ status: "VERIFIED", failures: [], notes: [] }, "Checked", "green", "Each statement matched its cited source"],
    [{ status: "FAILED", failures: [{ rule: "Record", message: "Not in the record." }, { rule: "Date", message: "Wrong date." }], notes: [] }, "Failed a check", "red", "Not in the record. Wrong date."],
    [{ status: "UNVERIFIED", failures: [], notes: ["No record citation."] }, "Not fully checked", "amber", "No record citation."],
  ] as const)("trust %j shows %s", (trust, label, tone, tip) => {
    expect(trustPill(segment({ ...trust, failures: [...trust.failures], notes: [...trust.notes] }))).toEqual({ label, tone, tip });
  });

  it.each([
    [1, "1 citation dropped; kept at the end"],
    [2, "2 citations dropped; kept at the end"],
  ])("%i dropped reads %j", (n, text) => {
    expect(panelTexts.ai.dropped(n)).toBe(text);
  });
});
