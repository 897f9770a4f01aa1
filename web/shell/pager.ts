import type { Page } from "../api/common";
import { apiRequest } from "./commands";
import { matterPath } from "./request";

// Reads a matter's whole evidence list from the live service, page by page.

/** The most rows one list holds in memory; a longer list keeps its cursor. */
export const evidenceRowCap = 20_000;
const pageSize = "200";

export async function fetchEvidencePages<Row>(matterId: string, q?: string): Promise<Page<Row>> {
  const items: Row[] = [];
  let cursor: string | null = null;
  let total: number;
  do {
    const query = new URLSearchParams({ limit: pageSize, sort: "code", order: "asc" });
    if (q) query.set("q", q);
    if (cursor !== null) query.set("cursor", cursor);
    const page: Page<Row> = await apiRequest<Page<Row>>("GET", matterPath(matterId, `/evidence?${query.toString()}`));
    items.push(...page.items);
    total = page.total;
    cursor = page.nextCursor;
  } while (cursor !== null && items.length < evidenceRowCap);
  return { items, nextCursor: cursor, total };
}
