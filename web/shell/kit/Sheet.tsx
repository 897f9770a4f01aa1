import { X } from "lucide-react";
import { useEffect, useRef, type FormEvent, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { scrimPress, useModalFocus } from "./focusTrap";
import { tabStops } from "./tabStops";

// A modal form over a scrim: Escape or a press on the scrim cancels, Enter
// in a one-line field or the submit button submits. It opens with the focus
// on its first field, or on Cancel when it has none (a confirmation), keeps
// the keyboard inside while open, and gives the focus back when it closes.

export interface SheetProps {
  title: string;
  children: ReactNode;
  cancel: () => void;
  submit: () => void;
  submitLabel?: string;
  busy?: boolean;
  danger?: boolean;
  width?: number;
  canSubmit?: boolean;
}

export function Sheet({ title, children, cancel, submit, submitLabel = "Save", busy = false, danger = false, width = 520, canSubmit = true }: SheetProps) {
  const form = useRef<HTMLFormElement>(null);
  const cancelButton = useRef<HTMLButtonElement>(null);
  const cancelRef = useRef(cancel);
  cancelRef.current = cancel;
  useModalFocus(form, (box) => tabStops(box).find((el) => el.matches("input, textarea, select")) ?? cancelButton.current ?? undefined);

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== "Escape") return;
      event.preventDefault();
      event.stopImmediatePropagation();
      cancelRef.current();
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, []);

  const onSubmit = (event: FormEvent) => {
    event.preventDefault();
    if (!busy && canSubmit) submit();
  };

  return createPortal(
    <div className="sheet-scrim" onMouseDown={scrimPress(cancel)}>
      <form ref={form} className="sheet" role="dialog" aria-modal aria-label={title} tabIndex={-1} style={{ width }} onSubmit={onSubmit}>
        <div className="sheet-title">
          <span className="grow">{title}</span>
          <button type="button" className="icon-btn" aria-label="Close" title="Close" onClick={cancel}>
            <X className="i" />
          </button>
        </div>
        <div className="sheet-body">{children}</div>
        <div className="sheet-foot">
          <button ref={cancelButton} type="button" className="btn secondary" onClick={cancel}>
            Cancel
          </button>
          <button type="submit" className={danger ? "btn danger" : "btn"} disabled={busy || !canSubmit}>
            {busy ? "Saving…" : submitLabel}
          </button>
        </div>
      </form>
    </div>,
    document.body,
  );
}

interface ConfirmProps {
  title: string;
  children: ReactNode;
  confirmLabel: string;
  cancel: () => void;
  confirm: () => void;
  danger?: boolean;
  busy?: boolean;
}

/** A narrow sheet whose submit button confirms. */
export function ConfirmSheet({ title, children, confirmLabel, cancel, confirm, danger = true, busy }: ConfirmProps) {
  return (
    <Sheet title={title} cancel={cancel} submit={confirm} submitLabel={confirmLabel} danger={danger} busy={busy} width={440}>
      {children}
    </Sheet>
  );
}
