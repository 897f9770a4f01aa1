import { ExternalLink } from "lucide-react";
import { useEffect, useRef } from "react";
import { createPortal } from "react-dom";
import { isTextEntry } from "../typing";
import { itemViewOf } from "./registry";
import { quickLookTexts as t } from "./texts";
import type { ItemTarget, ViewContext } from "./viewContext";
import { ViewBoundary } from "./ViewBoundary";

/** Escape closes the quick look, and so does Space outside a text field; both before any view sees the key. */
export function closesQuickLook(event: Pick<KeyboardEvent, "key">, focused: Element | null): boolean {
  return event.key === "Escape" || (event.key === " " && !isTextEntry(focused));
}

export function QuickLook({ target, ctx, close }: { target: ItemTarget; ctx: ViewContext; close: () => void }) {
  const closeRef = useRef(close);
  closeRef.current = close;
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (!closesQuickLook(event, document.activeElement)) return;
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
    <div className="ql-scrim" onMouseDown={(e) => e.target === e.currentTarget && close()}>
      <div className="ql" role="dialog" aria-modal aria-label={target.title}>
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
