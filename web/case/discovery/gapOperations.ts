import type { WorkStatus } from "../../api/enums";
import { allOrRefresh } from "../../shell/stores/undo";
import { gapWrites, type GapChanges } from "./calls";
import type { GapFields, GapRow } from "./model";
import type { DiscoveryOperations } from "./operations";
import { discoveryId } from "./shared";
import { gapTexts } from "./texts";
import { gapStatuses } from "./vocabulary";

// The gap register's operations, all through the discovery runner.

/** The fields of `next` whose JSON text differs from the gap's, with the gap's old values beside them. */
export function changedFields<T extends object>(old: T, next: Partial<T>): { now: Partial<T>; before: Partial<T> } {
  const now: Partial<T> = {};
  const before: Partial<T> = {};
  for (const key of Object.keys(next) as (keyof T)[]) {
    const value = next[key];
    if (value === undefined || JSON.stringify(value) === JSON.stringify(old[key] ?? null)) continue;
    now[key] = value;
    before[key] = (old[key] ?? null) as T[keyof T];
  }
  return { now, before };
}

export function gapOperations(matterId: string, ops: DiscoveryOperations) {
  const writes = gapWrites;
  // each gap is patched on its own: one refused, the others have changed all the same
  const patchEach = (gaps: readonly GapRow[], status: (g: GapRow) => WorkStatus) =>
    allOrRefresh(
      gaps.map((g) => writes.edit(matterId, g.id, { status: status(g) })),
      ops.refresh,
    );

  return {
    /** Sets the status of the gaps that have another; nothing happens (and nothing is pushed) when none has. */
    setStatus: async (gaps: readonly GapRow[], status: WorkStatus): Promise<boolean> => {
      const changing = gaps.filter((g) => g.status !== status);
      if (changing.length === 0) return false;
      return ops.perform({
        label: gapTexts.statusLabel(gapStatuses[status].verb, changing.map((g) => g.title)),
        run: () => patchEach(changing, () => status),
        undo: () => patchEach(changing, (g) => g.status),
      });
    },

    /** Adds a gap; undo deletes it under the id the service gave. */
    create: async (fields: GapFields): Promise<string | null> => {
      const gap: GapRow = {
        ...fields,
        id: discoveryId("gap"),
        status: "OPEN",
        aiGenerated: false,
        element: null,
        person: null,
        paragraph: null,
        assignee: null,
        createdAt: new Date().toISOString(),
      };
      let id = gap.id;
      const done = await ops.perform({
        label: gapTexts.added(gap.title),
        run: async () => {
          id = (await writes.create(matterId, gap)).id;
        },
        undo: () => writes.remove(matterId, id),
      });
      return done ? id : null;
    },

    /** Edits what changed; nothing changed does nothing. */
    edit: async (gap: GapRow, fields: GapChanges): Promise<boolean> => {
      const { now, before } = changedFields(gap, fields);
      if (Object.keys(now).length === 0) return true;
      return ops.perform({
        label: gapTexts.edited(gap.title),
        run: () => writes.edit(matterId, gap.id, now),
        undo: () => writes.edit(matterId, gap.id, before),
      });
    },

    remove: (gap: GapRow): Promise<boolean> => ops.performOnce(gapTexts.removed(gap.title), () => writes.remove(matterId, gap.id)),
  };
}
