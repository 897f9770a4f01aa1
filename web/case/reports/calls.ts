import type { EvidenceRow } from "../../api/evidence";
import type { AuditPage, AuditQuery, ExportManifest, Report } from "../../api/reports";
import { backend } from "../../shell/backend";
import { backendKind } from "../../shell/backendChoice";
import { apiGet, apiWrite, matterPath } from "../../shell/request";
import type { IngestionPicks } from "../../api/new-matter";
import type { CatalogueEntry } from "./catalogue";
import { manifestOf } from "./manifest";

// The area's service calls, each with its sample builder.

const reportsSample = () => import("../../api/sample/reports");
const auditSample = () => import("../../api/sample/reports-audit");

const reportPath = (matterId: string, slug: string, format?: string) =>
  matterPath(matterId, `/reports/${encodeURIComponent(slug)}${format ? `?format=${encodeURIComponent(format)}` : ""}`);

/** Copies the service's report field by field, so nothing beyond the contract reaches the view. */
const reportOf = (r: Report): Report => ({
  slug: r.slug,
  title: r.title,
  blurb: r.blurb,
  capability: r.capability,
  workProduct: r.workProduct,
  tables: r.tables.map((t) => ({
    ...(t.caption !== undefined ? { caption: t.caption } : {}),
    columns: t.columns,
    rows: t.rows,
    ...(t.note !== undefined ? { note: t.note } : {}),
  })),
});

export async function fetchReport(matterId: string, entry: CatalogueEntry): Promise<Report> {
  return reportOf(await apiGet<Report>(reportPath(matterId, entry.slug), () => reportsSample().then((s) => s.sampleReport(matterId, entry))));
}

/** The service's file of a report in another format. */
export const reportFilePath = (matterId: string, slug: string, format: "docx" | "xlsx" | "csv"): string => reportPath(matterId, slug, format);

/** The slugs the sample backend holds tables for (every slug on the live service). */
export async function sampleReportCheck(): Promise<(slug: string) => boolean> {
  if (backendKind() === "live") return () => true;
  const s = await reportsSample();
  return s.hasSampleReport;
}

/** The query as text, each value encoded. */
const queryText = (query: AuditQuery): string =>
  Object.entries(query)
    .filter(([, v]) => v !== undefined)
    .map(([k, v]) => `${encodeURIComponent(k)}=${encodeURIComponent(String(v))}`)
    .join("&");

export const fetchAuditPage = (matterId: string, query: AuditQuery): Promise<AuditPage> =>
  apiGet<AuditPage>(matterPath(matterId, `/audit?${queryText(query)}`), () => auditSample().then((s) => s.sampleAuditPage(matterId, query)));

/** The export's parts: the service's manifest, or on the sample backend one sized from the evidence rows. */
export async function fetchExportManifest(matterId: string): Promise<ExportManifest> {
  if (backendKind() === "live") return apiGet<ExportManifest>(matterPath(matterId, "/export"), () => null);
  const rows: EvidenceRow[] = (await backend().evidence(matterId, {})).items;
  return manifestOf(rows);
}

export const exportPartPath = (matterId: string, part: number): string => matterPath(matterId, `/export/parts/${part}`);

/** Adds the picked findings of a reviewed reading to the matter. */
export const applyIngestion = (matterId: string, ingestionId: string, picks: IngestionPicks): Promise<unknown> =>
  apiWrite("POST", matterPath(matterId, `/ingestions/${encodeURIComponent(ingestionId)}/apply`), { picks }, () => ({ ok: true }));
