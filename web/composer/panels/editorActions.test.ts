// @vitest-environment jsdom
import { TextSelection } from "@tiptap/pm/state";
import { describe, expect, it } from "vitest";
import { testEditor } from "../editor/editor-test-support";
import { caseSnapshot, doc, evidence, para } from "../test-support";
import { insertAuthority, insertEvidence } from "./editorActions";

function atEnd(content: string) {
  const test = testEditor(doc(para(content)));
  const end = test.editor.state.doc.child(0).nodeSize - 1;
  test.editor.view.dispatch(test.editor.state.tr.setSelection(TextSelection.create(test.editor.state.doc, end)));
  return test;
}

const atoms = (test: ReturnType<typeof testEditor>) => {
  const found: Record<string, unknown>[] = [];
  test.editor.state.doc.descendants((node) => {
    if (node.isAtom && node.isInline && !node.isText) found.push({ type: node.type.name, ...node.attrs });
  });
  return found;
};

describe("inserting citations at the cursor", () => {
  it.each([
    ["cite", null, "The lot was held. <evidenceCite>", { type: "evidenceCite" }],
    ["footnote", null, "The lot was held.<footnote>", { type: "footnote", text: "ABC000120–ABC000140 (Supply agreement)." }],
    ["footnote", "B", "The lot was held.<footnote>", { type: "footnote", text: "Ex. B (Supply agreement)." }],
  ] as const)("as a %s with exhibit label %s", (how, label, marked, extra) => {
    const test = atEnd("The lot was held.");
    insertEvidence(test.editor, { id: "ev-12", snapshot: evidence }, how, label);
    expect(test.marked()).toBe(marked);
    const [atom] = atoms(test);
    expect(atom).toMatchObject({ evidenceId: "ev-12", page: null, pinCite: null, quote: null, snapshot: evidence, origin: "HUMAN", ...extra });
    expect(atom!.id).toMatch(/^b[0-9a-z]{14}$/);
  });

  it.each([
    [null, "Held <authorityCite>"],
    ["  substantially impairs  ", "Held “substantially impairs” <authorityCite>"],
  ])("an authority with the quote %j", (quote, marked) => {
    const test = atEnd("Held");
    insertAuthority(test.editor, { id: "auth-1", snapshot: caseSnapshot }, { opinionId: "op-1", paragraph: 2, pin: "117", quote });
    expect(test.marked()).toBe(marked);
    expect(atoms(test)[0]).toMatchObject({
      authorityId: "auth-1",
      opinionId: "op-1",
      paragraph: 2,
      pin: "117",
      quote: quote?.trim() ?? null,
      parenthetical: null,
      signal: null,
      name: null,
      form: "auto",
      origin: "HUMAN",
      snapshot: caseSnapshot,
    });
  });
});
