import { describe, expect, test } from "vitest";
import {
  authorityCite,
  caseData,
  caseSnapshot,
  doc,
  evidence,
  evidenceCite,
  footnote,
  heading,
  ins,
  numbered,
  para,
  text,
} from "../test-support";
import type { BlockNode, ComposerTree } from "../model/tree";
import { argumentParagraphs } from "./argument";
import { type CheckInputs, type FilingExhibit, checksBeforeFiling } from "./findings";

const inputs = (more: Partial<CheckInputs> = {}): CheckInputs => ({
  template: "custom",
  title: "Motion to compel",
  caseData,
  evidenceNow: {},
  exhibits: [],
  openComments: 0,
  ...more,
});
const keys = (tree: ComposerTree, more: Partial<CheckInputs> = {}) => checksBeforeFiling(tree, inputs(more)).map((f) => f.key);
const finding = (tree: ComposerTree, key: string, more: Partial<CheckInputs> = {}) =>
  checksBeforeFiling(tree, inputs(more)).find((f) => f.key === key);

const caption = (overrides: Record<string, string> = {}): BlockNode => ({ type: "caption", attrs: { blockId: "cap", overrides } });
const signature = (variant: "full" | "short" = "full", signerId: string | null = null): BlockNode => ({
  type: "signatureBlock",
  attrs: { blockId: `sig-${variant}`, signerId, overrides: {}, variant, dated: variant === "full" },
});
const words = (count: number) => Array.from({ length: count }, (_, i) => `word${i}`).join(" ");
const inference = text("The witness likely knew.", { type: "aiOrigin", attrs: { actionId: "a1", kind: "inference" } });
const exhibit = (label: string, changes: Partial<FilingExhibit["snapshot"] & object>): FilingExhibit => ({
  evidenceId: `ev-${label}`,
  label,
  snapshot: { ...evidence, ...changes },
});

describe("checksBeforeFiling", () => {
  test.each<[string, ComposerTree, Partial<CheckInputs>, string[]]>([
    ["a clean settlement raises nothing", doc(para("Agreed.")), { template: "settlement" }, []],
    ["no caption: neither caption nor signature", doc(para("Text")), {}, []],
    ["a caption with only the certificate's short signature", doc(caption(), para("x"), signature("short")), {}, ["signature"]],
    ["a caption and a full signature", doc(caption(), para("x"), signature()), {}, []],
    ["a declaration is signed by the declarant, not counsel", doc(caption(), para("I declare.")), { template: "declaration" }, []],
    ["a proposed order by the judge", doc(caption(), para("ORDERED.")), { template: "proposed-order" }, []],
    ["an answer without a certificate of service", doc(caption(), signature()), { template: "answer" }, ["certificate"]],
    [
      "an answer with one",
      doc(caption(), signature(), heading(2, "Certificate of Service"), signature("short")),
      { template: "answer" },
      [],
    ],
    ["a settlement never needs one", doc(para("x")), { template: "settlement" }, []],
    ["an overridden caption line", doc(caption({ caseNumber: "26CV9" }), signature()), {}, ["caption-overridden"]],
    ["an overridden title is not a caption gap", doc(caption({ title: "Other" }), signature()), {}, []],
    ["open comments", doc(para("x")), { openComments: 2 }, ["open-comments"]],
    ["an empty numbered paragraph", doc(numbered("One"), numbered("  ")), {}, ["empty-paragraphs"]],
    ["AI-drafted inference", doc(para(inference), para("mine")), {}, ["ai-inference"]],
    ["a tracked change", doc(para(text("new", ins("u1")))), {}, ["tracked-changes"]],
  ])("%s", (_, tree, more, expected) => {
    expect(keys(tree, more)).toEqual(expected);
  });

  test("sorts high, then medium, then low, keeping the order of the checks", () => {
    const tree = doc(
      caption({ caseNumber: "" }),
      numbered(""),
      para("[Argument.]"),
      para(text("added", ins("u1"))),
      para(footnote({ text: "" })),
    );
    expect(checksBeforeFiling(tree, inputs({ openComments: 1, template: "motion" })).map((f) => [f.severity, f.key])).toEqual([
      ["high", "tracked-changes"],
      ["high", "caption"],
      ["high", "signature"],
      ["medium", "open-comments"],
      ["medium", "certificate"],
      ["medium", "prompts"],
      ["medium", "footnotes"],
      ["low", "caption-overridden"],
      ["low", "empty-paragraphs"],
    ]);
  });

  test("caption and signature gaps name what is missing", () => {
    const sparse = { ...caseData, court: null, caseNumber: " ", attorneys: [{ id: "x", name: "Solo", email: null, barNumber: null, phone: null }] };
    const tree = doc(caption(), signature());
    expect(finding(tree, "caption", { caseData: sparse })).toMatchObject({
      severity: "high",
      title: "Caption is missing the court, case number",
      blockId: "cap",
    });
    expect(finding(tree, "signature-details", { caseData: sparse })).toMatchObject({
      severity: "medium",
      title: "Signature block is missing the bar number",
      blockId: "sig-full",
    });
    const nobody = { ...caseData, attorneys: [], representing: null, firm: { name: null, address: null, phone: null } };
    expect(finding(tree, "signature-details", { caseData: nobody })?.title).toBe(
      "Signature block is missing the signing attorney, bar number, firm, address, who the attorneys act for",
    );
  });

  test("counts and plurals in titles", () => {
    expect(finding(doc(para(text("a", ins("u1")))), "tracked-changes")?.title).toBe("1 tracked change not yet accepted or rejected");
    expect(finding(doc(para(text("a", ins("u1"))), para(text("b", ins("u1")))), "tracked-changes")?.title).toBe(
      "2 tracked changes not yet accepted or rejected",
    );
    expect(finding(doc(para("x")), "open-comments", { openComments: 1 })?.title).toBe("1 comment thread still open");
    expect(finding(doc(para(inference), para(inference)), "ai-inference")?.title).toBe("2 paragraphs have AI-drafted inference");
    expect(finding(doc(para(inference)), "ai-inference")?.title).toBe("1 paragraph has AI-drafted inference");
    expect(finding(doc(numbered(""), numbered("")), "empty-paragraphs")?.title).toBe("2 empty numbered paragraphs");
  });

  test("prompts: three in the detail and an ellipsis past three", () => {
    const seven = doc(para("[one] [two] [three] [four] [five] [six] [seven]"));
    expect(finding(seven, "prompts")).toMatchObject({
      title: "7 drafting prompts still in the text",
      detail: "[one] · [two] · [three] …",
    });
    expect(finding(doc(para("[only one]")), "prompts")).toMatchObject({ title: "1 drafting prompt still in the text", detail: "[only one]" });
  });

  test("empty footnotes by number; evidence footnotes are never empty", () => {
    const tree = doc(
      para(footnote({ text: "one" }), footnote({ text: " " }), footnote({ text: "three" })),
      para(footnote({ text: "", evidenceId: "ev-1" }), footnote({ text: "" })),
    );
    expect(finding(tree, "footnotes")?.title).toBe("Footnote 2, 5 are empty");
    expect(finding(doc(para(footnote({ text: "" }))), "footnotes")?.title).toBe("Footnote 1 is empty");
  });

  test("exhibits marked privileged or confidential", () => {
    const exhibits = [exhibit("1", { privilege: "ATTORNEY_CLIENT" }), exhibit("2", { confidentiality: "AEO" }), exhibit("3", { confidentiality: "HIGHLY_CONFIDENTIAL" })];
    const findings = checksBeforeFiling(doc(para("x")), inputs({ exhibits }));
    expect(findings.map((f) => [f.key, f.severity, f.title])).toEqual([
      ["exhibit-privilege-1", "high", "Exhibit 1 is marked attorney client"],
      ["exhibit-confidential-2", "medium", "Exhibit 2 is designated Attorneys' Eyes Only"],
      ["exhibit-confidential-3", "medium", "Exhibit 3 is designated Highly Confidential"],
    ]);
    expect(findings[0]?.detail).toBe("EV-0012 would be filed with this document. Confirm the privilege call before it is.");
  });

  test("citations whose evidence changed", () => {
    const block = para("See ", evidenceCite({ id: "c1", evidenceId: "ev-1" }), evidenceCite({ id: "c2", evidenceId: "ev-2" }));
    const evidenceNow = { "ev-1": { state: "deleted" as const }, "ev-2": { state: "present" as const, ...evidence, code: "EV-99" } };
    const findings = checksBeforeFiling(doc(block), inputs({ evidenceNow }));
    expect(findings.map((f) => [f.key, f.severity, f.title, f.detail, f.blockId])).toEqual([
      ["drift-c1", "high", "Citation to EV-0012 needs looking at", "The cited document is no longer in the vault.", block.attrs?.blockId],
      ["drift-c2", "medium", "Citation to EV-0012 needs looking at", "Its code is now EV-99.", block.attrs?.blockId],
    ]);
  });

  test("incomplete authority citations and quotations without a pin", () => {
    const slip = { ...caseSnapshot, citations: [], docketNumber: null };
    const block = para(
      authorityCite({ id: "a1" }, slip),
      authorityCite({ id: "a2", quote: "a quoted line" }),
      authorityCite({ id: "a3", quote: "quoted", pin: "460" }),
    );
    const findings = checksBeforeFiling(doc(block), inputs());
    expect(findings.map((f) => [f.key, f.title])).toEqual([
      ["authority-a1", "Citation to Smith v. Jones is incomplete"],
      ["authority-pin-a2", "Quotation from Smith v. Jones has no pin cite"],
    ]);
    expect(findings[0]?.detail).toBe(
      "Missing from the record: reporter, docket number. Supply it, or check it against the reporter, before filing.",
    );
  });

  test("uncited argument paragraphs are low findings quoting their start", () => {
    const long = para(words(30));
    const tree = doc(heading(2, "ARGUMENT"), long);
    expect(finding(tree, `argument-uncited-${long.attrs?.blockId}`)).toMatchObject({
      severity: "low",
      title: "Argument paragraph cites no authority",
      detail: `“${words(30).slice(0, 90)}…” — a legal point without a case, statute or rule behind it. Leave it if it is argument from the facts.`,
    });
  });
});

describe("argumentParagraphs", () => {
  test("names long uncited paragraphs inside the argument only", () => {
    const before = para(words(30));
    const short = para(words(24));
    const named = para(words(25));
    const footnoted = para(words(30), footnote({ evidenceId: "ev-1" }));
    const cited = para(words(30), authorityCite());
    const underSub = para(words(26));
    const after = para(words(30));
    const tree = doc(
      before,
      heading(2, " Argument "),
      short,
      named,
      footnoted,
      cited,
      para(`[${words(20)}]`),
      heading(3, "A. The first point"),
      underSub,
      heading(2, "CONCLUSION"),
      after,
    );
    expect(argumentParagraphs(tree).map((entry) => entry.blockId)).toEqual([named.attrs?.blockId, underSub.attrs?.blockId]);
  });

  test("a higher-ranked heading closes the argument and another argument heading reopens it", () => {
    const inside = para(words(25));
    const tree = doc(heading(2, "ARGUMENT"), heading(1, "PART TWO"), para(words(25)), heading(3, "argument"), inside);
    expect(argumentParagraphs(tree).map((entry) => entry.blockId)).toEqual([inside.attrs?.blockId]);
  });
});
