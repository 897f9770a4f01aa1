// The version of each record as the newest answer about it gave it, which
// an edit sends back so that the service can refuse a change made over
// someone else's. Undo runs after whatever came later: a record edited
// twice, the second edit undone and then the first, must have the first's
// undo build on the version the second's undo left, not on the one its own
// edit answered, or the service refuses it as someone else's change. So
// every edit, undo and redo of one record shares one box. A new edit starts
// it at the version on screen, so that a change made elsewhere meanwhile
// still shows as a conflict.

export interface VersionBox<V extends string | null = string | null> {
  version: V;
}

const newest = new Map<string, string | null>();

/** The box of one record, named by its kind, matter and id; it starts at the version the user saw. */
export function recordVersion<V extends string | null>(seen: V, kind: string, matterId: string, id: string): VersionBox<V> {
  const key = JSON.stringify([kind, matterId, id]);
  newest.set(key, seen);
  return {
    get version() {
      return newest.get(key) as V;
    },
    set version(value: V) {
      newest.set(key, value);
    },
  };
}
