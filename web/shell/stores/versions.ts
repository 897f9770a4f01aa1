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

const keyOf = (kind: string, matterId: string, id: string) => JSON.stringify([kind, matterId, id]);

/** The box of one record, named by its kind, matter and id; it starts at the version the user saw. */
export function recordVersion<V extends string | null>(seen: V, kind: string, matterId: string, id: string): VersionBox<V> {
  const key = keyOf(kind, matterId, id);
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

/**
 * The box of a write the service takes without a version (a mark or a flag of the record): it sends
 * none, yet each answer's version becomes the record's newest, as its version moved on all the same,
 * so that undoing an earlier edit of the record afterwards is not refused as someone else's change.
 */
export function unguardedVersion(kind: string, matterId: string, id: string): VersionBox {
  const key = keyOf(kind, matterId, id);
  return {
    get version() {
      return null;
    },
    set version(value: string | null) {
      newest.set(key, value);
    },
  };
}
