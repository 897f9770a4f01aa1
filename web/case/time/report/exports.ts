import type { Expense } from "../../../api/time";
import { backendKind } from "../../../shell/backendChoice";
import { downloadToFile, saveTextFile } from "../../../shell/commands";
import { timeCalls } from "../shared/calls";
import type { TimeRecord } from "../shared/model";
import { buildTimeCsv } from "./csv";
import { buildLedes, type BillingMatter } from "./ledes";

// The two billing files of a range: the CSV the client writes, and the
// LEDES file the live service makes (sample mode writes its own). Both
// answer where the file went, or null when the save was cancelled.

const notRunning = (entries: readonly TimeRecord[]) => entries.filter((e) => e.status !== "RUNNING");

export function exportTimeCsv(matter: BillingMatter, entries: readonly TimeRecord[], expenses: readonly Expense[], from: string, to: string): Promise<string | null> {
  return saveTextFile(buildTimeCsv(matter, notRunning(entries), expenses), `${matter.id}-time-${from}-to-${to}.csv`, "csv");
}

export function exportLedes(matter: BillingMatter, entries: readonly TimeRecord[], expenses: readonly Expense[], from: string, to: string): Promise<string | null> {
  const name = `${matter.id}-ledes-${from}-to-${to}.txt`;
  if (backendKind() === "live") return downloadToFile(timeCalls.ledesPath(matter.id, from, to), name);
  return saveTextFile(buildLedes(matter, notRunning(entries), expenses, from, to), name, "txt");
}
