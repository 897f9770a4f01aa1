import type { WorkStatus } from "../../../api/enums";

// Moving a count's gaps through their statuses from the gaps grid.

export const gapStatusVerbs: Readonly<Record<WorkStatus, string>> = {
  OPEN: "Reopened",
  IN_PROGRESS: "Started",
  RESOLVED: "Resolved",
  WONT_FIX: "Closed",
};

/** The gaps grid's menu items, in order, with the status each sets. */
export const gapStatusItems: readonly { label: string; status: WorkStatus }[] = [
  { label: "Mark Resolved", status: "RESOLVED" },
  { label: "Mark In Progress", status: "IN_PROGRESS" },
  { label: "Won’t Fix", status: "WONT_FIX" },
  { label: "Reopen", status: "OPEN" },
];

export interface GapLike {
  id: string;
  title: string;
  status: WorkStatus;
}

/** Of the selected gaps, those that do not have the status yet, with the operation's label; null when none needs it. */
export function gapStatusChange<G extends GapLike>(selected: readonly G[], status: WorkStatus): { gaps: G[]; label: string } | null {
  const gaps = selected.filter((g) => g.status !== status);
  if (gaps.length === 0) return null;
  const verb = gapStatusVerbs[status];
  return { gaps, label: gaps.length === 1 ? `${verb} “${gaps[0]!.title}”` : `${verb} ${gaps.length} gaps` };
}
