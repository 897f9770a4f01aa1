import type { Privilege } from "../../api/enums";
import { backend } from "../../shell/backend";
import { isDesktop } from "../../shell/desktop";
import { drivePath, driveReveal } from "../../shell/drive";
import { modKey } from "../../shell/environment";
import type { ViewContext } from "../../shell/frame/viewContext";
import type { MenuEntry } from "../../shell/kit/ContextMenu";
import { isPleadingFileType, requestReadIn } from "../../shell/stores/readIn";
import { errorText, toast } from "../../shell/stores/toasts";
import { queueUploadLater } from "../../shell/uploads/queue";
import type { EvidenceActions } from "./actions";
import { askAbout, type EvidencePermissions } from "./permissions";
import type { EvidenceItem } from "./records";
import { evidenceTexts } from "./texts";

// The evidence list's own context-menu items, as a table: each shown only
// when its condition holds for the selected rows.

export interface MenuEnv {
  ctx: ViewContext;
  can: EvidencePermissions;
  actions: EvidenceActions;
  edit: (row: EvidenceItem) => void;
}

interface Entry {
  label: (rows: readonly EvidenceItem[]) => string;
  shown: (rows: readonly EvidenceItem[], env: MenuEnv) => boolean;
  disabled?: (rows: readonly EvidenceItem[]) => boolean;
  shortcut?: string;
  run: (rows: readonly EvidenceItem[], env: MenuEnv) => unknown;
}

const one = (rows: readonly EvidenceItem[]) => rows.length === 1;
const onDrive = (rows: readonly EvidenceItem[]) => one(rows) && rows[0]!.location === "FIRM_DRIVE" && isDesktop;

const mark = (label: string, value: Privilege): Entry => ({
  label: () => label,
  shown: (_rows, env) => env.can.privilege,
  run: (rows, env) => env.actions.setPrivilege(rows, value),
});

async function uploadLater(row: EvidenceItem, matterId: string): Promise<void> {
  let found: string | null = null;
  try {
    found = row.path ? await drivePath(matterId, row.path) : null;
  } catch {
    // a file the folder no longer holds counts as not found
  }
  if (found === null && backend().kind !== "sample") {
    toast(evidenceTexts.unreachable, { tone: "error" });
    return;
  }
  queueUploadLater(matterId, row.id, row.code, found ?? row.path ?? row.code);
}

const entries: readonly (Entry | "sep")[] = [
  {
    label: () => "Edit Details…",
    shown: (_rows, env) => env.can.edit,
    disabled: (rows) => !one(rows),
    run: (rows, env) => env.edit(rows[0]!),
  },
  mark("Mark Attorney–Client", "ATTORNEY_CLIENT"),
  mark("Mark Work Product", "ATTORNEY_WORK_PRODUCT"),
  mark("Mark Not Privileged", "NON_PRIVILEGED"),
  {
    label: () => "Flag for Attention",
    shown: (rows, env) => env.can.flag && one(rows),
    run: (rows, env) => env.actions.flag(rows[0]!, true),
  },
  {
    label: () => "Show on Firm Drive",
    shown: onDrive,
    disabled: (rows) => !rows[0]!.path,
    run: (rows, env) =>
      driveReveal(env.ctx.matterId, rows[0]!.path!).catch((error: unknown) => toast(errorText(error, "Couldn’t show the file."), { tone: "error" })),
  },
  {
    label: () => "Upload to Brivan QOR",
    shown: (rows, env) => onDrive(rows) && env.can.upload,
    disabled: (rows) => !rows[0]!.path,
    run: (rows, env) => uploadLater(rows[0]!, env.ctx.matterId),
  },
  {
    label: () => "Read In as a Pleading…",
    shown: (rows, env) => env.can.readIn && one(rows) && rows[0]!.location !== "FIRM_DRIVE" && isPleadingFileType(rows[0]!.mimeType),
    run: (rows) => requestReadIn(rows[0]!.id, `${rows[0]!.code} · ${rows[0]!.title}`),
  },
  {
    label: () => "Ask AI About This",
    shortcut: `${modKey}J`,
    shown: (rows, env) => env.can.askAi && one(rows),
    run: (rows, env) => env.ctx.askAi(...askAbout(rows[0]!)),
  },
  "sep",
  {
    label: (rows) => (rows.length === 1 ? "Copy Code" : `Copy ${rows.length} Codes`),
    shown: () => true,
    run: (rows) => navigator.clipboard.writeText(rows.map((r) => r.code).join("\n")).catch(() => {}),
  },
];

/** The items for the selected rows; a separator with nothing above it is left out (the grid puts its own above). */
export function evidenceMenu(rows: readonly EvidenceItem[], env: MenuEnv): MenuEntry[] {
  const items = entries.flatMap((entry): MenuEntry[] => {
    if (entry === "sep") return ["sep"];
    if (!entry.shown(rows, env)) return [];
    return [{ label: entry.label(rows), shortcut: entry.shortcut, disabled: entry.disabled?.(rows), onSelect: () => void entry.run(rows, env) }];
  });
  return items[0] === "sep" ? items.slice(1) : items;
}
