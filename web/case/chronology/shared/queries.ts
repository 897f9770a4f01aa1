import { keepPreviousData, queryOptions, type QueryClient } from "@tanstack/react-query";
import { chronologyReads } from "./calls";

// The chronology's queries, one factory per resource family, with keys
// under ["matter", matterId, family, ...]. Every chronology write refreshes
// all four families of the matter.

export const timelineQueries = {
  all: (m: string) => ["matter", m, "timeline"] as const,
  list: (m: string) => queryOptions({ queryKey: [...timelineQueries.all(m), "list"], queryFn: () => chronologyReads.timeline(m) }),
  /** The people an event may name. */
  people: (m: string) => queryOptions({ queryKey: [...timelineQueries.all(m), "list", "people"], queryFn: () => chronologyReads.people(m) }),
};

export const transactionQueries = {
  all: (m: string) => ["matter", m, "transactions"] as const,
  /** The client's name, which decides each transaction's direction. */
  client: (m: string) => queryOptions({ queryKey: [...transactionQueries.all(m), "list", "client"], queryFn: () => chronologyReads.clientName(m), staleTime: Infinity }),
  list: (m: string) => queryOptions({ queryKey: [...transactionQueries.all(m), "list"], queryFn: () => chronologyReads.transactions(m) }),
  /** Read only with an id; the previous record stays on screen while the next loads. */
  item: (m: string, id: string | null) =>
    queryOptions({
      queryKey: [...transactionQueries.all(m), "item", id],
      queryFn: () => chronologyReads.transaction(m, id!),
      enabled: id !== null,
      placeholderData: keepPreviousData,
    }),
};

export const damagesQueries = {
  all: (m: string) => ["matter", m, "damages"] as const,
  list: (m: string) => queryOptions({ queryKey: [...damagesQueries.all(m), "list"], queryFn: () => chronologyReads.damages(m) }),
  item: (m: string, id: string | null) =>
    queryOptions({
      queryKey: [...damagesQueries.all(m), "item", id],
      queryFn: () => chronologyReads.damage(m, id!),
      enabled: id !== null,
      placeholderData: keepPreviousData,
    }),
  /** The matter's count numbers, for the count choices. */
  counts: (m: string) => queryOptions({ queryKey: [...damagesQueries.all(m), "list", "counts"], queryFn: () => chronologyReads.counts(m) }),
};

export const graphQueries = {
  all: (m: string) => ["matter", m, "graph"] as const,
  /** Always refetched when the graph view mounts. */
  list: (m: string) => queryOptions({ queryKey: [...graphQueries.all(m), "list"], queryFn: () => chronologyReads.graph(m), refetchOnMount: "always" }),
};

const families = [timelineQueries, transactionQueries, damagesQueries, graphQueries] as const;

/** Refreshes every chronology query of the matter. */
export function refreshChronology(queries: QueryClient, m: string): void {
  for (const family of families) void queries.invalidateQueries({ queryKey: family.all(m) });
}

/** True for a key of the graph family. */
export const isGraphKey = (key: readonly unknown[], m: string): boolean => key[0] === "matter" && key[1] === m && key[2] === "graph";
