// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { afterEach, describe, expect, test, vi } from "vitest";
import { render } from "../../../../tests/web/render";
import { graphQueries, timelineQueries, transactionQueries } from "../shared/queries";
import { useGraphFreshness } from "./useGraphFreshness";

// While the graph is shown, another query's invalidation refreshes it once,
// 150 ms after the last of a burst; its own invalidations do not.

function Watcher({ matterId }: { matterId: string }) {
  useGraphFreshness(matterId);
  return null;
}

afterEach(() => vi.useRealTimers());

describe("graph freshness", () => {
  test("one refresh 150 ms after the last other invalidation, none for its own", async () => {
    const queries = new QueryClient();
    for (const key of [timelineQueries.all("m"), transactionQueries.all("m"), graphQueries.all("m")]) queries.setQueryData([...key, "list"], { items: [] });
    const view = await render(<Watcher matterId="m" />, queries);
    vi.useFakeTimers();
    const spy = vi.spyOn(queries, "invalidateQueries");
    const graphRefreshes = () => spy.mock.calls.filter(([filter]) => filter?.queryKey?.[2] === "graph").length;

    void queries.invalidateQueries({ queryKey: timelineQueries.all("m") });
    vi.advanceTimersByTime(100);
    void queries.invalidateQueries({ queryKey: transactionQueries.all("m") });
    vi.advanceTimersByTime(149);
    expect(graphRefreshes()).toBe(0);
    vi.advanceTimersByTime(1);
    expect(graphRefreshes()).toBe(1);
    vi.advanceTimersByTime(1000);
    expect(graphRefreshes()).toBe(1);

    view.unmount();
    void queries.invalidateQueries({ queryKey: timelineQueries.all("m") });
    vi.advanceTimersByTime(1000);
    expect(graphRefreshes()).toBe(1);
  });
});
