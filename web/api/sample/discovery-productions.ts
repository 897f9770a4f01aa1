import type { ItemList } from "../common";
import type { Production, ProductionDetail } from "../discovery";
import type { EvidenceType } from "../enums";
import { sampleCaseMatterId } from "./matters";

// The productions of the sample case: two volumes the firm produced under
// its prefix (four digits after a hyphen), the first produced and the second
// still open, and one volume received from the defendants (six digits, no
// separator). Each item's pages run to the next document's start.

export type SampleProduction = ProductionDetail & { direction: "PRODUCED" | "RECEIVED"; volume: number };

type Start = [page: number, code: string, description: string, date: string, type: EvidenceType, custodian: string, withheld?: boolean];

const okafor = "Renata Okafor";
const marsh = "Lena Marsh";

function build(id: string, name: string, direction: SampleProduction["direction"], volume: number, recipient: string, producedAt: string | null, prefix: string, width: number, lastPage: number, starts: Start[], stamped: boolean): SampleProduction {
  const items = starts.map(([page, code, description, date, type, custodian, withheld], i) => {
    const next = starts[i + 1]?.[0] ?? lastPage + 1;
    const pages = next - page;
    const stamp = (n: number) => `${prefix}${String(n).padStart(width, "0")}`;
    return {
      id: `${id}:${code.toLowerCase()}`,
      evidenceId: code.toLowerCase(),
      code,
      description,
      privilege: withheld ? ("ATTORNEY_WORK_PRODUCT" as const) : ("NON_PRIVILEGED" as const),
      custodian,
      dateCreated: `${date}T12:00:00Z`,
      type,
      pages,
      batesBegin: stamped && !withheld ? stamp(page) : null,
      batesEnd: stamped && !withheld ? stamp(page + pages - 1) : null,
      withheld: Boolean(withheld),
    };
  });
  const log = items
    .filter((i) => i.withheld)
    .map((i) => ({ id: `pl:${i.id}`, evidenceId: i.evidenceId, code: i.code, bates: i.code, dateCreated: i.dateCreated, privilege: i.privilege, description: "Counsel’s memorandum on settlement posture; prepared in anticipation of litigation." }));
  const shown = items.filter((i) => i.batesBegin);
  return {
    id,
    name,
    direction,
    volume,
    recipient,
    producedAt,
    batesBegin: shown[0]?.batesBegin ?? null,
    batesEnd: shown.at(-1)?.batesEnd ?? null,
    documents: items.length,
    pages: items.reduce((sum, i) => sum + i.pages, 0),
    withheld: items.filter((i) => i.withheld).length,
    notes: null,
    items,
    privilegeLog: log,
  };
}

export const sampleProductions = (): SampleProduction[] => [
  build("prod-1", "Meridian Production Vol. 1", "PRODUCED", 1, "Pryce Holloway LLP", "2024-11-22T12:00:00Z", "MER-", 4, 48, [
    [1, "MSC-000101", "Supply Agreement, executed", "2021-03-02", "CONTRACT", okafor],
    [19, "MSC-000117", "Amendment No. 1 to the Supply Agreement", "2022-01-10", "AGREEMENT", okafor],
    [23, "MSC-000201", "Invoice 114 — March deliveries", "2024-03-29", "INVOICE", marsh],
    [25, "MSC-000202", "Invoice 118 — April deliveries", "2024-04-30", "INVOICE", marsh],
    [27, "MSC-000330", "Memo on settlement posture", "2024-07-08", "NOTE", "Dana Whitlock", true],
    [30, "MSC-000230", "Certificate of analysis, lot 22", "2024-03-18", "CORPORATE_DOCUMENT", "Quality Lab"],
  ], true),
  build("prod-2", "Meridian Production Vol. 2", "PRODUCED", 2, "Pryce Holloway LLP", null, "MER-", 4, 12, [
    [1, "MSC-000203", "Invoice 121 — May deliveries", "2024-05-31", "INVOICE", marsh],
    [3, "MSC-000210", "Statement of account, June 2024", "2024-06-05", "ACCOUNTING_RECORD", marsh],
    [6, "MSC-000220", "Bills of lading, March–May 2024", "2024-05-31", "TRANSACTION_RECORD", "Karim Haddad"],
  ], false),
  build("prod-3", "Castellan Production Vol. 1", "RECEIVED", 1, "Hollis & Brandt LLP", "2024-11-08T12:00:00Z", "CFL", 6, 512, [
    [1, "CFL-000412", "Castellan receiving log, lot 22", "2024-03-21", "SPREADSHEET", "Paul Iverson"],
    [455, "CFL-000455", "Castellan QA hold notice", "2024-04-10", "CORPORATE_DOCUMENT", "Simone Delacroix"],
  ], true),
];

let state: SampleProduction[] | null = null;
const productions = () => (state ??= sampleProductions());
const isSample = (matterId: string) => matterId === sampleCaseMatterId;

export function resetSampleProductions(): void {
  state = null;
}

/** The list rows (`sampleProductionRow`): without items, log and notes. */
export function sampleProductionList(matterId: string): ItemList<Production & { direction: SampleProduction["direction"]; volume: number }> {
  const items = (isSample(matterId) ? productions() : []).map((p) => {
    const row: Partial<SampleProduction> = { ...p };
    delete row.items;
    delete row.privilegeLog;
    delete row.notes;
    return row as Production & { direction: SampleProduction["direction"]; volume: number };
  });
  return { items, total: items.length };
}

export const sampleProductionDetail = (matterId: string, id: string): SampleProduction | null => (isSample(matterId) ? (productions().find((p) => p.id === id) ?? null) : null);

/** Every production of the matter, for the rules that run across it. */
export const sampleProductionsOf = (matterId: string): SampleProduction[] => (isSample(matterId) ? productions() : []);

/** Stores a production as a rule of the client made it. */
export function sampleStoreProduction(matterId: string, next: SampleProduction): SampleProduction {
  if (!isSample(matterId)) throw { status: 404, code: "not_found", message: "Not found." };
  state = productions().map((p) => (p.id === next.id ? next : p));
  return structuredClone(next);
}

/** The items the sample adds for evidence rows: evidence already in the set is skipped. */
export function sampleAddProductionItems(
  matterId: string,
  id: string,
  rows: readonly { id: string; code: string; title: string; custodian: string | null; evidenceType: EvidenceType; privilege: ProductionDetail["items"][number]["privilege"]; pageCount: number | null; dateCreated: string | null }[],
): { items: ProductionDetail["items"] } {
  const record = sampleProductionDetail(matterId, id);
  if (!record) throw { status: 404, code: "not_found", message: "Not found." };
  if (record.producedAt) throw { status: 409, code: "conflict", message: "This set has been produced. Its contents are now the record." };
  const added = rows
    .filter((r) => !record.items.some((i) => i.evidenceId === r.id))
    .map((r) => ({
      id: `${id}:${r.id}`,
      evidenceId: r.id,
      code: r.code,
      description: r.title,
      privilege: r.privilege,
      custodian: r.custodian,
      dateCreated: r.dateCreated,
      type: r.evidenceType,
      pages: r.pageCount ?? 1,
      batesBegin: null,
      batesEnd: null,
      withheld: false,
    }));
  const items = [...record.items, ...added];
  sampleStoreProduction(matterId, { ...record, items, documents: items.length, pages: items.reduce((s, i) => s + (i.pages ?? 0), 0) });
  return { items: added };
}

/** Removes an unstamped item of an open set, with its log entry. */
export function sampleRemoveProductionItem(matterId: string, id: string, itemId: string): { ok: true } {
  const record = sampleProductionDetail(matterId, id);
  const item = record?.items.find((i) => i.id === itemId);
  if (!record || !item) throw { status: 404, code: "not_found", message: "Not found." };
  if (record.producedAt || item.batesBegin) throw { status: 409, code: "conflict", message: "Stamped or produced, it stays: both are references the other side holds." };
  const items = record.items.filter((i) => i.id !== itemId);
  sampleStoreProduction(matterId, { ...record, items, privilegeLog: record.privilegeLog.filter((e) => e.id !== `pl:${itemId}`), documents: items.length, pages: items.reduce((s, i) => s + (i.pages ?? 0), 0), withheld: items.filter((i) => i.withheld).length });
  return { ok: true };
}
