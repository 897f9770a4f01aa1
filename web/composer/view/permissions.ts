import type { DocumentStatus } from "../../api/composer";
import type { ItemMode, ViewContext } from "../../shell/frame/viewContext";
import { formatDateTime } from "../../shell/kit/format";
import type { LockState, SaveState, SessionState } from "./session";
import { viewTexts } from "./texts";

// What the user may do in an open document, and the status bar's lock and
// save texts.

export interface DocumentRights {
  canEdit: boolean;
  canExport: boolean;
}

export function documentRights(
  ctx: Pick<ViewContext, "can" | "readOnly">,
  mode: ItemMode,
  document: { status: DocumentStatus; restricted: boolean },
  sampleMode: boolean,
): DocumentRights {
  const full = mode !== "compact";
  return {
    canEdit: full && ctx.can("composer.edit") && !ctx.readOnly && document.status !== "FILED" && !document.restricted,
    canExport: full && (ctx.can("composer.export") || sampleMode),
  };
}

/** The editor takes input only with the lock held and no conflict waiting for a reload. */
export const isEditable = (canEdit: boolean, state: Pick<SessionState, "lock" | "saveState">): boolean =>
  canEdit && state.lock.mine && state.saveState !== "conflict";

export function lockText(canEdit: boolean, status: DocumentStatus, lock: LockState): string {
  if (!canEdit) return status === "FILED" ? viewTexts.lock.filed : viewTexts.lock.readOnly;
  if (lock.failed && !lock.mine) return viewTexts.lock.failed;
  if (!lock.known) return viewTexts.opening;
  return lock.mine ? viewTexts.lock.mine : viewTexts.lock.other(lock.holder);
}

export function saveText(saveState: SaveState, savedAt: string): string {
  switch (saveState) {
    case "saving":
      return viewTexts.save.saving;
    case "dirty":
      return viewTexts.save.dirty;
    case "conflict":
      return viewTexts.save.conflict;
    case "error":
      return viewTexts.save.error;
    default:
      return viewTexts.save.saved(formatDateTime(savedAt));
  }
}
