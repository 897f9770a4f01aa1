import { batesStamp } from "../../../api/bates";
import type { LogEdit, PrivilegeLogEntry, ProductionItem, ProductionSet, WithholdPrivilege } from "../../../api/production-sets";
import { backendKind } from "../../../shell/backendChoice";
import { downloadToFile, saveTextFile } from "../../../shell/commands";
import { matterPath } from "../../../shell/request";
import { errorText, toast } from "../../../shell/stores/toasts";
import { allOrRefresh } from "../../../shell/stores/undo";
import type { EvidenceRow } from "../../../api/evidence";
import type { DiscoveryOperations } from "../operations";
import { productionWrites } from "./calls";
import { exportNames, privilegeLogCsv, productionCsv } from "./exports";
import { logProblem, productionProblem } from "./readiness";
import { productionTexts as t } from "./texts";
import { withholdPrivilegeOf } from "./vocabulary";

// The operations of a production: opening a set, filling it, withholding
// and releasing documents and editing their log entries (all undoable);
// stamping and producing it (neither can be undone); and its exports.

export interface NewProduction {
  name: string;
  recipient: string;
  notes: string;
}

/** The log entry of an item: "pl:" and the item id, or, live, the one for the same evidence. */
export const logEntryOf = (production: Pick<ProductionSet, "privilegeLog">, item: Pick<ProductionItem, "id" | "evidenceId">): PrivilegeLogEntry | undefined =>
  production.privilegeLog.find((e) => e.id === `pl:${item.id}`) ?? production.privilegeLog.find((e) => item.evidenceId !== null && e.evidenceId === item.evidenceId);

/** The fields of a log edit that differ from the entry, and the entry's values for them. */
export function logChanges(entry: PrivilegeLogEntry, edit: Required<LogEdit>): { now: LogEdit; before: LogEdit } {
  const current: Required<LogEdit> = { date: entry.date, author: entry.author, recipients: entry.recipients, privilege: withholdPrivilegeOf(entry.privilege), description: entry.description };
  const now: LogEdit = {};
  const before: LogEdit = {};
  for (const key of Object.keys(edit) as (keyof LogEdit)[]) {
    if (edit[key] === current[key]) continue;
    Object.assign(now, { [key]: edit[key] });
    Object.assign(before, { [key]: current[key] });
  }
  return { now, before };
}

export function productionOperations(matterId: string, ops: DiscoveryOperations) {
  const writes = productionWrites;

  /** Saves a file; a readiness problem of the firm's own set stops it before anything is written. */
  const exportFile = async (production: ProductionSet, save: () => Promise<string | null>, done: string, failed: string, gate: (p: ProductionSet) => string | null) => {
    const problem = production.direction === "PRODUCED" ? gate(production) : null;
    if (problem) {
      toast(problem, { tone: "error" });
      return false;
    }
    try {
      const saved = await save();
      if (saved) toast(done);
      return saved !== null;
    } catch (error) {
      toast(errorText(error, failed), { tone: "error" });
      return false;
    }
  };

  /** Adds evidence by id; the ids of the items the answer made, by evidence id. */
  const add = async (production: ProductionSet, evidenceIds: readonly string[]) => new Map((await writes.addDocuments(matterId, production.id, evidenceIds)).items.map((i) => [i.evidenceId, i.id]));
  /** Deletes each item on its own: one refused, the others have gone all the same. */
  const removeEach = (production: ProductionSet, itemIds: readonly string[]) =>
    allOrRefresh(
      itemIds.map((itemId) => writes.removeDocument(matterId, production.id, itemId)),
      ops.refresh,
    );

  return {
    /** Opens a set; undo deletes it. The id of the set, or null when it failed. */
    create: async (fields: NewProduction): Promise<string | null> => {
      let id = "";
      const body = { name: fields.name.trim(), recipient: fields.recipient.trim() || null, notes: fields.notes.trim() || null };
      const done = await ops.perform({
        label: t.opened(body.name),
        run: async () => {
          id = (await writes.create(matterId, body)).id;
        },
        undo: () => writes.remove(matterId, id),
      });
      return done ? id : null;
    },

    /** Adds the evidence not yet in the set; nothing new does nothing. Undo deletes each added item. */
    addDocuments: async (production: ProductionSet, rows: readonly EvidenceRow[]): Promise<boolean> => {
      const fresh = rows.filter((r) => !production.items.some((i) => i.evidenceId === r.id || i.code === r.code));
      if (fresh.length === 0) return false;
      let added: string[] = [];
      return ops.perform({
        label: t.added(fresh.length, production.name),
        run: async () => {
          added = [...(await add(production, fresh.map((r) => r.id))).values()];
        },
        undo: () => removeEach(production, added),
      });
    },

    /**
     * Removes the unstamped documents among `items`. Undo adds their evidence
     * again and withholds again, with the old reason and privilege, each that
     * had a log entry.
     */
    removeDocuments: async (production: ProductionSet, items: readonly ProductionItem[]): Promise<boolean> => {
      const removing = items.filter((i) => !i.batesBegin);
      if (removing.length === 0) return false;
      const logged = removing.flatMap((i) => {
        const entry = i.withheld ? logEntryOf(production, i) : undefined;
        return entry && i.evidenceId ? [{ evidenceId: i.evidenceId, reason: entry.description, privilege: withholdPrivilegeOf(entry.privilege) }] : [];
      });
      // The undo adds the documents again as new items; a redo removes those, not the ids it removed first.
      let itemIds = removing.map((i) => i.id);
      return ops.perform({
        label: t.removed(removing, production.name),
        run: () => removeEach(production, itemIds),
        undo: async () => {
          const ids = await add(production, removing.flatMap((i) => (i.evidenceId ? [i.evidenceId] : [])));
          itemIds = [...ids.values()];
          for (const entry of logged) {
            const itemId = ids.get(entry.evidenceId);
            if (itemId) await writes.withhold(matterId, production.id, itemId, entry.reason, entry.privilege);
          }
        },
      });
    },

    /** Withholds a document with the reason for the log; undo stops withholding. */
    withhold: (production: ProductionSet, item: ProductionItem, reason: string, privilege: WithholdPrivilege): Promise<boolean> =>
      ops.perform({
        label: t.withheld(item),
        run: () => writes.withhold(matterId, production.id, item.id, reason.trim(), privilege),
        undo: () => writes.release(matterId, production.id, item.id),
      }),

    /** Stops withholding; undo withholds again with the log entry's reason and privilege. */
    release: (production: ProductionSet, item: ProductionItem): Promise<boolean> => {
      const entry = logEntryOf(production, item);
      return ops.perform({
        label: t.released(item),
        run: () => writes.release(matterId, production.id, item.id),
        undo: () => writes.withhold(matterId, production.id, item.id, entry?.description ?? "", withholdPrivilegeOf(entry?.privilege)),
      });
    },

    /** Changes a log entry's fields that differ; nothing changed does nothing. Undo puts the old ones back. */
    editLog: async (production: ProductionSet, entry: PrivilegeLogEntry, edit: Required<LogEdit>): Promise<boolean> => {
      const { now, before } = logChanges(entry, edit);
      if (Object.keys(now).length === 0) return true;
      return ops.perform({
        label: t.editedLog(entry.bates),
        run: () => writes.editLog(matterId, production.id, entry.id, now),
        undo: () => writes.editLog(matterId, production.id, entry.id, before),
      });
    },

    stamp: (production: ProductionSet, prefix: string, width: number, start: number) =>
      ops.performOnce(`Stamped ${production.name} from ${batesStamp(prefix, width, start)}`, () => writes.stamp(matterId, production.id, { prefix, width, start })),
    produce: (production: ProductionSet, producedAt: string) => ops.performOnce(`Recorded ${production.name} as produced`, () => writes.produce(matterId, production.id, { producedAt })),
    /** The log export checks the privilege and reason rules first. */
    exportLog: (production: ProductionSet) =>
      exportFile(production, () => saveTextFile(privilegeLogCsv(production), exportNames(production.name).log, "csv"), `Exported the ${production.name} privilege log`, "Couldn’t save the log.", logProblem),
    /** Live, the service's production as a ZIP; in the sample, the production list. */
    exportProduction: (production: ProductionSet) =>
      backendKind() === "live"
        ? exportFile(production, () => downloadToFile(matterPath(matterId, `/productions/${encodeURIComponent(production.id)}/download`), exportNames(production.name).zip), `Exported ${production.name}`, "Couldn’t export the production.", () => null)
        : exportFile(production, () => saveTextFile(productionCsv(production), exportNames(production.name).list, "csv"), `Exported ${production.name}`, "Couldn’t export the production.", productionProblem),
  };
}
