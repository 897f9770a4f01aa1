import { describe, expect, test } from "vitest";
import { del, doc, evidenceCite, heading, ins, para, text } from "../test-support";
import { countTrackedChanges, resolveAllChanges } from "./changes";
import { plainText } from "./text";
import type { BlockNode, ComposerTree } from "./tree";

const texts = (tree: ComposerTree) => tree.content.map(plainText);
const hasChangeMarks = (tree: ComposerTree) => JSON.stringify(tree).match(/"(insertion|deletion)"/) !== null;

describe("resolveAllChanges", () => {
  const mixed = () =>
    doc(
      para("Keep ", text("added", ins("u1")), text("removed", del("u2")), "."),
      para(text("only inserted", ins("u1"))),
      para(text("only deleted", del("u1"))),
      heading(2, "HEADING"),
      para(),
    );

  test.each<["accept" | "reject", string[]]>([
    ["accept", ["Keep added.", "only inserted", "HEADING", ""]],
    ["reject", ["Keep removed.", "only deleted", "HEADING", ""]],
  ])("%s keeps one side, drops the marks and removes emptied paragraphs", (resolution, expected) => {
    const resolved = resolveAllChanges(mixed(), resolution);
    expect(texts(resolved)).toEqual(expected);
    expect(hasChangeMarks(resolved)).toBe(false);
  });

  test("keeps other marks, attributes and untouched empty paragraphs", () => {
    const block = para(text("bold insert", { type: "bold" }, ins("u1")));
    const resolved = resolveAllChanges(doc(block, para()), "accept");
    expect(resolved.content[0]).toEqual({ ...block, content: [{ type: "text", text: "bold insert", marks: [{ type: "bold" }] }] });
    expect(resolved.content).toHaveLength(2);
  });

  test("removes inline atoms and hard breaks with the change", () => {
    const block: BlockNode = {
      type: "paragraph",
      content: [text("See"), evidenceCite({}, undefined, [ins("u1")]), { type: "hardBreak", marks: [ins("u1")] }],
    };
    expect(resolveAllChanges(doc(block), "reject").content[0]).toMatchObject({ content: [{ type: "text", text: "See" }] });
  });

  test("a list item emptied by rejecting goes with its list; a table cell keeps a paragraph", () => {
    const list: BlockNode = { type: "bulletList", content: [{ type: "listItem", content: [para(text("new", ins("u1")))] }] };
    const table: BlockNode = {
      type: "table",
      content: [{ type: "tableRow", content: [{ type: "tableCell", content: [para(text("new", ins("u1")))] }] }],
    };
    const resolved = resolveAllChanges(doc(para("stays"), list, table), "reject");
    expect(resolved.content.map((block) => block.type)).toEqual(["paragraph", "table"]);
    expect(resolved.content[1]).toMatchObject({ content: [{ content: [{ content: [{ type: "paragraph" }] }] }] });
  });

  test("a document emptied entirely keeps one empty paragraph", () => {
    expect(resolveAllChanges(doc(para(text("x", ins("u1")))), "reject").content).toEqual([{ type: "paragraph" }]);
  });
});

describe("countTrackedChanges", () => {
  test.each<[string, ComposerTree, number]>([
    ["nothing tracked", doc(para("plain")), 0],
    ["adjacent insertions by one author are one change", doc(para(text("a", ins("u1")), text("b", { type: "bold" }, ins("u1")))), 1],
    ["adjacent insertions by two authors are two", doc(para(text("a", ins("u1")), text("b", ins("u2")))), 2],
    ["a deletion beside an insertion by the same author", doc(para(text("a", del("u1")), text("b", ins("u1")))), 2],
    ["plain text between two runs splits them", doc(para(text("a", ins("u1")), "mid", text("b", ins("u1")))), 2],
    ["a change carried on by a citation", doc(para(text("a", ins("u1")), evidenceCite({}, undefined, [ins("u1")]))), 1],
    ["a change across two paragraphs counts twice", doc(para(text("a", ins("u1"))), para(text("b", ins("u1")))), 2],
  ])("%s", (_, tree, expected) => {
    expect(countTrackedChanges(tree)).toBe(expected);
  });
});
