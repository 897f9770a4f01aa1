import type { LinkRef } from "../../../api/common";
import type { Production, ProductionDetail } from "../../../api/discovery";
import type { LogPrivilege, ProductionItem, ProductionSet } from "../../../api/production-sets";
import { evidenceTypeLabel } from "../../../shell/kit/labels";

// The service's productions made into view records. Live rows are the
// firm's own sets; the sample also says who produced a set, its volume and
// the request set it answers, and keeps the author, recipients and log
// privilege of its log entries.

type Direction = ProductionSet["direction"];

export interface ProductionRow extends Production {
  direction: Direction;
  volume: number | null;
  producedBy: string | null;
  respondsTo: LinkRef | null;
}

type RowAnswer = Production & Partial<Pick<ProductionRow, "direction" | "volume" | "producedBy" | "respondsTo">>;
type LogAnswer = ProductionDetail["privilegeLog"][number] & { author?: string; recipients?: string; logPrivilege?: LogPrivilege };

export const productionRow = (p: RowAnswer): ProductionRow => ({
  id: p.id,
  name: p.name,
  recipient: p.recipient,
  producedAt: p.producedAt,
  batesBegin: p.batesBegin,
  batesEnd: p.batesEnd,
  documents: p.documents,
  pages: p.pages,
  withheld: p.withheld,
  direction: p.direction ?? "PRODUCED",
  volume: p.volume ?? null,
  producedBy: p.producedBy ?? null,
  respondsTo: p.respondsTo ?? null,
});

export type ProductionView = ProductionSet & ProductionRow & { notes: string | null };

export function productionSet(p: Omit<ProductionDetail, "privilegeLog"> & Partial<ProductionRow> & { privilegeLog: LogAnswer[] }): ProductionView {
  const items: ProductionItem[] = p.items.map((i) => ({
    id: i.id,
    batesBegin: i.batesBegin,
    batesEnd: i.batesEnd,
    code: i.code,
    privilege: i.privilege,
    pages: i.pages,
    description: i.description,
    custodian: i.custodian,
    date: i.dateCreated ? i.dateCreated.slice(0, 10) : null,
    type: evidenceTypeLabel(i.type),
    evidenceId: i.evidenceId,
    withheld: i.withheld,
  }));
  return {
    ...productionRow(p),
    notes: p.notes,
    items,
    privilegeLog: p.privilegeLog.map((e) => ({
      id: e.id,
      bates: e.bates ?? "",
      code: e.code,
      date: e.dateCreated ? e.dateCreated.slice(0, 10) : "",
      author: e.author ?? "",
      recipients: e.recipients ?? "",
      privilege: e.logPrivilege ?? (e.privilege === "ATTORNEY_WORK_PRODUCT" ? "WORK_PRODUCT" : e.privilege),
      description: e.description ?? "",
      evidenceId: e.evidenceId,
    })),
  };
}
