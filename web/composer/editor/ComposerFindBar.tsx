import type { Editor } from "@tiptap/core";
import { useEditorState } from "@tiptap/react";
import { X } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { findState } from "./findReplace";
import { editorTexts } from "./texts";

const texts = editorTexts.find;

/** "{current} of {count}", or "None" when the term finds nothing. */
export function findPosition(term: string, current: number, count: number): string {
  if (term !== "" && count === 0) return texts.none;
  return texts.position(current + 1, count);
}

export function ComposerFindBar({ editor, editable, onClose }: { editor: Editor; editable: boolean; onClose: () => void }) {
  const find = useEditorState({ editor, selector: ({ editor: current }) => findState(current.state) });
  const [replacement, setReplacement] = useState("");
  const field = useRef<HTMLInputElement>(null);
  useEffect(() => {
    field.current?.focus();
    field.current?.select();
  }, []);
  const count = find.matches.length;
  const close = () => {
    editor.commands.setSearch("");
    onClose();
    editor.commands.focus();
  };
  const next = (backwards: boolean) => editor.commands.findNext(backwards);
  const replace = () => {
    if (editor.commands.replaceCurrent(replacement)) next(false);
  };
  return (
    <div
      className="composer-findbar"
      role="search"
      onKeyDown={(event) => {
        if (event.key === "Escape") {
          event.preventDefault();
          close();
        }
      }}
    >
      <label className="field">
        <input
          ref={field}
          aria-label={texts.label}
          placeholder={texts.label}
          value={find.term}
          spellCheck={false}
          onChange={(event) => editor.commands.setSearch(event.target.value)}
          onKeyDown={(event) => {
            if (event.key !== "Enter") return;
            event.preventDefault();
            next(event.shiftKey);
          }}
        />
      </label>
      <span className="composer-find-count" aria-live="polite">
        {findPosition(find.term, find.current, count)}
      </span>
      <button type="button" className="btn secondary" disabled={count === 0} onClick={() => next(true)}>
        {texts.previous}
      </button>
      <button type="button" className="btn secondary" disabled={count === 0} onClick={() => next(false)}>
        {texts.next}
      </button>
      {editable && (
        <>
          <label className="field">
            <input
              aria-label={texts.replaceWith}
              placeholder={texts.replaceWith}
              value={replacement}
              spellCheck={false}
              onChange={(event) => setReplacement(event.target.value)}
              onKeyDown={(event) => {
                if (event.key !== "Enter") return;
                event.preventDefault();
                replace();
              }}
            />
          </label>
          <button type="button" className="btn secondary" disabled={find.current < 0} onClick={replace}>
            {texts.replace}
          </button>
          <button type="button" className="btn secondary" disabled={count === 0} onClick={() => editor.commands.replaceAll(replacement)}>
            {texts.replaceAll}
          </button>
        </>
      )}
      <button type="button" className="icon-btn" aria-label={texts.close} title={texts.close} onClick={close}>
        <X className="i" aria-hidden />
      </button>
    </div>
  );
}
