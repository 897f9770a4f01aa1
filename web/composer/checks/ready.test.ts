import { describe, expect, test } from "vitest";
import { courtFormatByKey } from "../catalogue/formats";
import { authorityCite, caseData, doc, evidence, evidenceCite, footnote, heading, ins, numbered, para, text } from "../test-support";
import type { BlockNode, ComposerTree } from "../model/tree";
import type { CheckInputs } from "./findings";
import { readyToFile } from "./ready";

const format = courtFormatByKey("co-trial");
const caption: BlockNode = { type: "caption", attrs: { blockId: "cap", overrides: {} } };
const signature: BlockNode = { type: "signatureBlock", attrs: { blockId: "sig", variant: "full" } };
const ready = (tree: ComposerTree, docType = "custom", more: Partial<Omit<CheckInputs, "template" | "title" | "caseData">> = {}) =>
  readyToFile(tree, { docType, title: "Motion to compel" }, caseData, format, { evidenceNow: {}, exhibits: [], openComments: 0, ...more });
const row = (result: ReturnType<typeof ready>, key: string) => result.rows.find((each) => each.key === key);

describe("readyToFile", () => {
  test("a clean document: every row ok or none, nothing else", () => {
    const result = ready(doc(caption, para("Text."), signature));
    expect(result.rows.map(({ key, state, value }) => [key, state, value])).toEqual([
      ["citations", "none", "None"],
      ["exhibits", "none", "None"],
      ["prompts", "ok", "None"],
      ["format", "ok", "Colorado District Court"],
      ["changes", "ok", "None pending"],
      ["comments", "ok", "None open"],
    ]);
    expect(row(result, "format")?.hint).toBe(format.sourceNote);
    expect(result.other).toEqual([]);
  });

  test.each<[string, BlockNode[], string]>([
    ["a conferral heading whose next block is a prompt", [heading(2, "CERTIFICATION OF CONFERRAL"), para("[Describe the conferral.]")], "Incomplete"],
    ["a conferral heading at the end", [heading(2, "Certification of conferral")], "Incomplete"],
    ["a conferral written out", [heading(2, "CERTIFICATION OF CONFERRAL"), para("Counsel conferred by phone.")], "Present"],
    ["a conferral heading whose prompt was cleared", [heading(2, "CERTIFICATION OF CONFERRAL"), para("  ")], "Incomplete"],
    ["a conferral heading straight before the next heading", [heading(2, "CERTIFICATION OF CONFERRAL"), heading(2, "INTRODUCTION"), para("Body.")], "Incomplete"],
    ["no conferral heading", [para("Body.")], "Missing"],
  ])("motions: %s", (_, blocks, value) => {
    const conferral = row(ready(doc(...blocks), "motion"), "conferral");
    expect(conferral).toMatchObject({ label: "Conferral certificate", state: value === "Present" ? "ok" : "warn", value });
  });

  test("other documents have no conferral row; the service row appears when needed or present", () => {
    expect(row(ready(doc(para("x")), "settlement"), "conferral")).toBeUndefined();
    expect(row(ready(doc(para("x")), "settlement"), "service")).toBeUndefined();
    expect(row(ready(doc(para("x")), "answer"), "service")).toMatchObject({ state: "warn", value: "Missing" });
    expect(row(ready(doc(heading(2, "CERTIFICATE OF SERVICE")), "settlement"), "service")).toMatchObject({ state: "ok", value: "Present" });
  });

  test("tracked changes and comments", () => {
    const result = ready(doc(para(text("new", ins("u1")))), "custom", { openComments: 3 });
    expect(row(result, "changes")).toMatchObject({ state: "warn", value: "1 tracked change pending" });
    expect(row(result, "comments")).toMatchObject({ state: "warn", value: "3 open" });
  });

  test("placeholders: count, first block and six in the tip", () => {
    const first = para("[one] [two] [three] [four]");
    const result = ready(doc(first, para("[five] [six] [seven]")));
    expect(row(result, "prompts")).toMatchObject({
      state: "warn",
      value: "7 left",
      blockId: first.attrs?.blockId,
      hint: "[one] · [two] · [three] · [four] · [five] · [six]",
    });
    expect(result.other.map((finding) => finding.key)).toEqual([]);
  });

  test("citations: findings and typed citations warn, links alone are ok", () => {
    const linked = ready(doc(para(evidenceCite({ id: "c1" }), authorityCite({ id: "a1" }))));
    expect(row(linked, "citations")).toMatchObject({ state: "ok", value: "2 from the record and library" });

    const drifted = para(evidenceCite({ id: "c1", evidenceId: "ev-1" }));
    const typed = para("As held in 123 F.3d 456 (10th Cir. 2001).");
    const warned = ready(doc(drifted, typed), "custom", { evidenceNow: { "ev-1": { state: "deleted" } } });
    expect(row(warned, "citations")).toMatchObject({
      state: "warn",
      value: "1 needs looking at · 1 typed, unverified",
      blockId: drifted.attrs?.blockId,
      hint: "Citation to EV-0012 needs looking at",
    });
    expect(row(ready(doc(typed)), "citations")).toMatchObject({ value: "1 typed, unverified", blockId: typed.attrs?.blockId });
  });

  test("exhibits: findings first, then evidence cited but not attached, each once", () => {
    const cites = para(evidenceCite({ id: "c1", evidenceId: "ev-1" }), evidenceCite({ id: "c2", evidenceId: "ev-1" }), evidenceCite({ id: "c3", evidenceId: "ev-2" }, null));
    const exhibits = [{ evidenceId: "ev-9", label: "1", snapshot: { ...evidence, privilege: "ATTORNEY_CLIENT" } }];
    const result = ready(doc(cites), "custom", { exhibits });
    expect(row(result, "exhibits")).toMatchObject({
      state: "warn",
      value: "Exhibit 1 is marked attorney client · 2 more",
      blockId: cites.attrs?.blockId,
      hint: "Exhibit 1 is marked attorney client · EV-0012 cited, not attached · A document cited, not attached",
    });
    const attached = ready(doc(para(evidenceCite({ id: "c1", evidenceId: "ev-1" }))), "custom", {
      exhibits: [{ evidenceId: "ev-1", label: "A", snapshot: evidence }],
    });
    expect(row(attached, "exhibits")).toMatchObject({ state: "ok", value: "1 attached" });
  });

  test("the court format row warns on caption and signature gaps but not on overrides", () => {
    const overridden: BlockNode = { type: "caption", attrs: { blockId: "cap", overrides: { court: "Other court" } } };
    const calm = ready(doc(overridden, signature));
    expect(row(calm, "format")).toMatchObject({ state: "ok", value: "Colorado District Court", blockId: "cap" });
    const noSignature = ready(doc(caption, para("x")));
    expect(row(noSignature, "format")).toMatchObject({ state: "warn", value: "No signature block" });
  });

  test("findings no row shows are listed apart, in sorted order", () => {
    const tree = doc(numbered(""), para(footnote({ text: "" })), para(text("Maybe so.", { type: "aiOrigin", attrs: { kind: "inference" } })));
    expect(ready(tree).other.map((finding) => finding.key)).toEqual(["footnotes", "ai-inference", "empty-paragraphs"]);
  });
});
