import type { MenuEntry } from "../../../shell/kit/ContextMenu";
import { matchesFilter } from "../../../shell/kit/format";
import { activityText, taskText } from "../shared/display";
import type { TimeRecord } from "../shared/model";
import type { TimePermissions } from "../shared/permissions";
import { timeTexts } from "../shared/texts";
import { entryFee } from "../shared/units";

// The Day tab's decisions: which rows show, its totals, and its menu.

/** Rows of the chosen person ("" for everyone) that the filter finds in narrative, person, related item and codes. */
export function dayRows(entries: readonly TimeRecord[], person: string, filter: string): TimeRecord[] {
  return entries.filter(
    (e) =>
      (!person || e.userId === person) &&
      matchesFilter(filter, e.narrative, e.userName, e.relatesTo?.label, e.activityCode, activityText(e.activityCode), e.taskCode, taskText(e.taskCode)),
  );
}

export interface DayTotals {
  minutes: number;
  billableMinutes: number;
  cents: number;
  approvable: TimeRecord[];
}

/** Totals of the shown entries that are not running, and those the user may approve. */
export function dayTotals(rows: readonly TimeRecord[], may: TimePermissions): DayTotals {
  const done = rows.filter((e) => e.status !== "RUNNING");
  return {
    minutes: done.reduce((sum, e) => sum + e.minutes, 0),
    billableMinutes: done.filter((e) => e.billable).reduce((sum, e) => sum + e.minutes, 0),
    cents: done.reduce((sum, e) => sum + entryFee(e), 0),
    approvable: rows.filter((e) => may.entry(e).approve),
  };
}

export interface DayMenuActions {
  approve: (entries: TimeRecord[]) => void;
  unapprove: (entries: TimeRecord[]) => void;
  edit: (entry: TimeRecord) => void;
  remove: (entry: TimeRecord) => void;
  copy: (text: string) => void;
}

export function dayMenu(picked: readonly TimeRecord[], may: TimePermissions, act: DayMenuActions): MenuEntry[] {
  const entries: MenuEntry[] = [];
  const approvable = picked.filter((e) => may.entry(e).approve);
  const unapprovable = picked.filter((e) => may.entry(e).unapprove);
  if (approvable.length > 0) entries.push({ label: timeTexts.approve(approvable.length), onSelect: () => act.approve(approvable) });
  if (unapprovable.length > 0) entries.push({ label: timeTexts.unapprove(unapprovable.length), onSelect: () => act.unapprove(unapprovable) });
  const one = picked.length === 1 ? picked[0]! : null;
  if (one && may.entry(one).edit) entries.push({ label: timeTexts.edit, onSelect: () => act.edit(one) });
  if (one && may.entry(one).delete) entries.push({ label: timeTexts.delete, danger: true, onSelect: () => act.remove(one) });
  if (entries.length > 0) entries.push("sep");
  entries.push({ label: timeTexts.copyActivity, onSelect: () => act.copy(picked.map((e) => e.narrative).join("\n")) });
  return entries;
}
