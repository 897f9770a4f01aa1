import type { Production, ProductionDetail } from "../../../api/discovery";
import { evidenceTypeLabel } from "../../../shell/kit/labels";
import type { ProductionItem, ProductionSet } from "./model";

// The service's productions made into view records.

type Direction = ProductionSet["direction"];

export interface ProductionRow extends Production {
  direction: Direction;
}

/** A list row: live rows are the firm's own productions. */
export const productionRow = (p: Production & { direction?: Direction }): ProductionRow => ({ ...p, direction: p.direction ?? "PRODUCED" });

export function productionSet(p: ProductionDetail & { direction?: Direction }): ProductionSet & ProductionRow & { notes: string | null } {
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
      author: "",
      recipients: "",
      privilege: e.privilege === "ATTORNEY_WORK_PRODUCT" ? "WORK_PRODUCT" : e.privilege,
      description: e.description ?? "",
      evidenceId: e.evidenceId,
    })),
  };
}
