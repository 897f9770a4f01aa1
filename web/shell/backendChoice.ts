import { readStorage, writeStorage } from "../api/local-storage";
import { storageKeys } from "../api/storage-keys";
import { isDesktop } from "./desktop";

// Which data source answers: the live service or the built-in sample backend.

export type BackendKind = "live" | "sample";

/** "hv.backend" as stored; any value other than "live" or "sample" counts as absent. */
export function backendPreference(): BackendKind | null {
  const value = readStorage(storageKeys.backend);
  return value === "live" || value === "sample" ? value : null;
}

export function setBackendPreference(value: BackendKind | null): void {
  writeStorage(storageKeys.backend, value);
}

/** Live only inside the desktop shell with "hv.backend" holding "live"; decided anew at every call. */
export function backendKind(): BackendKind {
  return isDesktop && backendPreference() === "live" ? "live" : "sample";
}
