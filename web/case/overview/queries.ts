import { queryOptions } from "@tanstack/react-query";
import type { MatterDetail } from "../../api/matters";
import { readDashboard } from "./calls";

// The overview's query: the matter's dashboard, read once the matter's detail
// (with its practice area, capabilities and badges) is known.

export const overviewQueries = {
  all: (matterId: string) => ["matter", matterId, "dashboard"] as const,
  dashboard: (matter: MatterDetail) =>
    queryOptions({ queryKey: [...overviewQueries.all(matter.id), "item"] as const, queryFn: () => readDashboard(matter) }),
};
