import { queryOptions } from "@tanstack/react-query";
import { backend } from "./backend";
import { listFirms } from "./firms";
import { appKeys, detailKeys } from "./queryKeys";

// The queries the shell's own screens read: the matter a window shows, and
// what the signed-in user sees before any matter (the user, the case list,
// the firms). Windows add their own options (a refetch interval, a condition)
// by spreading these.

export const matterQueries = {
  /** The matter itself; the case window refetches it periodically, and its status bar tells when it last did. */
  detail: (matterId: string) => queryOptions({ queryKey: detailKeys.item(matterId), queryFn: () => backend().matter(matterId) }),
};

export const userQueries = {
  me: () => queryOptions({ queryKey: appKeys.me(), queryFn: () => backend().me() }),
  matters: () => queryOptions({ queryKey: appKeys.matters(), queryFn: () => backend().matters() }),
  /** Shared by the case list and the new-case window. */
  firms: () => queryOptions({ queryKey: appKeys.firms(), queryFn: listFirms }),
};
