import { describe, expect, test } from "vitest";
import { doc, footnote, heading, numbered, para } from "../test-support";
import { containsPrompt, documentOutline, findPrompts, isWholePrompt, listFootnotes } from "./outline";
import type { BlockNode } from "./tree";

describe("documentOutline", () => {
  test("numbers numbered paragraphs across headings and skips empty headings as sections", () => {
    const tree = doc(
      numbered("One"),
      heading(2, "FACTS"),
      numbered("Two"),
      para(" plain "),
      heading(2, ""),
      numbered("Three"),
      { type: "pageBreak", attrs: { blockId: null } },
    );
    const outline = documentOutline(tree);
    expect(outline.map((entry) => [entry.kind, entry.number, entry.section])).toEqual([
      ["numbered", "1", null],
      ["heading", null, "FACTS"],
      ["numbered", "2", "FACTS"],
      ["paragraph", null, "FACTS"],
      ["heading", null, ""],
      ["numbered", "3", "FACTS"],
      ["pageBreak", null, "FACTS"],
    ]);
    expect(outline[3]?.text).toBe("plain");
    expect(outline[1]?.level).toBe(2);
    expect(outline[6]).toMatchObject({ blockId: "", ordinal: 6, level: null });
  });

  test("counts only top-level numbered paragraphs", () => {
    const quote: BlockNode = { type: "blockquote", content: [numbered("inside")] };
    expect(documentOutline(doc(quote, numbered("after"))).map((entry) => entry.number)).toEqual([null, "1"]);
  });
});

test("listFootnotes numbers footnotes in document order", () => {
  const tree = doc(para("a", footnote({ text: "one" })), para(footnote({ text: "two", evidenceId: "ev-1" })));
  expect(listFootnotes(tree).map(({ text, number, evidenceId }) => ({ text, number, evidenceId }))).toEqual([
    { text: "one", number: 1, evidenceId: null },
    { text: "two", number: 2, evidenceId: "ev-1" },
  ]);
});

describe("findPrompts", () => {
  test.each<[string, string, string[]]>([
    ["two characters are not a prompt", "[ab]", []],
    ["three characters are", "[abc]", ["[abc]"]],
    ["a prompt of 160 characters", `[${"x".repeat(160)}]`, [`[${"x".repeat(160)}]`]],
    ["161 characters are too many", `[${"x".repeat(161)}]`, []],
    ["several in one paragraph", "Filed on [date] by [Party].", ["[date]", "[Party]"]],
    ["the usual argument prompt", "[Argument.]", ["[Argument.]"]],
  ])("%s", (_, value, expected) => {
    expect(findPrompts(doc(para(value))).map((prompt) => prompt.text)).toEqual(expected);
  });

  test("a bracket pair across a line break is no prompt", () => {
    const block: BlockNode = { type: "paragraph", content: [{ type: "text", text: "[abc" }, { type: "hardBreak" }, { type: "text", text: "def]" }] };
    expect(findPrompts(doc(block))).toEqual([]);
  });

  test("names the block of each prompt", () => {
    const first = para("[first prompt]");
    const tree = doc(first, para("none"));
    expect(findPrompts(tree)).toEqual([{ blockId: first.attrs?.blockId, text: "[first prompt]" }]);
  });

  test("whole and contained prompts", () => {
    expect(isWholePrompt("[Argument.]")).toBe(true);
    expect(isWholePrompt("[Argument.] more")).toBe(false);
    expect(containsPrompt("text [with prompt] inside")).toBe(true);
    expect(containsPrompt("no [ab] prompt")).toBe(false);
  });
});
