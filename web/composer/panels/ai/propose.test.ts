// @vitest-environment jsdom
import { TextSelection } from "@tiptap/pm/state";
import { describe, expect, it } from "vitest";
import type { AiReply, AiSegment } from "../../../api/composer";
import { listChanges } from "../../editor/changes";
import { testEditor } from "../../editor/editor-test-support";
import { doc, evidence, evidenceCite, footnote, heading, numbered, para } from "../../test-support";
import { droppedCitations, isBlocked, isFlagged, usableSegments } from "./modes";
import { proposalTransaction } from "./propose";
import { aiSuggestions } from "./suggestions";
import { askContext, targetHolds } from "./target";

const user = { id: "u1", name: "Uma" };

function segment(text: string, fields: Partial<AiSegment> = {}): AiSegment {
  return {
    text,
    citations: [],
    inference: false,
    newParagraph: false,
    violations: [],
    trust: { status: "VERIFIED", failures: [], notes: [] },
    ...fields,
  };
}

function reply(command: AiReply["command"], segments: AiSegment[], evidenceMap: AiReply["evidence"] = {}): AiReply {
  return { actionId: "act-1", command, proposes: true, segments, missing: null, notes: null, evidence: evidenceMap };
}

function select(test: ReturnType<typeof testEditor>, from: number, to: number) {
  const { view } = test.editor;
  view.dispatch(view.state.tr.setSelection(TextSelection.create(view.state.doc, from, to)));
}

function propose(test: ReturnType<typeof testEditor>, answer: AiReply) {
  const asked = askContext(test.editor.state);
  test.editor.view.dispatch(proposalTransaction(test.editor.state, answer, answer.segments, asked.target, user, "2026-02-01T10:00:00Z"));
  return asked;
}

/** The marks of each inline node of the block, as "text:mark,mark". */
function marksOf(test: ReturnType<typeof testEditor>, block: number): string[] {
  const out: string[] = [];
  test.editor.state.doc.child(block).forEach((node) => {
    out.push(`${node.isText ? node.text : `<${node.type.name}>`}:${node.marks.map((mark) => mark.type.name).join(",")}`);
  });
  return out;
}

describe("assistant proposals in the document", () => {
  it("a draft goes after the cursor's paragraph as the assistant's tracked insertion; accepting makes it plain text", () => {
    const test = testEditor(doc(heading(1, "Facts"), numbered("The lot arrived."), para("Next.")));
    test.tracking.on = true;
    select(test, test.start(1) + 2, test.start(1) + 2);
    const cited = { kind: "EVIDENCE", id: "ev-12", label: "EV-0012", page: 3 };
    propose(test, reply("draft", [segment("It was accepted.", { citations: [cited], newParagraph: true }), segment("Nobody objected.", { inference: true })], { "ev-12": evidence }));

    expect(test.marked()).toBe("Facts|The lot arrived.|+It was accepted. <evidenceCite> Nobody objected.+|Next.");
    const drafted = test.editor.state.doc.child(2);
    expect(drafted.attrs.numbered).toBe(true);
    expect(drafted.attrs.blockId).toMatch(/^b[0-9a-z]{14}$/);
    const changes = listChanges(test.editor.state.doc);
    expect(changes.map((change) => [change.kind, change.author, change.origin])).toEqual([["insertion", "Uma", "AI"]]);
    expect(marksOf(test, 2)).toEqual([
      "It was accepted.:aiOrigin,insertion",
      " :insertion",
      "<evidenceCite>:insertion",
      " Nobody objected.:aiOrigin,insertion",
    ]);
    let kinds = "";
    drafted.forEach((node) => {
      const mark = node.marks.find((each) => each.type.name === "aiOrigin");
      if (mark) kinds += `${mark.attrs.kind};`;
      if (node.type.name === "evidenceCite") expect(node.attrs).toMatchObject({ evidenceId: "ev-12", page: 3, origin: "AI", snapshot: evidence });
    });
    expect(kinds).toBe("draft;inference;");

    const [suggestion] = aiSuggestions(test.editor.state.doc, changes);
    expect(suggestion).toMatchObject({ text: "It was accepted. [citation] Nobody objected.", actionId: "act-1", blockId: drafted.attrs.blockId });
    test.editor.commands.acceptChanges(suggestion!.changes);
    expect(test.marked()).toBe("Facts|The lot arrived.|It was accepted. <evidenceCite> Nobody objected.|Next.");
    expect(listChanges(test.editor.state.doc)).toEqual([]);
  });

  it("a rewrite deletes the selection and puts cite 1 back where marked and the dropped cite 2 at the end", () => {
    const test = testEditor(doc(para("Lot 22 was accepted ", evidenceCite({ id: "c1", evidenceId: "ev-1" }), " and held ", evidenceCite({ id: "c2", evidenceId: "ev-2" }), ".")));
    select(test, 1, test.editor.state.doc.child(0).nodeSize - 1);
    const asked = askContext(test.editor.state);
    expect(asked.selection).toBe("Lot 22 was accepted [[cite:1]] and held [[cite:2]].");
    const answer = reply("rewrite", [segment("The record shows lot 22 was accepted [[cite:1]].")]);
    expect(droppedCitations(answer, asked.target.atoms.length)).toBe(1);
    test.editor.view.dispatch(proposalTransaction(test.editor.state, answer, answer.segments, asked.target, user));

    expect(test.marked()).toBe("~Lot 22 was accepted <evidenceCite> and held <evidenceCite>.~+The record shows lot 22 was accepted <evidenceCite>. <evidenceCite>+");
    const cites: string[] = [];
    test.editor.state.doc.descendants((node) => {
      if (node.type.name === "evidenceCite") cites.push(`${node.attrs.evidenceId}:${node.attrs.id === "c1" || node.attrs.id === "c2" ? "old" : "new"}`);
    });
    expect(cites).toEqual(["ev-1:old", "ev-2:old", "ev-1:new", "ev-2:new"]);

    const changes = listChanges(test.editor.state.doc);
    expect(changes.every((change) => change.origin === "AI")).toBe(true);
    test.editor.commands.acceptChanges(changes);
    expect(test.marked()).toBe("The record shows lot 22 was accepted <evidenceCite>. <evidenceCite>");
  });

  it("a footnote goes at the end of the selection with the record it cites", () => {
    const test = testEditor(doc(para("The lot was accepted. More.")));
    select(test, 1, 22);
    const answer = reply("footnote", [segment("See the receiving log.", { citations: [{ kind: "EVIDENCE", id: "ev-12", label: "EV-0012", page: 2 }] })], { "ev-12": evidence });
    propose(test, answer);
    expect(test.marked()).toBe("The lot was accepted.+<footnote>+ More.");
    let note: Record<string, unknown> = {};
    test.editor.state.doc.descendants((node) => {
      if (node.type.name === "footnote") note = node.attrs;
    });
    expect(note).toMatchObject({ text: "See the receiving log (ABC000121).", origin: "AI" });
  });

  it("refuses a replacement once the selected text has changed, never a draft", () => {
    const test = testEditor(doc(para("Castellan accepted the lot.")));
    select(test, 1, 10);
    const asked = askContext(test.editor.state);
    expect(targetHolds(test.editor.state.doc, asked.target)).toBe(true);
    test.editor.view.dispatch(test.editor.state.tr.insertText("X", 3));
    expect(targetHolds(test.editor.state.doc, asked.target)).toBe(false);
    const shorter = testEditor(doc(para("Hi")));
    expect(targetHolds(shorter.editor.state.doc, asked.target)).toBe(false);
  });

  it("reads the section, the paragraph with its cites written out, and the selection's footnotes as markers", () => {
    const test = testEditor(doc(heading(1, "Argument"), numbered("It was held ", evidenceCite({ evidenceId: "ev-1" }), " then ", footnote({ text: "n" }), ".")));
    select(test, test.start(1), test.editor.state.doc.content.size - 1);
    const asked = askContext(test.editor.state);
    expect(asked).toMatchObject({
      section: "Argument",
      paragraph: "It was held  [cites EV-0012] then  [footnote: n].",
      selection: "It was held [[cite:1]] then [[cite:2]].",
      target: { numbered: true, after: test.editor.state.doc.content.size },
    });
  });
});

describe("which segments may enter", () => {
  const failed = segment("x", { trust: { status: "FAILED", failures: [{ rule: "Record", message: "Not in the record." }], notes: [] } });
  const noAuthorities = segment("y", { violations: [{ rule: "No legal authorities", message: "Cites a case." }] });
  const family = segment("z", { violations: [{ rule: "FAM-12", message: "Family rule." }] });
  const doubted = segment("w", { trust: { status: "VERIFIED", failures: [], notes: [], second: { support: "CONTRADICTED" } } });
  const clean = segment("v");

  it.each([
    ["a clean segment", clean, false, false],
    ["a failed check", failed, false, true],
    ["a cited authority", noAuthorities, true, false],
    ["a family rule", family, true, false],
    ["a contradicted second opinion", doubted, false, true],
  ])("%s is blocked %s, flagged %s", (_name, each, blocked, flagged) => {
    expect([isBlocked(each), isFlagged(each)]).toEqual([blocked, flagged]);
  });

  it.each([
    ["", ["v"]],
    ["too short", ["v"]],
    ["a real reason", ["x", "w", "v"]],
  ])("with the reason %j the segments used are %j", (reason, texts) => {
    expect(usableSegments([failed, noAuthorities, doubted, clean], reason).map((each) => each.text)).toEqual(texts);
  });
});
