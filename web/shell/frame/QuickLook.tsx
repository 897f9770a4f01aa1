import { ExternalLink } from "lucide-react";
import { useEffect, useRef } from "react";
import { createPortal } from "react-dom";
import { isControl } from "../keys";
import { scrimPress, useModalFocus } from "../kit/focusTrap";
import { isTextEntry } from "../typing";
import { itemViewOf } from "./registry";
import { quickLookTexts as t } from "./texts";
import type { ItemTarget, ViewContext } from "./viewContext";
import { ViewBoundary } from "./ViewBoundary";

/**
 * Escape closes the quick look, and so does Space, unless a text field has the focus or a control of
 * the quick look itself (its buttons, the view's), which Space presses; both before any view sees the key.
 */
export function closesQuickLook(event: Pick<KeyboardEvent, "key">, focused: Element | null, look: Element | null): boolean {
  if (event.key === "Escape") return true;
  return event.key === " " && !isTextEntry(focused) && !(look?.contains(focused) && isControl(focused));
}

export function QuickLook({ target, ctx, close }: { target: ItemTarget; ctx: ViewContext; close: () => void }) {
  const closeRef = useRef(close);
  closeRef.current = close;
  const look = useRef<HTMLDivElement>(null);
  // The dialog itself takes the focus: its content is to be read, and Space on it closes it again.
  useModalFocus(look);
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (!closesQuickLook(event, document.activeElement, look.current)) return;
      event.preventDefault();
      event.stopImmediatePropagation();
      closeRef.current();
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, []);

  const Item = itemViewOf(target.kind);
  const then = (action: () => void) => () => {
    close();
    action();
  };
  return createPortal(
    <div className="ql-scrim" onMouseDown={scrimPress(close)}>
      <div ref={look} className="ql" role="dialog" aria-modal aria-label={target.title} tabIndex={-1}>
        <div className="ql-bar">
          <span className="grow ellipsis">{target.title}</span>
          <button type="button" className="btn secondary" onClick={then(() => ctx.openItem(target.kind, target.id, target.title))}>
            {t.open}
          </button>
          <button type="button" className="icon-btn" aria-label={t.openWindow} title={t.openWindow} onClick={then(() => ctx.openWindow(target.kind, target.id, target.title))}>
            <ExternalLink className="i" />
          </button>
          <button type="button" className="btn secondary" onClick={close}>
            {t.close}
          </button>
        </div>
        <div className="ql-body">
          <ViewBoundary>{Item ? <Item ctx={ctx} id={target.id} mode="compact" /> : <div className="empty grow-body">{t.noPreview}</div>}</ViewBoundary>
        </div>
      </div>
    </div>,
    document.body,
  );
}
