import { keepPreviousData, useQuery } from "@tanstack/react-query";
import type { CountPick } from "../../../shell/frame/frameParts";
import { claimsReads } from "./calls";
import { claimsKeys } from "./keys";
import type { ClaimsList, CountSummaryView } from "./model";

// The claims queries. Single records are read only with an id, and keep the
// previous record on screen while the next one loads.

export const useCounts = (matterId: string) =>
  useQuery({ queryKey: claimsKeys.counts(matterId), queryFn: () => claimsReads.counts(matterId) });

export const useCount = (matterId: string, number: string | null) =>
  useQuery({
    queryKey: claimsKeys.count(matterId, number),
    queryFn: () => claimsReads.count(matterId, number!),
    enabled: number !== null,
    placeholderData: keepPreviousData,
  });

export const useElements = (matterId: string) =>
  useQuery({ queryKey: claimsKeys.elements(matterId), queryFn: () => claimsReads.elements(matterId) });

export const useFacts = (matterId: string) => useQuery({ queryKey: claimsKeys.facts(matterId), queryFn: () => claimsReads.facts(matterId) });

export const useFact = (matterId: string, id: string | null) =>
  useQuery({
    queryKey: claimsKeys.fact(matterId, id),
    queryFn: () => claimsReads.fact(matterId, id!),
    enabled: id !== null,
    placeholderData: keepPreviousData,
  });

export const useIssues = (matterId: string) => useQuery({ queryKey: claimsKeys.issues(matterId), queryFn: () => claimsReads.issues(matterId) });

export const useIssue = (matterId: string, id: string | null) =>
  useQuery({
    queryKey: claimsKeys.issue(matterId, id),
    queryFn: () => claimsReads.issue(matterId, id!),
    enabled: id !== null,
    placeholderData: keepPreviousData,
  });

export const useContradictions = (matterId: string) =>
  useQuery({ queryKey: claimsKeys.contradictions(matterId), queryFn: () => claimsReads.contradictions(matterId) });

export const useContradiction = (matterId: string, id: string | null) =>
  useQuery({
    queryKey: claimsKeys.contradiction(matterId, id),
    queryFn: () => claimsReads.contradiction(matterId, id!),
    enabled: id !== null,
    placeholderData: keepPreviousData,
  });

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
