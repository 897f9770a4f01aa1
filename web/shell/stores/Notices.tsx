import { X } from "lucide-react";
import { dismissToast, toasts } from "./toasts";
import { useStore } from "./store";

/** The toast viewport that every window renders once. */
export function Notices() {
  const list = useStore(toasts);
  return (
    <div className="notices" role="status" aria-live="polite">
      {list.map((t) => (
        <div key={t.id} className={t.tone === "error" ? "notice error" : "notice"}>
          <span className="text">{t.text}</span>
          {t.action && (
            <button
              type="button"
              className="btn secondary"
              onClick={() => {
                dismissToast(t.id);
                t.action!.run();
              }}
            >
              {t.action.label}
            </button>
          )}
          <button type="button" className="icon-btn" aria-label="Dismiss" title="Dismiss" onClick={() => dismissToast(t.id)}>
            <X className="i" />
          </button>
        </div>
      ))}
    </div>
  );
}
