import type { ProductionSet } from "../../../api/production-sets";
import { discoveryCsv, safeFileName } from "../shared";
import { logPrivilegeLabels } from "./vocabulary";

// The files a production is exported as: its privilege log and its production list.

/** The privilege log: entries in numeric-aware order of their Bates values, the privilege by its label. */
export function privilegeLogCsv(production: Pick<ProductionSet, "privilegeLog">): string {
  const entries = [...production.privilegeLog].sort((a, b) => a.bates.localeCompare(b.bates, "en", { numeric: true }));
  return discoveryCsv([["Bates", "Date", "Author", "Recipients", "Privilege", "Description"], ...entries.map((e) => [e.bates, e.date, e.author, e.recipients, logPrivilegeLabels[e.privilege], e.description])]);
}

/** The production list: one row per document, withheld or produced. */
export function productionCsv(production: Pick<ProductionSet, "items">): string {
  return discoveryCsv([
    ["Bates begin", "Bates end", "Document", "Description", "Custodian", "Date", "Status"],
    ...production.items.map((i) => [i.batesBegin, i.batesEnd, i.code, i.description, i.custodian, i.date, i.withheld ? "Withheld" : "Produced"]),
  ]);
}

/** The file names of a production's exports. */
export const exportNames = (name: string) => {
  const safe = safeFileName(name);
  return { log: `${safe} privilege log.csv`, zip: `${safe}.zip`, list: `${safe} production.csv` };
};
