import { keepPreviousData, useQuery } from "@tanstack/react-query";
import type { EvidencePage } from "../../api/evidence";
import { backend } from "../../shell/backend";
import type { EvidencePick } from "../../shell/frame/frameParts";
import { queryKeys } from "../../shell/queryKeys";
import { toEvidenceItem, toEvidenceRecord, type EvidenceItem } from "./records";

// The evidence queries: the whole list of a matter and one item's detail.

export const evidenceKeys = {
  list: queryKeys.evidence,
  /** Every item detail of the matter, for refreshing them all. */
  items: (matterId: string) => ["evidence-item", matterId] as const,
  item: (matterId: string, id: string) => ["evidence-item", matterId, id] as const,
  file: (matterId: string, id: string, kind: string) => ["evidence-file", matterId, id, kind] as const,
  driveOpen: (matterId: string, id: string, folder: string | null) => ["drive-open", matterId, id, folder] as const,
  driveText: (matterId: string, id: string, folder: string | null) => ["drive-text", matterId, id, folder] as const,
};

export interface EvidenceList {
  items: EvidenceItem[];
  total: number;
}

const toList = (page: EvidencePage): EvidenceList => ({ items: page.items.map(toEvidenceItem), total: page.total });

export function useEvidence(matterId: string) {
  return useQuery({ queryKey: evidenceKeys.list(matterId), queryFn: () => backend().evidence(matterId, {}), select: toList });
}

/** One item's detail; while another id loads, the previous detail stays shown. */
export function useEvidenceItem(matterId: string, id: string | null) {
  return useQuery({
    queryKey: evidenceKeys.item(matterId, id ?? ""),
    queryFn: async () => toEvidenceRecord(await backend().evidenceItem(matterId, id!)),
    enabled: id !== null,
    placeholderData: keepPreviousData,
  });
}

const noPicks: readonly EvidencePick[] = [];

/** The evidence rows the palette searches; empty while loading. */
export function useEvidencePicks(matterId: string): readonly EvidencePick[] {
  return useEvidence(matterId).data?.items ?? noPicks;
}
