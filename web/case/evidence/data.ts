import { keepPreviousData, queryOptions, skipToken, useQuery } from "@tanstack/react-query";
import type { ItemList } from "../../api/common";
import type { EvidencePage } from "../../api/evidence";
import { backend } from "../../shell/backend";
import type { EvidencePick } from "../../shell/frame/frameParts";
import { evidenceKeys } from "../../shell/queryKeys";
import { toEvidenceItem, toEvidenceRecord, type EvidenceItem } from "./records";

// The evidence queries: the whole list of a matter and one item's detail,
// both in the matter's "evidence" family, which every evidence write refreshes.

const toList = (page: EvidencePage): ItemList<EvidenceItem> => ({ items: page.items.map(toEvidenceItem), total: page.total });

export const evidenceQueries = {
  /** The prefix of the list and every item detail of the matter. */
  all: evidenceKeys.all,
  list: (matterId: string) => queryOptions({ queryKey: evidenceKeys.list(matterId), queryFn: () => backend().evidence(matterId, {}), select: toList }),
  /** One item's detail, read only with an id; while another id loads, the previous detail stays shown. */
  item: (matterId: string, id: string | null) =>
    queryOptions({
      queryKey: evidenceKeys.item(matterId, id),
      queryFn: id === null ? skipToken : async () => toEvidenceRecord(await backend().evidenceItem(matterId, id)),
      placeholderData: keepPreviousData,
    }),
};

const noPicks: readonly EvidencePick[] = [];

/** The evidence rows the palette searches; empty while loading. */
export function useEvidencePicks(matterId: string): readonly EvidencePick[] {
  return useQuery(evidenceQueries.list(matterId)).data?.items ?? noPicks;
}
