import { useEffect, useReducer } from "react";
import { onStorageChange, readStorage, writeStorage } from "../../api/local-storage";
import { driveKey } from "../../api/storage-keys";
import { pickFolder } from "../commands";
import { createStore, useStore } from "../stores/store";

// Which folder of this computer is a matter's case folder. Kept per computer
// in local storage under "hv.drive." and the matter id; `setCaseFolder` is
// its only writer.

/** Counts every set or clear of any matter's case folder; views subscribe and read `caseFolder` again. */
export const caseFolderChanges = createStore(0);

/** The matter's case folder on this computer, or null. */
export function caseFolder(matterId: string): string | null {
  return readStorage(driveKey(matterId)) || null;
}

/** Stores the folder (null or an empty path clears it), then tells the views. */
export function setCaseFolder(matterId: string, path: string | null): void {
  writeStorage(driveKey(matterId), path ? path : null);
  caseFolderChanges.set((n) => n + 1);
}

/** The folder dialog; the chosen path, or null when cancelled or outside the desktop shell. */
export function chooseCaseFolder(): Promise<string | null> {
  return pickFolder();
}

/** The matter's case folder, read again whenever any case folder changes, in this window or another. */
export function useCaseFolder(matterId: string): string | null {
  useStore(caseFolderChanges);
  // The folder is usually chosen in the preferences window, whose writes reach this one only as storage events.
  const [, reread] = useReducer((n: number) => n + 1, 0);
  useEffect(() => onStorageChange(driveKey(matterId), reread), [matterId]);
  return caseFolder(matterId);
}
