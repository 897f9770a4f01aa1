import { Check, CircleAlert, RotateCw, Upload } from "lucide-react";
import { useEffect, useRef, useState, type KeyboardEvent } from "react";
import { useFocusReturn } from "../kit/focusReturn";
import { useStore } from "../stores/store";
import { uploadQueue, type UploadItem } from "./items";
import { clearFinishedUploads, retryUpload } from "./queue";
import { uploadRowText, uploadSummary } from "./summary";

/** The status-bar button of the upload queue, with its popover; nothing while the queue is empty. */
export function UploadStatus() {
  const items = useStore(uploadQueue);
  const [open, setOpen] = useState(false);
  const box = useRef<HTMLDivElement>(null);
  const summary = uploadSummary(items);

  useEffect(() => {
    if (!open) return;
    const onPress = (event: MouseEvent) => {
      if (!box.current?.contains(event.target as Node)) setOpen(false);
    };
    window.addEventListener("mousedown", onPress, true);
    return () => window.removeEventListener("mousedown", onPress, true);
  }, [open]);

  if (!summary) return null;
  return (
    <div ref={box} style={{ position: "relative" }}>
      <button type="button" className="status-btn" aria-expanded={open} onClick={() => setOpen(!open)}>
        {summary.alert ? <CircleAlert className="i alert" aria-hidden /> : <Upload className="i" aria-hidden />}
        {summary.label}
        {summary.percent !== null && (
          <span className="prog" aria-hidden>
            <span style={{ width: `${summary.percent}%` }} />
          </span>
        )}
      </button>
      {open && <UploadList items={items} close={() => setOpen(false)} />}
    </div>
  );
}

/**
 * The queue's popover: it takes the focus as it opens, so that a screen reader reads it, and Escape
 * closes it; closing gives the focus back to the button.
 */
function UploadList({ items, close }: { items: readonly UploadItem[]; close: () => void }) {
  const box = useRef<HTMLDivElement>(null);
  useFocusReturn(box);
  useEffect(() => box.current?.focus({ preventScroll: true }), []);
  const onKey = (event: KeyboardEvent) => {
    if (event.key !== "Escape") return;
    event.preventDefault();
    event.stopPropagation();
    close();
  };
  return (
    <div ref={box} className="popover up" role="dialog" aria-label="Uploads" tabIndex={-1} onKeyDown={onKey}>
      <div className="ph">
        Uploads
        <button type="button" className="btn secondary" onClick={clearFinishedUploads}>
          Clear finished
        </button>
      </div>
      {items.map((item) => (
        <div key={item.id} className="up-row">
          <div className="what">
            <div className="name" title={item.file}>
              {item.name}
            </div>
            <div className={item.state === "failed" ? "state failed" : "state"}>
              {item.state === "done" && <Check className="i ok" aria-label="Added" />}
              {uploadRowText(item)}
            </div>
          </div>
          {item.state === "failed" && (
            <button type="button" className="icon-btn" aria-label="Retry" title="Retry" onClick={() => retryUpload(item.id)}>
              <RotateCw className="i" />
            </button>
          )}
        </div>
      ))}
    </div>
  );
}
