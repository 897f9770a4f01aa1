import { X } from "lucide-react";
import { panelTexts } from "./texts";

/** A panel's search field with its "Clear" button. */
export function SearchField({ value, change, label }: { value: string; change: (value: string) => void; label: string }) {
  return (
    <label className="field composer-search">
      <input value={value} placeholder={label} aria-label={label} spellCheck={false} onChange={(event) => change(event.target.value)} />
      {value && (
        <button type="button" className="icon-btn" aria-label={panelTexts.clear} title={panelTexts.clear} onClick={() => change("")}>
          <X className="i" />
        </button>
      )}
    </label>
  );
}
