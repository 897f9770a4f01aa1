import { backendKind } from "../../../shell/backendChoice";
import { saveTextFile } from "../../../shell/commands";
import { errorText, toast } from "../../../shell/stores/toasts";
import { allOrRefresh } from "../../../shell/stores/undo";
import type { DiscoveryOperations } from "../operations";
import { safeFileName } from "../shared";
import type { DisclosureView } from "./adapt";
import { disclosureReads, disclosureWrites, type EntryKind, type EntryOf } from "./calls";
import { disclosureCsv } from "./csv";
import { disclosureTexts as t } from "./texts";

// Adding people and documents to the firm's disclosures and removing them,
// each undone by the reverse call; and a disclosure's export.

const nameOf = (entry: EntryOf<EntryKind>): string => ("name" in entry ? entry.name : entry.description);

export function disclosureOperations(matterId: string, ops: DiscoveryOperations) {
  const writes = disclosureWrites;
  return {
    /** Saves the disclosure as CSV; live, as the service has it now. */
    export: async (disclosure: DisclosureView): Promise<boolean> => {
      try {
        const d = backendKind() === "live" ? await disclosureReads.disclosure(matterId, disclosure.id) : disclosure;
        const saved = await saveTextFile(disclosureCsv(d), `${safeFileName(d.title)}.csv`, "csv");
        if (saved) toast(t.exported(d.title));
        return saved !== null;
      } catch (error) {
        toast(errorText(error, t.exportFailed), { tone: "error" });
        return false;
      }
    },

    add: <K extends EntryKind>(disclosure: { id: string; title: string }, what: K, entry: EntryOf<K>): Promise<boolean> =>
      ops.perform({
        label: t.added(nameOf(entry), disclosure.title),
        run: () => writes.add(matterId, disclosure.id, what, entry),
        undo: () => writes.remove(matterId, disclosure.id, what, entry.id),
      }),

    remove: async <K extends EntryKind>(disclosure: { id: string; title: string }, what: K, entries: readonly EntryOf<K>[]): Promise<boolean> => {
      if (entries.length === 0) return false;
      return ops.perform({
        label: t.removed(entries.map(nameOf), what, disclosure.title),
        // each entry goes on its own: one refused, the others have gone all the same
        run: () =>
          allOrRefresh(
            entries.map((e) => writes.remove(matterId, disclosure.id, what, e.id)),
            ops.refresh,
          ),
        undo: async () => {
          for (const e of entries) await writes.add(matterId, disclosure.id, what, e);
        },
      });
    },
  };
}
