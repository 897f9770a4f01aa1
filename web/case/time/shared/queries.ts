import { keepPreviousData, queryOptions } from "@tanstack/react-query";
import { matterFamily } from "../../../shell/queryKeys";
import { timeCalls } from "./calls";

// The queries of time and billing, all under ["matter", matterId, "time"]:
// every change invalidates that prefix. Entry and expense lists keep showing
// the previous range's rows while a new range loads.

/** The timer is asked for again every minute. */
export const timerRefetchMs = 60_000;

const keys = matterFamily("time");

export const timeQueries = {
  all: keys.all,
  entries: (matterId: string, from: string, to: string) =>
    queryOptions({
      queryKey: keys.list(matterId, "entries", from, to),
      queryFn: () => timeCalls.entries(matterId, from, to),
      placeholderData: keepPreviousData,
    }),
  entry: (matterId: string, id: string) =>
    queryOptions({ queryKey: keys.item(matterId, "entry", id), queryFn: () => timeCalls.entry(matterId, id) }),
  people: (matterId: string) => queryOptions({ queryKey: keys.list(matterId, "people"), queryFn: () => timeCalls.people(matterId) }),
  timer: (matterId: string) =>
    queryOptions({ queryKey: keys.item(matterId, "timer"), queryFn: () => timeCalls.timer(matterId), refetchInterval: timerRefetchMs }),
  expenses: (matterId: string, from: string, to: string) =>
    queryOptions({
      queryKey: keys.list(matterId, "expenses", from, to),
      queryFn: () => timeCalls.expenses(matterId, from, to),
      placeholderData: keepPreviousData,
    }),
  references: (matterId: string) =>
    queryOptions({ queryKey: keys.list(matterId, "references"), queryFn: () => timeCalls.references(), staleTime: Infinity }),
  rates: (matterId: string) => queryOptions({ queryKey: keys.list(matterId, "rates"), queryFn: () => timeCalls.rates(matterId) }),
};
