import type { EvidenceRow } from "../../api/evidence";
import { newBlockId } from "../model/ids";
import { evidenceSnapshot } from "../model/snapshot";
import type { EvidenceSnapshot } from "../model/tree";

// What "Insert citation" and "Insert exhibit" put into the text: an evidence
// cite with the row's snapshot, the page and the pin cite as typed.

export const insertRowLimit = 200;

/** The page as typed: a whole number above 0, else none. */
export function pageOf(text: string): number | null {
  const value = Math.trunc(Number(text.trim()));
  return text.trim() !== "" && Number.isFinite(value) && value > 0 ? value : null;
}

export const pinCiteOf = (text: string): string | null => text.trim() || null;

export interface EvidenceCiteAttrs {
  id: string;
  evidenceId: string;
  page: number | null;
  pinCite: string | null;
  quote: null;
  snapshot: EvidenceSnapshot;
  origin: "HUMAN";
}

export function evidenceCiteAttrs(row: EvidenceRow, pageText: string, pinText: string): EvidenceCiteAttrs {
  return { id: newBlockId(), evidenceId: row.id, page: pageOf(pageText), pinCite: pinCiteOf(pinText), quote: null, snapshot: evidenceSnapshot(row), origin: "HUMAN" };
}
