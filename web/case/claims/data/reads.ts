import { keepPreviousData, useQuery } from "@tanstack/react-query";
import type { CountPick } from "../../../shell/frame/frameParts";
import { claimsReads } from "./calls";
import { claimsKeys } from "./keys";
import type { ClaimsList, CountSummaryView } from "./model";

// The claims queries.

/** A single record: read only with an id; the previous record stays on screen while the next loads. */
const useSingle = <T>(queryKey: readonly unknown[], id: string | null, read: (id: string) => Promise<T>) =>
  useQuery({ queryKey, queryFn: () => read(id!), enabled: id !== null, placeholderData: keepPreviousData });

export const useCounts = (matterId: string) =>
  useQuery({ queryKey: claimsKeys.counts(matterId), queryFn: () => claimsReads.counts(matterId) });

export const useCount = (matterId: string, number: string | null) =>
  useSingle(claimsKeys.count(matterId, number), number, (value) => claimsReads.count(matterId, value));

export const useElements = (matterId: string) =>
  useQuery({ queryKey: claimsKeys.elements(matterId), queryFn: () => claimsReads.elements(matterId) });

export const useFacts = (matterId: string) => useQuery({ queryKey: claimsKeys.facts(matterId), queryFn: () => claimsReads.facts(matterId) });

export const useFact = (matterId: string, id: string | null) =>
  useSingle(claimsKeys.fact(matterId, id), id, (value) => claimsReads.fact(matterId, value));

export const useIssues = (matterId: string) => useQuery({ queryKey: claimsKeys.issues(matterId), queryFn: () => claimsReads.issues(matterId) });

export const useIssue = (matterId: string, id: string | null) =>
  useSingle(claimsKeys.issue(matterId, id), id, (value) => claimsReads.issue(matterId, value));

export const useContradictions = (matterId: string) =>
  useQuery({ queryKey: claimsKeys.contradictions(matterId), queryFn: () => claimsReads.contradictions(matterId) });

export const useContradiction = (matterId: string, id: string | null) =>
  useSingle(claimsKeys.contradiction(matterId, id), id, (value) => claimsReads.contradiction(matterId, value));

export const useEvidencePick = (matterId: string) =>
  useQuery({ queryKey: claimsKeys.evidencePick(matterId), queryFn: () => claimsReads.evidencePick(matterId) });

export const usePeoplePick = (matterId: string) =>
  useQuery({ queryKey: claimsKeys.peoplePick(matterId), queryFn: () => claimsReads.peoplePick(matterId) });

const noCounts: readonly CountPick[] = [];
const countPicks = (list: ClaimsList<CountSummaryView>): CountPick[] => list.items.map((c) => ({ number: c.number, title: c.title }));

/** The counts as the navigator lists them, from the same query as the counts section; empty while loading. */
export function useCountPicks(matterId: string): readonly CountPick[] {
  const { data } = useQuery({ queryKey: claimsKeys.counts(matterId), queryFn: () => claimsReads.counts(matterId), select: countPicks });
  return data ?? noCounts;
}
