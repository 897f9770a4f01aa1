import { reloadOnConflict } from "../../../shell/errors";
import { performCreation } from "../../../shell/stores/undo";
import { commonTexts } from "../texts";

// What the people operations share: values compared for a change set, the
// conflict message of a 409, and creating outside the undo stack.

/** Equal by value: arrays and objects compared as their JSON, null and a missing value alike. */
export const sameByValue = (_field: unknown, a: unknown, b: unknown): boolean => JSON.stringify(a ?? null) === JSON.stringify(b ?? null);

/** Runs a versioned write; a 409 refreshes the views and fails with the conflict message about `name`. */
export const guarded = <T>(name: string, refresh: () => void, write: () => Promise<T>): Promise<T> => reloadOnConflict(write, refresh, () => commonTexts.conflict(name));

/** Creates with undo (performCreation); resolves to the created id, or null when it failed. */
export const created = async (create: () => Promise<{ id: string }>, remove: (id: string) => Promise<unknown>, label: string, refresh: () => void): Promise<string | null> =>
  (await performCreation(create, remove, () => label, refresh))?.id ?? null;
