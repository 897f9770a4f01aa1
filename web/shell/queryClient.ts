import { QueryClient } from "@tanstack/react-query";

/** The query cache of this window: retry once after a failure, data stale after 15 s. */
export const queryClient = new QueryClient({
  defaultOptions: { queries: { retry: 1, staleTime: 15_000 } },
});
