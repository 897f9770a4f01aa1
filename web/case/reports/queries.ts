import { queryOptions } from "@tanstack/react-query";
import { backend } from "../../shell/backend";
import { evidenceKeys, matterFamily } from "../../shell/queryKeys";
import { loadAuditLog, type AuditFilters } from "./audit";
import { fetchAuditPage, fetchExportManifest, fetchReport, sampleReportCheck } from "./calls";
import type { CatalogueEntry } from "./catalogue";

// The area's queries: one report, the audit log under its filters, and the
// case export's manifest.

export const reportsKeys = matterFamily("reports");

export const reportsQueries = {
  report: (matterId: string, entry: CatalogueEntry) =>
    queryOptions({ queryKey: reportsKeys.item(matterId, "report", entry.slug), queryFn: () => fetchReport(matterId, entry) }),
  /** Which reports the current backend can answer. */
  available: () => queryOptions({ queryKey: ["reports-available"] as const, queryFn: sampleReportCheck, staleTime: Infinity }),
  audit: (matterId: string, filters: AuditFilters) =>
    queryOptions({
      queryKey: reportsKeys.list(matterId, "audit", filters),
      queryFn: () => loadAuditLog((query) => fetchAuditPage(matterId, query), filters),
    }),
  /** The matter's evidence rows, shared with the evidence list (the pleading picker reads their types and dates). */
  evidenceRows: (matterId: string) => queryOptions({ queryKey: evidenceKeys.list(matterId), queryFn: () => backend().evidence(matterId, {}) }),
  exportManifest: (matterId: string) => queryOptions({ queryKey: reportsKeys.item(matterId, "export"), queryFn: () => fetchExportManifest(matterId) }),
};
