// @vitest-environment jsdom
import { TextSelection } from "@tiptap/pm/state";
import { describe, expect, it, vi } from "vitest";
import { doc, text } from "../test-support";
import { listChanges } from "./changes";
import { createComposerEditor } from "./editor";
import { testEditor } from "./editor-test-support";

const block = (blockId: string, ...content: ReturnType<typeof text>[]) => ({ type: "paragraph" as const, attrs: { blockId }, content });

describe("comment highlights", () => {
  it("highlights a quote found over text nodes, and pins a thread whose quote is gone", () => {
    const test = testEditor(doc(block("p1", text("The goods were "), text("accepted", { type: "bold" }), text(" on delivery.")), block("p2", text("Other"))));
    test.editor.commands.setCommentThreads([
      { id: "t1", blockId: "p1", quote: "were accepted on", focused: true },
      { id: "t2", blockId: "p2", quote: "no longer here", focused: false },
    ]);
    const dom = test.editor.view.dom;
    const highlighted = [...dom.querySelectorAll('.composer-comment-hl[data-comment="t1"]')];
    expect(highlighted.map((element) => element.textContent).join("")).toBe("were accepted on");
    expect(highlighted.every((element) => element.classList.contains("is-focused"))).toBe(true);
    const pin = dom.querySelector('.composer-comment-pin[data-comment="t2"]');
    expect(pin?.getAttribute("title")).toBe("Comment on this paragraph");
  });

  it("a press on a highlighted stretch opens its thread", () => {
    const onOpen = vi.fn();
    const editor = createComposerEditor({ content: doc(block("p1", text("Quoted words"))), editable: true, element: document.createElement("div"), onOpen });
    editor.commands.setCommentThreads([{ id: "t9", blockId: "p1", quote: "words", focused: false }]);
    // The editor's own press handling asks where the pointer is, which jsdom cannot tell.
    document.elementFromPoint = () => null;
    editor.view.dom.querySelector("[data-comment]")!.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }));
    expect(onOpen).toHaveBeenCalledWith("t9");
    editor.destroy();
  });
});

describe("assistant text under tracking", () => {
  it("a paste of assistant text is an insertion of origin AI", () => {
    const test = testEditor(doc(block("p1", text("Start"))));
    test.tracking.on = true;
    const { state, dispatch } = test.editor.view;
    const drafted = state.schema.text(" drafted", [state.schema.marks.aiOrigin!.create({ kind: "draft" })]);
    dispatch(state.tr.setSelection(TextSelection.create(state.doc, 6)).replaceSelectionWith(drafted, false));
    expect(listChanges(test.editor.state.doc)).toMatchObject([{ kind: "insertion", origin: "AI", text: " drafted" }]);
  });
});
