// @vitest-environment jsdom
import { TextSelection } from "@tiptap/pm/state";
import { describe, expect, it } from "vitest";
import { composerTreeSchema } from "../../api/composer-content";
import { del, doc, evidenceCite, ins, para, text } from "../test-support";
import { listChanges } from "./changes";
import { testEditor } from "./editor-test-support";
import { changeTitle, trackHue } from "./trackMarks";

function tracked(...blocks: Parameters<typeof doc>) {
  const test = testEditor(doc(...blocks));
  test.tracking.on = true;
  return test;
}

/** Types the text at the position as a person would: one transaction per call. */
function type(test: ReturnType<typeof testEditor>, at: number, value: string) {
  const { state, dispatch } = test.editor.view;
  dispatch(state.tr.setSelection(TextSelection.create(state.doc, at)).insertText(value));
}

/** Deletes the range the way Backspace does: the cursor stood at its end. */
function backspace(test: ReturnType<typeof testEditor>, from: number, to: number) {
  const { view } = test.editor;
  view.dispatch(view.state.tr.setSelection(TextSelection.create(view.state.doc, to)));
  view.dispatch(view.state.tr.delete(from, to));
}

describe("tracked changes", () => {
  it("typing gives one insertion run by the user, and deleting one's own insertion removes it for real", () => {
    const test = tracked(para("Hello"));
    const end = test.start() + 5;
    for (const [index, letter] of ["a", "b", "c"].entries()) type(test, end + index, letter);
    expect(test.marked()).toBe("Hello+abc+");
    const runs = listChanges(test.editor.state.doc);
    expect(runs).toHaveLength(1);
    expect(runs[0]).toMatchObject({ kind: "insertion", authorId: "u1", author: "Uma", text: "abc", origin: "HUMAN" });

    backspace(test, end + 1, end + 2);
    expect(test.marked()).toBe("Hello+ac+");
  });

  it("deleting another author's text keeps it struck through, and backspace keeps moving left", () => {
    const test = tracked(para("Keep ", text("their", ins("u2")), " words"));
    const wordEnd = test.start() + 10;
    backspace(test, wordEnd - 1, wordEnd);
    expect(test.editor.state.selection.from).toBe(wordEnd - 1);
    backspace(test, wordEnd - 2, wordEnd - 1);
    expect(test.editor.state.selection.from).toBe(wordEnd - 2);
    expect(test.marked()).toBe("Keep +the+~ir~ words");
    const deletion = listChanges(test.editor.state.doc).find((run) => run.kind === "deletion");
    expect(deletion).toMatchObject({ authorId: "u1", text: "ir" });
  });

  it("typing over a selection gives a deletion run followed by an insertion run at the same place", () => {
    const test = tracked(para("The old wording"));
    const from = test.start() + 4;
    const { view } = test.editor;
    view.dispatch(view.state.tr.setSelection(TextSelection.create(view.state.doc, from, from + 3)).insertText("new"));
    expect(test.marked()).toBe("The ~old~+new+ wording");
    expect(listChanges(view.state.doc).map((run) => `${run.kind}:${run.text}`)).toEqual(["deletion:old", "insertion:new"]);
  });

  it("an already deleted stretch stays as it was, and a change across blocks keeps both blocks", () => {
    const test = tracked(para("First ", text("gone", del("u2"))), para("Second"));
    const { view } = test.editor;
    const from = test.start() + 3;
    const to = test.start(1) + 3;
    view.dispatch(view.state.tr.delete(from, to));
    expect(test.marked()).toBe("Fir~st gone~|~Sec~ond");
    const authors = listChanges(view.state.doc).map((run) => `${run.authorId}:${run.text}`);
    expect(authors).toEqual(["u1:st ", "u2:gone", "u1:Sec"]);
  });

  it("leaves attribute changes of atoms, undo and redo, and skipped transactions alone", () => {
    const test = tracked(para("See ", evidenceCite({ id: "c-1", page: 3 })));
    const { editor } = test;
    const citePos = test.start() + 4;
    editor.view.dispatch(editor.state.tr.setNodeMarkup(citePos, undefined, { ...editor.state.doc.nodeAt(citePos)!.attrs, page: 7 }));
    expect(editor.state.doc.nodeAt(citePos)!.attrs.page).toBe(7);
    expect(listChanges(editor.state.doc)).toEqual([]);

    type(test, test.start() + 4, "x");
    expect(test.marked()).toBe("See +x+<evidenceCite>");
    editor.commands.undo();
    expect(test.marked()).toBe("See <evidenceCite>");
    editor.commands.redo();
    expect(test.marked()).toBe("See +x+<evidenceCite>");

    editor.view.dispatch(editor.state.tr.insertText("!", test.start()).setMeta("trackChanges$skip", true));
    expect(test.marked()).toBe("!See +x+<evidenceCite>");
  });

  it("does nothing when tracking is off or the user's id is empty", () => {
    for (const setup of [{ on: false, id: "u1" }, { on: true, id: "" }]) {
      const test = testEditor(doc(para("Plain")), { id: setup.id, name: "Uma" });
      test.tracking.on = setup.on;
      type(test, test.start(), "x");
      expect(test.marked()).toBe("xPlain");
    }
  });
});

describe("accepting and rejecting", () => {
  const suggested = () => tracked(para("A ", text("new", ins("u2")), text("old", del("u2")), " end"), para(text("whole", ins("u2"))));

  it.each([
    { accept: true, all: true, expected: "A new end|whole" },
    { accept: false, all: true, expected: "A old end" },
    { accept: true, all: false, expected: "A new~old~ end|+whole+" },
    { accept: false, all: false, expected: "A ~old~ end|+whole+" },
  ])("accept $accept, all runs $all", ({ accept, all, expected }) => {
    const test = suggested();
    const runs = listChanges(test.editor.state.doc);
    const chosen = all ? runs : runs.slice(0, 1);
    if (accept) test.editor.commands.acceptChanges(chosen);
    else test.editor.commands.rejectChanges(chosen);
    expect(test.marked()).toBe(expected);
    expect(listChanges(test.editor.state.doc)).toHaveLength(runs.length - chosen.length);
  });

  it("rejecting an insertion that is a whole paragraph removes the paragraph, unless it is the only block", () => {
    const two = tracked(para("Stays"), para(text("Typed", ins("u2"))));
    two.editor.commands.rejectChanges(listChanges(two.editor.state.doc));
    expect(two.tree().content).toHaveLength(1);
    const one = tracked(para(text("Typed", ins("u2"))));
    one.editor.commands.rejectChanges(listChanges(one.editor.state.doc));
    expect(one.tree().content).toHaveLength(1);
    expect(one.marked()).toBe("");
  });

  it("exports a tree that the content schema accepts", () => {
    const test = suggested();
    type(test, test.start(), "Z");
    expect(() => composerTreeSchema.parse(test.tree())).not.toThrow();
  });
});

describe("change colours and titles", () => {
  it.each([
    ["", 0],
    ["a", 97],
    ["u1", (117 * 31 + 49) % 360],
    ["a-very-long-user-id-0123456789", null],
  ])("hue of %j", (id, expected) => {
    const hue = trackHue(id);
    expect(hue).toBeGreaterThanOrEqual(0);
    expect(hue).toBeLessThan(360);
    if (expected !== null) expect(hue).toBe(expected);
  });

  it.each([
    ["insertion", "Ada", "HUMAN", "Inserted by Ada"],
    ["deletion", null, "HUMAN", "Deleted by someone"],
    ["insertion", "Ada", "AI", "Inserted by Ada (drafted by Brivan QOR)"],
  ] as const)("%s by %s (%s)", (kind, author, origin, title) => {
    expect(changeTitle(kind, author, origin)).toBe(title);
  });
});
