import type { WorkStatus } from "../../../api/enums";
import type { MenuEntry } from "../../../shell/kit/ContextMenu";
import type { GapRow } from "../model";
import { gapTexts } from "../texts";

// The gaps' context menu: status changes for those they fit, editing one
// gap, asking the assistant about one, and copying the titles.

export interface GapMenuActions {
  canEdit: boolean;
  canAsk: boolean;
  setStatus: (gaps: GapRow[], status: WorkStatus) => void;
  edit: (gap: GapRow) => void;
  remove: (gap: GapRow) => void;
  ask: (gap: GapRow) => void;
  copy: (text: string) => void;
}

const isOpen = (g: GapRow) => g.status === "OPEN" || g.status === "IN_PROGRESS";

export function gapMenu(picked: readonly GapRow[], a: GapMenuActions): MenuEntry[] {
  const entries: MenuEntry[] = [];
  if (a.canEdit) {
    const open = picked.filter(isOpen);
    const fresh = picked.filter((g) => g.status === "OPEN");
    const closed = picked.filter((g) => !isOpen(g));
    if (open.length > 0) entries.push({ label: gapTexts.markResolved(open.length), onSelect: () => a.setStatus(open, "RESOLVED") });
    if (fresh.length > 0) entries.push({ label: gapTexts.markInProgress, onSelect: () => a.setStatus(fresh, "IN_PROGRESS") });
    if (open.length > 0) entries.push({ label: gapTexts.closeWithoutFixing, onSelect: () => a.setStatus(open, "WONT_FIX") });
    if (closed.length > 0) entries.push({ label: gapTexts.reopen(closed.length), onSelect: () => a.setStatus(closed, "OPEN") });
    const one = picked.length === 1 ? picked[0]! : null;
    if (one) {
      entries.push({ label: gapTexts.editMenu, onSelect: () => a.edit(one) });
      entries.push({ label: gapTexts.removeMenu, onSelect: () => a.remove(one) });
    }
    entries.push("sep");
  }
  if (a.canAsk && picked.length === 1) {
    const one = picked[0]!;
    entries.push({ label: gapTexts.askAi, onSelect: () => a.ask(one) });
  }
  entries.push({ label: gapTexts.copy(picked.length), onSelect: () => a.copy(picked.map((g) => g.title).join("\n")) });
  return entries;
}
