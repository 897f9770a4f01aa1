import { keepPreviousData, queryOptions, skipToken, useQuery } from "@tanstack/react-query";
import type { ItemList } from "../../../api/common";
import type { CountPick } from "../../../shell/frame/frameParts";
import { matterFamily } from "../../../shell/queryKeys";
import { claimsReads } from "./calls";
import type { CountSummaryView } from "./model";

// The claims queries, all in the matter's "claims" family: a list is keyed by
// what it lists, a record by its kind and id, so that one refresh of the
// family reads every claims view of the matter again.

const claimsKeys = matterFamily("claims");

/** A single record: read only with an id; the previous record stays on screen while the next loads. */
function single<T>(matterId: string, kind: string, id: string | null, read: (matterId: string, id: string) => Promise<T>) {
  return queryOptions({
    queryKey: claimsKeys.item(matterId, kind, id),
    queryFn: id === null ? skipToken : () => read(matterId, id),
    placeholderData: keepPreviousData,
  });
}

const list = <T>(matterId: string, what: string, read: (matterId: string) => Promise<T>) =>
  queryOptions({ queryKey: claimsKeys.list(matterId, what), queryFn: () => read(matterId) });

export const claimsQueries = {
  /** The prefix of every claims query of the matter. */
  all: claimsKeys.all,
  counts: (matterId: string) => list(matterId, "counts", claimsReads.counts),
  count: (matterId: string, number: string | null) => single(matterId, "count", number, claimsReads.count),
  elements: (matterId: string) => list(matterId, "elements", claimsReads.elements),
  facts: (matterId: string) => list(matterId, "facts", claimsReads.facts),
  fact: (matterId: string, id: string | null) => single(matterId, "fact", id, claimsReads.fact),
  issues: (matterId: string) => list(matterId, "issues", claimsReads.issues),
  issue: (matterId: string, id: string | null) => single(matterId, "issue", id, claimsReads.issue),
  contradictions: (matterId: string) => list(matterId, "contradictions", (m) => claimsReads.contradictions(m)),
  contradiction: (matterId: string, id: string | null) => single(matterId, "contradiction", id, claimsReads.contradiction),
  evidencePick: (matterId: string) => list(matterId, "evidence-pick", claimsReads.evidencePick),
  peoplePick: (matterId: string) => list(matterId, "people-pick", claimsReads.peoplePick),
};

const noCounts: readonly CountPick[] = [];
const countPicks = (counts: ItemList<CountSummaryView>): CountPick[] => counts.items.map((c) => ({ number: c.number, title: c.title }));

/** The counts as the navigator lists them, from the same query as the counts section; empty while loading. */
export function useCountPicks(matterId: string): readonly CountPick[] {
  const { data } = useQuery({ ...claimsQueries.counts(matterId), select: countPicks });
  return data ?? noCounts;
}
