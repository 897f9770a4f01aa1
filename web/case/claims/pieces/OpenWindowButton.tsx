import { AppWindow } from "lucide-react";
import { claimsTexts } from "../texts";

/** The item view's "Open in New Window" button (shown in a tab only). */
export function OpenWindowButton({ open }: { open: () => void }) {
  return (
    <button type="button" className="icon-btn" aria-label={claimsTexts.openInNewWindow} title={claimsTexts.openInNewWindow} onClick={open}>
      <AppWindow className="i" />
    </button>
  );
}
