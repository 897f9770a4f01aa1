import { keepPreviousData, queryOptions } from "@tanstack/react-query";
import { timeCalls } from "./calls";

// The queries of time and billing, all under ["matter", matterId, "time"]:
// every change invalidates that prefix. Entry and expense lists keep showing
// the previous range's rows while a new range loads.

/** The timer is asked for again every minute. */
export const timerRefetchMs = 60_000;

export const timeQueries = {
  all: (matterId: string) => ["matter", matterId, "time"] as const,
  entries: (matterId: string, from: string, to: string) =>
    queryOptions({
      queryKey: [...timeQueries.all(matterId), "entries", "list", from, to] as const,
      queryFn: () => timeCalls.entries(matterId, from, to),
      placeholderData: keepPreviousData,
    }),
  entry: (matterId: string, id: string) =>
    queryOptions({ queryKey: [...timeQueries.all(matterId), "entries", "item", id] as const, queryFn: () => timeCalls.entry(matterId, id) }),
  people: (matterId: string) => queryOptions({ queryKey: [...timeQueries.all(matterId), "people", "list"] as const, queryFn: () => timeCalls.people(matterId) }),
  timer: (matterId: string) =>
    queryOptions({ queryKey: [...timeQueries.all(matterId), "timer", "item"] as const, queryFn: () => timeCalls.timer(matterId), refetchInterval: timerRefetchMs }),
  expenses: (matterId: string, from: string, to: string) =>
    queryOptions({
      queryKey: [...timeQueries.all(matterId), "expenses", "list", from, to] as const,
      queryFn: () => timeCalls.expenses(matterId, from, to),
      placeholderData: keepPreviousData,
    }),
  references: (matterId: string) =>
    queryOptions({ queryKey: [...timeQueries.all(matterId), "references", "list"] as const, queryFn: () => timeCalls.references(), staleTime: Infinity }),
  rates: (matterId: string) => queryOptions({ queryKey: [...timeQueries.all(matterId), "rates", "list"] as const, queryFn: () => timeCalls.rates(matterId) }),
};
