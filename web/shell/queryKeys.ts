// Query keys. Everything read for one matter lies under ["matter", matterId],
// then the resource family, then "list" or "item" and what picks the one:
//   ["matter", "m1", "evidence", "list"]
//   ["matter", "m1", "evidence", "item", "e7"]
//   ["matter", "m1", "claims", "item", "fact", "f3"]
// so invalidating ["matter", matterId] refreshes the whole matter and
// ["matter", matterId, family] one family of it. Each family's queries are
// built in its own query module (queryOptions) from these builders; views use
// those modules and never build a key.

/** The prefix of every query of a matter. */
export const matterKey = (matterId: string) => ["matter", matterId] as const;

/** The key builders of one family of a matter's queries. */
export function matterFamily<F extends string>(family: F) {
  return {
    /** Every query of the family in the matter: the prefix that refreshes them. */
    all: (matterId: string) => [...matterKey(matterId), family] as const,
    list: <R extends readonly unknown[]>(matterId: string, ...which: R) => [...matterKey(matterId), family, "list", ...which] as const,
    item: <R extends readonly unknown[]>(matterId: string, ...which: R) => [...matterKey(matterId), family, "item", ...which] as const,
    /** Matches the family's queries of every matter, for what the firm shares across its matters. */
    inEveryMatter: (query: { queryKey: readonly unknown[] }) => query.queryKey[0] === "matter" && query.queryKey[2] === family,
  };
}

// The families the shell itself reads or refreshes; sections name theirs in their own query modules.

/** The matter itself (`MatterDetail`). */
export const detailKeys = matterFamily("detail");
/** The evidence list and item details; an upload refreshes them. */
export const evidenceKeys = matterFamily("evidence");
export const filesSettingsKeys = matterFamily("files-settings");

/** Keys of what belongs to no one matter. */
export const appKeys = {
  matters: () => ["matters"] as const,
  firms: () => ["firms"] as const,
  me: () => ["me"] as const,
  /** A case folder's status, by the folder itself: two matters may share one. */
  driveStatus: (root: string) => ["drive-status", root] as const,
};
