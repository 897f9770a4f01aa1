// Undoing a deletion makes the record again under a new id. Writes pass every
// id through this map first, so a redo or a later undo reaches the record
// that exists now.

const maxSteps = 100;

export interface IdForwarding {
  /** Records that `from` now lives on as `to`. */
  remember(from: string, to: string): void;
  /** The id the record has now, following the map at most 100 steps. */
  forward(id: string): string;
}

export function createIdForwarding(): IdForwarding {
  const next = new Map<string, string>();
  return {
    remember(from, to) {
      if (from !== to) next.set(from, to);
    },
    forward(id) {
      let current = id;
      for (let step = 0; step < maxSteps; step++) {
        const after = next.get(current);
        if (after === undefined) break;
        current = after;
      }
      return current;
    },
  };
}
