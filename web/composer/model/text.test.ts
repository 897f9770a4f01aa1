import { describe, expect, test } from "vitest";
import { authorityCite, del, doc, evidenceCite, footnote, para, text } from "../test-support";
import { countWords, plainText, textForReading } from "./text";
import type { BlockNode } from "./tree";

const list: BlockNode = {
  type: "bulletList",
  content: [
    { type: "listItem", content: [para("first")] },
    { type: "listItem", content: [para("second")] },
  ],
};
const table: BlockNode = {
  type: "table",
  content: [
    { type: "tableRow", content: [{ type: "tableHeader", content: [para("A")] }, { type: "tableCell", content: [para("B")] }] },
    { type: "tableRow", content: [{ type: "tableCell", content: [para("C")] }, { type: "tableCell", content: [para("D")] }] },
  ],
};

describe("plainText", () => {
  test.each<[string, BlockNode, string]>([
    ["footnotes give nothing", para("See", footnote({ text: "hidden" }), " here"), "See here"],
    ["hard breaks give a line break", { type: "paragraph", content: [text("a"), { type: "hardBreak" }, text("b")] }, "a\nb"],
    ["list items on their own lines", list, "first\nsecond"],
    ["rows and their cells on lines", table, "A\nB\nC\nD"],
    ["quotes put their children on lines", { type: "blockquote", content: [para("x"), para("y")] }, "x\ny"],
    ["citations hold no text", para("At ", evidenceCite(), authorityCite()), "At "],
  ])("%s", (_, node, expected) => {
    expect(plainText(node)).toBe(expected);
  });
});

describe("countWords", () => {
  test("atoms hold no words", () => {
    const tree = doc({ type: "caption", attrs: { blockId: "c", overrides: {} } }, { type: "signatureBlock", attrs: { blockId: "s" } });
    expect(countWords(tree)).toBe(0);
  });

  test("counts the pieces of each text node, so a word split by formatting counts twice", () => {
    const bold = { type: "bold" } as const;
    expect(countWords(doc(para("  Two  words\there "), para(text("half", bold), "way")))).toBe(5);
  });
});

describe("textForReading", () => {
  test.each<[string, BlockNode, string]>([
    ["deleted text is left out", para("keep", text(" gone", del("u1"))), "keep"],
    ["an evidence cite names its code and page", para("As", evidenceCite({ page: 4 })), "As [cites EV-0012 at 4]"],
    ["an evidence cite without a snapshot", para(evidenceCite({}, null)), " [cites a document]"],
    ["an evidence footnote", para(footnote({ evidenceId: "ev-1", text: "" })), " [footnote: ]"],
    ["a text footnote", para(footnote({ text: "Note." })), " [footnote: Note.]"],
    ["an authority cite with a pin", para(authorityCite({ pin: "460" })), " [authority: Smith v. Jones at 460]"],
    ["an authority cite without a snapshot", para(authorityCite({}, null)), " [authority: a case]"],
    ["a quote's paragraphs on lines", { type: "blockquote", content: [para("x"), para("y")] }, "x\ny"],
  ])("%s", (_, node, expected) => {
    expect(textForReading(node)).toBe(expected);
  });
});
