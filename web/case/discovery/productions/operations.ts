import { backendKind } from "../../../shell/backendChoice";
import { downloadToFile, saveTextFile } from "../../../shell/commands";
import { matterPath } from "../../../shell/request";
import { errorText, toast } from "../../../shell/stores/toasts";
import type { EvidenceRow } from "../../../api/evidence";
import type { DiscoveryOperations } from "../operations";
import { batesStamp } from "./bates";
import { productionWrites } from "./calls";
import { exportNames, privilegeLogCsv, productionCsv } from "./exports";
import type { ProductionSet } from "./model";
import { logProblem, productionProblem } from "./readiness";

// Stamping and producing a set (neither can be undone), and its exports.

export function productionOperations(matterId: string, ops: DiscoveryOperations) {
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

  return {
    /** Adds the evidence not yet in the set; nothing new does nothing. Undo deletes each added item. */
    addDocuments: async (production: ProductionSet, rows: readonly EvidenceRow[]): Promise<boolean> => {
      const fresh = rows.filter((r) => !production.items.some((i) => i.evidenceId === r.id || i.code === r.code));
      if (fresh.length === 0) return false;
      let added: string[] = [];
      return ops.perform({
        label: `Added ${fresh.length} document${fresh.length === 1 ? "" : "s"} to ${production.name}`,
        run: async () => {
          added = (await productionWrites.addDocuments(matterId, production.id, fresh)).items.map((i) => i.id);
        },
        undo: () => Promise.all(added.map((itemId) => productionWrites.removeDocument(matterId, production.id, itemId))),
      });
    },
    stamp: (production: ProductionSet, prefix: string, width: number, start: number) =>
      ops.performOnce(`Stamped ${production.name} from ${batesStamp(prefix, width, start)}`, () => productionWrites.stamp(matterId, production.id, { prefix, width, start })),
    produce: (production: ProductionSet, producedAt: string) => ops.performOnce(`Recorded ${production.name} as produced`, () => productionWrites.produce(matterId, production.id, { producedAt })),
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
