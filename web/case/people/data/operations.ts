import { reloadOnConflict } from "../../../shell/errors";
import { errorText, toast } from "../../../shell/stores/toasts";
import { performOperation } from "../../../shell/stores/undo";
import { commonTexts } from "../texts";

// What the people operations share: values compared for a change set, the
// conflict message of a 409, and creating outside the undo stack.

/** Equal by value: arrays and objects compared as their JSON, null and a missing value alike. */
export const sameByValue = (_field: unknown, a: unknown, b: unknown): boolean => JSON.stringify(a ?? null) === JSON.stringify(b ?? null);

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
