import type { EvidenceRow } from "../../api/evidence";
import type { EvidenceSnapshot } from "./tree";

/** What a citation keeps of the evidence it cites, as the evidence stood when it was cited. */
export function evidenceSnapshot(
  row: Pick<EvidenceRow, "code" | "title" | "batesBegin" | "batesEnd" | "privilege" | "confidentiality" | "dateCreated">,
): EvidenceSnapshot {
  return {
    code: row.code,
    title: row.title,
    batesBegin: row.batesBegin,
    batesEnd: row.batesEnd,
    privilege: row.privilege,
    confidentiality: row.confidentiality,
    date: row.dateCreated?.slice(0, 10) ?? null,
  };
}
