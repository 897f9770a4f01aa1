import { queryOptions, useQuery } from "@tanstack/react-query";
import { matterFamily } from "../../shell/queryKeys";
import { reviewCalls } from "./calls";
import { reviewRecord } from "./model";

// The review queue's query, under ["matter", matterId, "review"].

export const reviewKeys = matterFamily("review");

export const reviewQueries = {
  all: reviewKeys.all,
  queue: (matterId: string) =>
    queryOptions({
      queryKey: reviewKeys.list(matterId, "pending"),
      queryFn: async () => {
        const page = await reviewCalls.pending(matterId);
        return { items: page.items.map(reviewRecord), total: page.total };
      },
    }),
};

/** The first page of the matter's pending suggestions, as the queue shows them, with the service's total. */
export const useReviewQueue = (matterId: string) => useQuery(reviewQueries.queue(matterId));
