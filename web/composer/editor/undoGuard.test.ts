// @vitest-environment jsdom
import type { Editor } from "@tiptap/core";
import { closeHistory } from "@tiptap/pm/history";
import { describe, expect, it, vi } from "vitest";
import { doc, para } from "../test-support";
import { testEditor } from "./editor-test-support";
import { installUndoGuard, undoGate, undoKey } from "./undoGuard";

describe("undo guard", () => {
  it.each([
    [{ ctrlKey: true, key: "z" }, "undo"],
    [{ metaKey: true, key: "Z", shiftKey: true }, "redo"],
    [{ ctrlKey: true, altKey: true, key: "z" }, null],
    [{ key: "z" }, null],
  ])("%o asks for %s", (event, request) => {
    expect(undoKey({ metaKey: false, ctrlKey: false, altKey: false, shiftKey: false, ...event })).toBe(request);
  });

  it.each([
    [100, 1],
    [150, 2],
  ])("two key presses %i ms apart undo %i steps", (gap, steps) => {
    const test = testEditor(doc(para("")));
    const { editor } = test;
    // Each letter is its own undo step.
    for (const letter of ["a", "b", "c"]) {
      editor.view.dispatch(closeHistory(editor.state.tr.insertText(letter, editor.state.selection.from)));
    }
    let clock = 1_000;
    const gate = undoGate(() => clock);
    vi.spyOn(editor, "isFocused", "get").mockReturnValue(true);
    const cleanup = installUndoGuard(editor, gate);
    const before = test.marked();
    window.dispatchEvent(new KeyboardEvent("keydown", { key: "z", ctrlKey: true }));
    clock += gap;
    window.dispatchEvent(new KeyboardEvent("keydown", { key: "z", ctrlKey: true }));
    cleanup();
    expect(before.length - test.marked().length).toBe(steps);
  });

  it("a menu undo arriving with the key press is dropped", () => {
    const undo = vi.fn(() => true);
    const editor = { commands: { undo, redo: undo } } as unknown as Editor;
    const gate = undoGate(() => 5_000);
    gate("undo", editor);
    gate("redo", editor);
    expect(undo).toHaveBeenCalledTimes(1);
  });
});
