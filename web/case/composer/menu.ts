import type { DocumentMeta } from "../../composer/data/mapping";
import { userStatuses } from "../../composer/model/status";
import type { MenuEntry } from "../../shell/kit/ContextMenu";
import { lockedByOther } from "./columns";
import { composerTexts } from "./texts";

const texts = composerTexts.menu;

export interface RowActions {
  canEdit: boolean;
  openTab: (meta: DocumentMeta) => void;
  duplicate: (meta: DocumentMeta) => void;
  changeStatus: (meta: DocumentMeta) => void;
  remove: (meta: DocumentMeta) => void;
}

/** The row menu, for one row only. */
export function composerMenu(rows: readonly DocumentMeta[], actions: RowActions): MenuEntry[] {
  if (rows.length !== 1) return [];
  const meta = rows[0]!;
  const entries: MenuEntry[] = [{ label: texts.openTab, onSelect: () => actions.openTab(meta) }];
  if (!actions.canEdit) return entries;
  entries.push("sep");
  if (meta.location !== "FIRM_DRIVE") entries.push({ label: texts.duplicate, onSelect: () => actions.duplicate(meta) });
  entries.push(
    { label: texts.changeStatus, onSelect: () => actions.changeStatus(meta), disabled: !userStatuses.includes(meta.status) },
    "sep",
    { label: texts.delete, onSelect: () => actions.remove(meta), disabled: lockedByOther(meta), danger: true },
  );
  return entries;
}
