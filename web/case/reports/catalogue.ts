import type { Capability, PracticeArea } from "../../api/enums";

// The reports a matter offers, in catalogue order: the capability each
// needs, whether it is attorney work product (never produced), and whether
// only litigation matters offer it.

export interface CatalogueEntry {
  slug: string;
  title: string;
  capability: Capability;
  workProduct: boolean;
  litigationOnly: boolean;
}

const entry = (slug: string, title: string, capability: Capability, workProduct: boolean, litigationOnly: boolean): CatalogueEntry => ({
  slug,
  title,
  capability,
  workProduct,
  litigationOnly,
});

export const reportCatalogue: readonly CatalogueEntry[] = [
  entry("disclosure-people", "Initial disclosure — people", "disclosure.export", false, true),
  entry("disclosure-documents", "Initial disclosure — case-in-chief documents", "disclosure.export", false, true),
  entry("damages-computation", "Damages computation", "disclosure.export", false, true),
  entry("documents-referred-to", "Documents referred to in the pleadings", "fact.edit", false, true),
  entry("witness-directory", "Witness directory", "fact.edit", true, true),
  entry("expected-testimony", "Expected testimony report", "fact.edit", true, true),
  entry("count-evidence", "Count-by-count evidence report", "fact.edit", true, true),
  entry("pleading-to-proof", "Pleading-to-proof matrix", "fact.edit", true, true),
  entry("missing-evidence", "Missing evidence report", "fact.edit", true, false),
  entry("transactions", "Transaction report", "transaction.edit", true, true),
  entry("blockchain-transactions", "Blockchain transaction report", "transaction.edit", true, true),
  entry("publication-matrix", "Defamation publication matrix", "fact.edit", true, true),
  entry("chronology", "Master chronology", "fact.edit", true, false),
  entry("collection-status", "Discovery collection status", "fact.edit", true, false),
  entry("privilege-log", "Privilege log", "evidence.edit", true, false),
  entry("production-log", "Production log", "evidence.edit", false, true),
];

const bySlug = new Map(reportCatalogue.map((r) => [r.slug, r]));
export const reportBySlug = (slug: string): CatalogueEntry | undefined => bySlug.get(slug);

/** The reports the user may run in the matter; a matter not yet loaded counts as litigation. */
export function allowedReports(can: (capability: Capability) => boolean, practiceArea: PracticeArea | undefined): CatalogueEntry[] {
  const litigation = practiceArea === undefined || practiceArea === "LITIGATION";
  return reportCatalogue.filter((r) => can(r.capability) && (litigation || !r.litigationOnly));
}

export interface ReportGroup {
  label: string;
  reports: CatalogueEntry[];
}

/** "Producible" then "Work product", leaving out an empty group. */
export function reportGroups(reports: readonly CatalogueEntry[]): ReportGroup[] {
  return [
    { label: "Producible", reports: reports.filter((r) => !r.workProduct) },
    { label: "Work product", reports: reports.filter((r) => r.workProduct) },
  ].filter((g) => g.reports.length > 0);
}

/** A report is wide, and prints landscape, when any table has more than 7 columns. */
export const isWide = (report: { tables: readonly { columns: readonly string[] }[] }): boolean => report.tables.some((t) => t.columns.length > 7);
