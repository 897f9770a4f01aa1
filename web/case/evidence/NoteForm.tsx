import { useState } from "react";
import { evidenceTexts } from "./texts";

/** A two-line note and "Add"; adds the trimmed text and clears itself when that succeeds. */
export function NoteForm({ add }: { add: (text: string) => Promise<boolean> }) {
  const [text, setText] = useState("");
  const [busy, setBusy] = useState(false);
  const trimmed = text.trim();
  const submit = async () => {
    setBusy(true);
    const added = await add(trimmed);
    setBusy(false);
    if (added) setText("");
  };
  return (
    <div className="note-form">
      <textarea className="input" rows={2} value={text} placeholder={evidenceTexts.addNote} aria-label={evidenceTexts.addNote} onChange={(e) => setText(e.target.value)} />
      <button type="button" className="btn" disabled={trimmed === "" || busy} onClick={() => void submit()}>
        {evidenceTexts.add}
      </button>
    </div>
  );
}
