import type { Editor } from "@tiptap/core";
import { useEffect, useRef } from "react";
import { useMenuAction } from "../../shell/menu";

// Undo may reach the editor three ways at once: the key press, the
// application menu's "edit.undo" and the web view's own history input event.
// The guard takes the key press first and lets one undo or redo run per 150 ms.

export const undoInterval = 150;

export type UndoRequest = "undo" | "redo";

/** A gate that lets a request through when the last one it let through is at least the interval old. */
export function undoGate(now: () => number = () => performance.now()): (request: UndoRequest, editor: Editor) => boolean {
  let last = Number.NEGATIVE_INFINITY;
  return (request, editor) => {
    const time = now();
    if (time - last < undoInterval) return false;
    last = time;
    return request === "undo" ? editor.commands.undo() : editor.commands.redo();
  };
}

type Gate = ReturnType<typeof undoGate>;

/** The request a key press makes: modifier and Z without Option; with Shift, redo. */
export function undoKey(event: Pick<KeyboardEvent, "metaKey" | "ctrlKey" | "altKey" | "shiftKey" | "key">): UndoRequest | null {
  if (!(event.metaKey || event.ctrlKey) || event.altKey || event.key.toLowerCase() !== "z") return null;
  return event.shiftKey ? "redo" : "undo";
}

/** Listens before every other handler while the editor has the focus; returns the cleanup. */
export function installUndoGuard(editor: Editor, gate: Gate, target: Window = window): () => void {
  const onKey = (event: KeyboardEvent) => {
    const request = undoKey(event);
    if (!request || !editor.isFocused) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    gate(request, editor);
  };
  const onInput = (event: InputEvent) => {
    if (!editor.isFocused || (event.inputType !== "historyUndo" && event.inputType !== "historyRedo")) return;
    event.preventDefault();
    gate(event.inputType === "historyUndo" ? "undo" : "redo", editor);
  };
  target.addEventListener("keydown", onKey, true);
  target.addEventListener("beforeinput", onInput, true);
  return () => {
    target.removeEventListener("keydown", onKey, true);
    target.removeEventListener("beforeinput", onInput, true);
  };
}

/** The editor's undo guard, with the menu's undo and redo routed through it while the editor has the focus. */
export function useUndoGuard(editor: Editor | null): void {
  const gate = useRef<Gate>(undoGate());
  useEffect(() => (editor ? installUndoGuard(editor, gate.current) : undefined), [editor]);
  useMenuAction((menuId) => {
    if (!editor?.isFocused) return;
    if (menuId === "edit.undo") gate.current("undo", editor);
    else if (menuId === "edit.redo") gate.current("redo", editor);
  });
}
