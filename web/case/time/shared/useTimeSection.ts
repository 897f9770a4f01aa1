import { useQuery } from "@tanstack/react-query";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { userQueries } from "../../../shell/queries";
import { useTimeActions } from "./actions";
import { timePermissions } from "./permissions";
import { timeQueries } from "./queries";

/** What every tab of the time section uses: the signed-in user, the permissions, the people and the actions. */
export function useTimeSection(ctx: ViewContext) {
  const me = useQuery(userQueries.me()).data;
  const people = useQuery(timeQueries.people(ctx.matterId)).data?.items ?? [];
  const actions = useTimeActions(ctx.matterId);
  const selfId = me?.id ?? null;
  return { selfId, people, actions, may: timePermissions(ctx, selfId) };
}

export type TimeSectionData = ReturnType<typeof useTimeSection>;
