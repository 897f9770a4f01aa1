import { useQueryClient } from "@tanstack/react-query";
import { useEffect } from "react";
import { graphQueries, isGraphKey } from "../shared/queries";

// While the graph is shown, any other query's invalidation redraws it once,
// 150 ms later (a further invalidation within the wait restarts it).

export const graphRefreshDelay = 150;

export function useGraphFreshness(matterId: string): void {
  const queries = useQueryClient();
  useEffect(() => {
    let timer: ReturnType<typeof setTimeout> | undefined;
    const stop = queries.getQueryCache().subscribe((event) => {
      if (event.type !== "updated" || event.action.type !== "invalidate" || isGraphKey(event.query.queryKey, matterId)) return;
      clearTimeout(timer);
      timer = setTimeout(() => void queries.invalidateQueries({ queryKey: graphQueries.all(matterId) }), graphRefreshDelay);
    });
    return () => {
      clearTimeout(timer);
      stop();
    };
  }, [queries, matterId]);
}
