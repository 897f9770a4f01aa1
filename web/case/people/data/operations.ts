import { reloadOnConflict } from "../../../shell/errors";
import { errorText, toast } from "../../../shell/stores/toasts";
import { performOperation } from "../../../shell/stores/undo";
import { commonTexts } from "../texts";

// What the people operations share: change sets compared by value, the
// conflict message of a 409, and creating outside the undo stack.

const same = (a: unknown, b: unknown): boolean => JSON.stringify(a ?? null) === JSON.stringify(b ?? null);

/**
 * The given fields whose new value is defined and differs by value from the
 * record's, and the record's values of those fields (for undo); null when
 * nothing changes.
 */
export function changeSet<C extends object>(record: object, changes: Readonly<C>, keys: readonly (keyof C & string)[]): { next: Partial<C>; back: Partial<C> } | null {
  const next: Partial<C> = {};
  const back: Partial<C> = {};
  const old = record as Record<string, unknown>;
  for (const key of keys) {
    const value = changes[key];
    if (value === undefined || same(value, old[key])) continue;
    next[key] = value;
    back[key] = (old[key] ?? null) as C[keyof C & string];
  }
  return Object.keys(next).length === 0 ? null : { next, back };
}

/** Runs a versioned write; a 409 refreshes the views and fails with the conflict message about `name`. */
export const guarded = <T>(name: string, refresh: () => void, write: () => Promise<T>): Promise<T> => reloadOnConflict(write, refresh, () => commonTexts.conflict(name));

/**
 * Creates outside the undo stack, so that a failed create pushes nothing;
 * then pushes an operation that creates again on redo and removes the newest
 * record on undo. Resolves to the created id, or null when it failed.
 */
export async function created(create: () => Promise<{ id: string }>, remove: (id: string) => Promise<unknown>, label: string, refresh: () => void): Promise<string | null> {
  let id: string;
  try {
    id = (await create()).id;
  } catch (error) {
    toast(errorText(error), { tone: "error" });
    return null;
  }
  const first = id;
  let current = id;
  let fresh = true;
  await performOperation({
    label,
    run: async () => {
      if (fresh) {
        fresh = false;
        return;
      }
      current = (await create()).id;
    },
    undo: () => remove(current),
    refresh,
  });
  return first;
}
