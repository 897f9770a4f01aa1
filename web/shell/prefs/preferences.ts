import { onStorageChange, readStorage, writeStorage } from "../../api/local-storage";
import { storageKeys } from "../../api/storage-keys";
import { storedAppearance, type Appearance } from "../theme";

// The per-computer preferences of the General pane. Each is absent in its
// default state: writing the default removes the key.

export type OpenAtLaunch = "cases" | "last";
export type NotifyPreference = "uploads" | "ai";

const notifyKeys: Readonly<Record<NotifyPreference, string>> = {
  uploads: storageKeys.notifyUploads,
  ai: storageKeys.notifyAi,
};

export const getTheme = (): Appearance => storedAppearance();

export const getOpenAtLaunch = (): OpenAtLaunch => (readStorage(storageKeys.openAtLaunch) === "last" ? "last" : "cases");

export function setOpenAtLaunch(value: OpenAtLaunch): void {
  writeStorage(storageKeys.openAtLaunch, value === "cases" ? null : value);
}

/** A notification preference is on unless it holds "off". */
export const getNotify = (kind: NotifyPreference): boolean => readStorage(notifyKeys[kind]) !== "off";

export function setNotify(kind: NotifyPreference, on: boolean): void {
  writeStorage(notifyKeys[kind], on ? null : "off");
}

/** The keys the General pane shows, which other windows may change. */
export const generalKeys: readonly string[] = [storageKeys.theme, storageKeys.openAtLaunch, ...Object.values(notifyKeys)];

/** Calls `changed` whenever another window writes one of the keys; returns the function that stops. */
export function onPreferencesChange(keys: readonly string[], changed: () => void): () => void {
  const stops = keys.map((key) => onStorageChange(key, changed));
  return () => stops.forEach((stop) => stop());
}
