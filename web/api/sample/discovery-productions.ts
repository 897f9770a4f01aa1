import { productionRange } from "../bates";
import type { ItemList, LinkRef, OkAnswer } from "../common";
import type { Production, ProductionCreate, ProductionDetail } from "../discovery";
import type { EvidenceType } from "../enums";
import type { LogEdit, LogPrivilege, WithholdPrivilege } from "../production-sets";
import { sampleRequestRecords } from "./discovery-requests";
import { sampleCaseMatterId } from "./matters";

// The productions of the sample case: two volumes the firm produced under
// its prefix (four digits after a hyphen), the first produced and the second
// still open, and one volume received from the defendants (six digits, no
// separator). Each item's pages run to the next document's start.

/** A log entry as the sample keeps it: the contract's fields, and the author, recipients and log privilege an edit sets. */
export type SampleLogEntry = ProductionDetail["privilegeLog"][number] & { author?: string; recipients?: string; logPrivilege?: LogPrivilege };

export type SampleProduction = Omit<ProductionDetail, "privilegeLog"> & {
  direction: "PRODUCED" | "RECEIVED";
  volume: number;
  producedBy: string | null;
  respondsTo: LinkRef | null;
  privilegeLog: SampleLogEntry[];
};

/** The sample's own Bates prefix and the recipient of its productions. */
export const sampleBatesPrefix = "MER-";
export const sampleRecipient = "Pryce Holloway LLP";

type Start = [page: number, code: string, description: string, date: string, type: EvidenceType, custodian: string, withheld?: boolean];

const okafor = "Renata Okafor";
const marsh = "Lena Marsh";

/** The request set a production answers, as the sample's request sets name it. */
const answering = (id: string): LinkRef | null => {
  const set = sampleRequestRecords().find((r) => r.production?.id === id);
  return set ? { id: set.id, label: set.title } : null;
};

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
    producedBy: direction === "PRODUCED" ? "Plaintiff" : "Defendants",
    respondsTo: answering(id),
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
  build("prod-1", "Meridian Production Vol. 1", "PRODUCED", 1, sampleRecipient, "2024-11-22T12:00:00Z", sampleBatesPrefix, 4, 48, [
    [1, "MSC-000101", "Supply Agreement, executed", "2021-03-02", "CONTRACT", okafor],
    [19, "MSC-000117", "Amendment No. 1 to the Supply Agreement", "2022-01-10", "AGREEMENT", okafor],
    [23, "MSC-000201", "Invoice 114 — March deliveries", "2024-03-29", "INVOICE", marsh],
    [25, "MSC-000202", "Invoice 118 — April deliveries", "2024-04-30", "INVOICE", marsh],
    [27, "MSC-000330", "Memo on settlement posture", "2024-07-08", "NOTE", "Dana Whitlock", true],
    [30, "MSC-000230", "Certificate of analysis, lot 22", "2024-03-18", "CORPORATE_DOCUMENT", "Quality Lab"],
  ], true),
  build("prod-2", "Meridian Production Vol. 2", "PRODUCED", 2, sampleRecipient, null, sampleBatesPrefix, 4, 12, [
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
type SampleProductionRow = Production & Pick<SampleProduction, "direction" | "volume" | "producedBy" | "respondsTo">;

export function sampleProductionList(matterId: string): ItemList<SampleProductionRow> {
  const items = (isSample(matterId) ? productions() : []).map((p) => {
    const row: Partial<SampleProduction> = { ...p };
    delete row.items;
    delete row.privilegeLog;
    delete row.notes;
    return row as SampleProductionRow;
  });
  return { items, total: items.length };
}

export const sampleProductionDetail = (matterId: string, id: string): SampleProduction | null => (isSample(matterId) ? (productions().find((p) => p.id === id) ?? null) : null);

/** Every production of the matter, for the rules that run across it. */
export const sampleProductionsOf = (matterId: string): SampleProduction[] => (isSample(matterId) ? productions() : []);

const gone = () => ({ status: 404, code: "not_found", message: "Not found." });
const refused = (message: string) => ({ status: 409, code: "conflict", message });
const closedText = "This set has been produced. Its contents are now the record.";
const ok: OkAnswer = { ok: true };

/** Stores a production as a rule of the client made it. */
export function sampleStoreProduction(matterId: string, next: SampleProduction): SampleProduction {
  if (!isSample(matterId)) throw gone();
  state = productions().map((p) => (p.id === next.id ? next : p));
  return structuredClone(next);
}

/** The set's counts and range worked out from its items, as every change leaves them. */
function withTotals(p: SampleProduction): SampleProduction {
  return {
    ...p,
    documents: p.items.length,
    pages: p.items.reduce((sum, i) => sum + (i.pages ?? 0), 0),
    withheld: p.items.filter((i) => i.withheld).length,
    ...productionRange(p.items),
  };
}

/** An open set of the sample matter, or the refusal. */
function openSet(matterId: string, id: string): SampleProduction {
  const record = sampleProductionDetail(matterId, id);
  if (!record) throw gone();
  if (record.producedAt || record.direction !== "PRODUCED") throw refused(closedText);
  return record;
}

/** Opens a new set of the firm's, numbered after its produced volumes. */
export function sampleCreateProduction(matterId: string, id: string, body: ProductionCreate): SampleProduction {
  if (!isSample(matterId)) throw gone();
  const record: SampleProduction = {
    id,
    name: body.name.trim(),
    recipient: body.recipient ?? null,
    notes: body.notes ?? null,
    volume: productions().filter((p) => p.direction === "PRODUCED").length + 1,
    direction: "PRODUCED",
    producedBy: "Plaintiff",
    respondsTo: null,
    producedAt: null,
    batesBegin: null,
    batesEnd: null,
    documents: 0,
    pages: 0,
    withheld: 0,
    items: [],
    privilegeLog: [],
  };
  state = [...productions(), record];
  return structuredClone(record);
}

export function sampleDeleteProduction(matterId: string, id: string): OkAnswer {
  openSet(matterId, id);
  state = productions().filter((p) => p.id !== id);
  return ok;
}

/** What a new set of the sample starts from: the next volume's name, the recipient, and the prefix its numbers take. */
export function sampleProductionDefaults(matterId: string): { name: string; recipient: string; batesPrefix: string } {
  const volume = sampleProductionsOf(matterId).filter((p) => p.direction === "PRODUCED").length + 1;
  return { name: `Meridian Production Vol. ${volume}`, recipient: sampleRecipient, batesPrefix: sampleBatesPrefix };
}

/** The items the sample adds for evidence rows: evidence already in the set is skipped. */
export function sampleAddProductionItems(
  matterId: string,
  id: string,
  rows: readonly { id: string; code: string; title: string; custodian: string | null; evidenceType: EvidenceType; privilege: ProductionDetail["items"][number]["privilege"]; pageCount: number | null; dateCreated: string | null }[],
): { items: ProductionDetail["items"] } {
  const record = openSet(matterId, id);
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
  sampleStoreProduction(matterId, withTotals({ ...record, items: [...record.items, ...added] }));
  return { items: added };
}

/** Removes an unstamped item of an open set, with its log entry. */
export function sampleRemoveProductionItem(matterId: string, id: string, itemId: string): OkAnswer {
  const record = sampleProductionDetail(matterId, id);
  const item = record?.items.find((i) => i.id === itemId);
  if (!record || !item) throw gone();
  if (record.producedAt || item.batesBegin) throw refused("Stamped or produced, it stays: both are references the other side holds.");
  sampleStoreProduction(matterId, withTotals({ ...record, items: record.items.filter((i) => i.id !== itemId), privilegeLog: record.privilegeLog.filter((e) => e.id !== `pl:${itemId}`) }));
  return ok;
}

/** The contract's privilege that stands for a log privilege the sample chose. */
const contractPrivilege = (p: WithholdPrivilege): SampleLogEntry["privilege"] => (p === "WORK_PRODUCT" ? "ATTORNEY_WORK_PRODUCT" : "ATTORNEY_CLIENT");

/**
 * Withholds an item with a reason (and the chosen privilege), or stops
 * withholding it; its log entry goes, and a withholding writes it afresh.
 */
export function sampleWithholdItem(matterId: string, id: string, itemId: string, withhold: { reason: string; privilege: WithholdPrivilege } | null): OkAnswer {
  const found = sampleProductionDetail(matterId, id);
  const item = found?.items.find((i) => i.id === itemId);
  if (!found || !item) throw refused("That entry is not part of this matter.");
  const record = openSet(matterId, id);
  if (item.batesBegin) throw refused("This document has been stamped for production. It cannot now be withheld from it.");
  const items = record.items.map((i) => (i.id === itemId ? { ...i, withheld: withhold !== null } : i));
  const log = record.privilegeLog.filter((e) => e.id !== `pl:${itemId}`);
  if (withhold) {
    log.push({
      id: `pl:${itemId}`,
      evidenceId: item.evidenceId,
      code: item.code,
      bates: item.code || item.id,
      dateCreated: item.dateCreated,
      author: item.custodian ?? "",
      recipients: "",
      privilege: contractPrivilege(withhold.privilege),
      logPrivilege: withhold.privilege,
      description: withhold.reason,
    });
  }
  sampleStoreProduction(matterId, withTotals({ ...record, items, privilegeLog: log }));
  return ok;
}

/** Edits a log entry of one of the firm's sets. */
export function sampleEditLogEntry(matterId: string, id: string, entryId: string, edit: LogEdit): OkAnswer {
  const record = sampleProductionDetail(matterId, id);
  const entry = record?.privilegeLog.find((e) => e.id === entryId);
  if (!record || !entry || record.direction !== "PRODUCED") throw refused("That entry is not part of this matter.");
  const next: SampleLogEntry = {
    ...entry,
    ...(edit.date !== undefined && { dateCreated: edit.date ? `${edit.date}T12:00:00Z` : null }),
    ...(edit.author !== undefined && { author: edit.author }),
    ...(edit.recipients !== undefined && { recipients: edit.recipients }),
    ...(edit.privilege !== undefined && { privilege: contractPrivilege(edit.privilege), logPrivilege: edit.privilege }),
    ...(edit.description !== undefined && { description: edit.description }),
  };
  sampleStoreProduction(matterId, { ...record, privilegeLog: record.privilegeLog.map((e) => (e.id === entryId ? next : e)) });
  return ok;
}
