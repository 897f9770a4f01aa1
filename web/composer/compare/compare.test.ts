import { describe, expect, test } from "vitest";
import { del, doc, evidenceCite, heading, ins, numbered, para, text } from "../test-support";
import type { BlockNode, ComposerTree } from "../model/tree";
import { compareBlocks, comparisonPills, comparisonSummary, diffDocuments, diffWords } from "./compare";
import type { DiffPiece } from "./types";
import { figuresIn } from "./summary";
import { maxTokenPairs, wordTokens } from "./words";

const same = (text: string): DiffPiece => ({ kind: "same", text });
const ins_ = (text: string): DiffPiece => ({ kind: "ins", text });
const del_ = (text: string): DiffPiece => ({ kind: "del", text });

describe("diffWords", () => {
  test.each<[string, string, string, DiffPiece[]]>([
    ["equal texts", "The lot was accepted.", "The lot was accepted.", [same("The lot was accepted.")]],
    ["a word inserted", "The lot was accepted.", "The lot was not accepted.", [same("The lot was "), ins_("not "), same("accepted.")]],
    ["a word deleted", "The lot was never accepted.", "The lot was accepted.", [same("The lot was "), del_("never "), same("accepted.")]],
    ["a word replaced: the deletion first", "paid on June 3", "paid on July 3", [same("paid on "), del_("June"), ins_("July"), same(" 3")]],
    ["a figure is one token", "owed $1,200.50 now", "owed $1,300.50 now", [same("owed "), del_("$1,200.50"), ins_("$1,300.50"), same(" now")]],
    ["from nothing", "", "new text", [ins_("new text")]],
    ["to nothing", "old text", "", [del_("old text")]],
    ["both empty", "", "", []],
    ["punctuation is its own token", "Yes (a)", "Yes [a]", [same("Yes "), del_("("), ins_("["), same("a"), del_(")"), ins_("]")]],
  ])("%s", (_, a, b, expected) => {
    expect(diffWords(a, b)).toEqual(expected);
  });

  test("tokens: blanks, words with their figure characters, single other characters", () => {
    expect(wordTokens("It’s 25% of $40.00, see ¶ 4 (a)")).toEqual([
      "It’s", " ", "25%", " ", "of", " ", "$40.00,", " ", "see", " ", "¶", " ", "4", " ", "(", "a", ")",
    ]);
  });

  test("past the cap the texts are one deletion and one insertion", () => {
    const words = (count: number, word: string) => Array.from({ length: count }, () => word).join(" ");
    // 1,225 tokens each: 1,500,625 pairs, just over the cap.
    const a = words(613, "alpha");
    const b = `${words(612, "alpha")} omega`;
    expect(wordTokens(a).length * wordTokens(b).length).toBeGreaterThan(maxTokenPairs);
    expect(diffWords(a, b)).toEqual([del_(a), ins_(b)]);
    expect(diffWords(a, "")).toEqual([del_(a)]);
  });

  test("exactly at the cap the words are still matched", () => {
    const a = "w ".repeat(500);
    const b = "w ".repeat(750);
    expect(wordTokens(a).length * wordTokens(b).length).toBe(maxTokenPairs);
    expect(diffWords(a, b)).toEqual([same(a), ins_("w ".repeat(250))]);
  });
});

const block = (id: string, value: string): BlockNode => ({ type: "paragraph", attrs: { blockId: id }, content: [{ type: "text", text: value }] });
const changes = (from: ComposerTree, to: ComposerTree) =>
  diffDocuments(from, to).map((entry) => [entry.blockId, entry.change, entry.pieces.map((piece) => `${piece.kind}:${piece.text}`).join("|")]);

describe("diffDocuments", () => {
  const a = block("a", "Alpha.");
  const b = block("b", "Bravo.");
  const c = block("c", "Charlie.");
  test.each<[string, BlockNode[], BlockNode[], string[][]]>([
    ["nothing changed", [a, b], [a, b], [["a", "same", "same:Alpha."], ["b", "same", "same:Bravo."]]],
    ["a block added", [a], [a, b], [["a", "same", "same:Alpha."], ["b", "added", "ins:Bravo."]]],
    ["a block removed shows where it stood", [a, b, c], [a, c], [["a", "same", "same:Alpha."], ["b", "removed", "del:Bravo."], ["c", "same", "same:Charlie."]]],
    ["the last block removed", [a, b], [a], [["a", "same", "same:Alpha."], ["b", "removed", "del:Bravo."]]],
    ["a block changed", [a], [block("a", "Alpha, then two.")], [["a", "changed", "del:Alpha.|ins:Alpha, then two."]]],
    ["a changed sentence keeps its common words", [block("a", "The lot was accepted.")], [block("a", "The lot was rejected.")], [["a", "changed", "same:The lot was |del:accepted.|ins:rejected."]]],
    ["a block moved up shows at its new place", [a, b, c], [c, a, b], [["c", "same", "same:Charlie."], ["a", "same", "same:Alpha."], ["b", "same", "same:Bravo."]]],
    ["a moved and edited block is changed", [a, b], [block("b", "Bravo (again)"), a], [["b", "changed", "del:Bravo.|ins:Bravo (again)"], ["a", "same", "same:Alpha."]]],
    ["empty blocks are neither added nor removed", [a, block("e", " ")], [a, { type: "paragraph", attrs: { blockId: "f" }, content: [] }], [["a", "same", "same:Alpha."]]],
  ])("%s", (_, before, after, expected) => {
    expect(changes(doc(...before), doc(...after))).toEqual(expected);
  });

  test("tracked changes are read accepted", () => {
    const from = doc(block("a", "The lot was accepted."));
    const to = doc({
      type: "paragraph",
      attrs: { blockId: "a" },
      content: [text("The lot was "), text("never ", ins("u1")), text("quickly ", del("u1")), text("accepted.")],
    });
    expect(changes(from, to)).toEqual([["a", "changed", "same:The lot was |ins:never |same:accepted."]]);
  });
});

describe("compareBlocks", () => {
  test("ids, kinds, paragraph labels and the texts of generated blocks", () => {
    const tree = doc(
      { type: "caption", attrs: { blockId: "cap" } },
      heading(1, "Argument"),
      numbered("First ", evidenceCite({ page: 3 })),
      { type: "paragraph", content: [{ type: "text", text: "  no id  " }] },
      numbered("Second"),
      { type: "signatureBlock", attrs: { blockId: "sig" } },
      { type: "tableOfContents", attrs: { blockId: "toc" } },
    );
    expect(compareBlocks(tree).map(({ blockId, kind, label, text }) => [blockId.startsWith("#") ? blockId : kind, label, text])).toEqual([
      ["caption", null, "[Caption]"],
      ["heading", null, "Argument"],
      ["numbered", "¶ 1", "First  [cites EV-0012 at 3]"],
      ["#3", null, "no id"],
      ["numbered", "¶ 2", "Second"],
      ["signatureBlock", null, "[Signature block]"],
      ["tableOfContents", null, "[Table of contents]"],
    ]);
  });
});

test.each<[string, string[]]>([
  ["paid $1,200, then $ 35.50 and $7", ["$1,200", "$ 35.50", "$7"]],
  ["a rate of 1.5% or 12 %", ["1.5%", "12 %"]],
  ["12,000 units but not 12 or 2024", ["12,000"]],
  ["on June 3, 2024, June 3 2024 and 3 June  2024", ["June 3, 2024", "June 3 2024", "3 June 2024"]],
  ["on 2024-06-03 or 6/3/24 or 06/03/2024", ["2024-06-03", "6/3/24", "06/03/2024"]],
  ["not a date: Junes 3, 2024 or 13/2024", []],
])("figuresIn(%j)", (text, expected) => {
  expect([...figuresIn(text)]).toEqual(expected);
});

describe("comparisonSummary", () => {
  const withId = (blockId: string, node: BlockNode): BlockNode => ({ ...node, attrs: { ...node.attrs, blockId } }) as BlockNode;
  const from = doc(
    withId("paid", numbered("Paid $1,200 on June 3, 2024 ", evidenceCite({ page: 1 }))),
    withId("rate", para("Interest of 5 % from 2024-06-03.")),
    withId("gone", para("Withdrawn.")),
  );
  const to = doc(
    withId("paid", numbered("Paid $1,500 on June 3, 2024.")),
    withId("due", numbered("Due 7/1/24, about 12,000 units ", evidenceCite({}, { ...evidenceSnapshot(), code: "EV-0099" }))),
    withId("rate", para("Interest of 5 % from 3 July 2024.")),
  );
  const summary = comparisonSummary(from, to, diffDocuments(from, to));

  test("counts, citations, figures and numbered paragraphs", () => {
    expect(summary).toEqual({
      added: 1,
      removed: 1,
      changed: 2,
      citationsAdded: ["EV-0099"],
      citationsRemoved: ["EV-0012"],
      figuresAdded: ["$1,500", "7/1/24", "12,000", "3 July 2024"],
      figuresRemoved: ["$1,200", "2024-06-03"],
      numberedBefore: 1,
      numberedAfter: 2,
    });
  });

  test("pills", () => {
    expect(comparisonPills(summary).map((pill) => `${pill.tone} ${pill.text}`)).toEqual([
      "neutral 2 changed",
      "neutral 1 added",
      "neutral 1 removed",
      "neutral ¶ 1 → 2",
      "green + EV-0099",
      "red − EV-0012",
      "green + $1,500",
      "green + 7/1/24",
      "green + 12,000",
      "green + 3 July 2024",
      "red − $1,200",
      "red − 2024-06-03",
    ]);
  });

  test("no numbering pill when the count stays", () => {
    const tree = doc(numbered("One"));
    expect(comparisonPills(comparisonSummary(tree, tree, diffDocuments(tree, tree))).map((pill) => pill.text)).toEqual([
      "0 changed",
      "0 added",
      "0 removed",
    ]);
  });
});

function evidenceSnapshot() {
  const cite = evidenceCite();
  if (cite.type !== "evidenceCite" || !cite.attrs?.snapshot) throw new Error("a cite with a snapshot");
  return cite.attrs.snapshot;
}
