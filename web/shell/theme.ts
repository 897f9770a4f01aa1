import { onStorageChange, readStorage, writeStorage } from "../api/local-storage";
import { storageKeys } from "../api/storage-keys";

// The appearance, per computer: follow the system, or force light or dark.
// Shown as `data-theme` on the root element; the stylesheet does the rest.

export type Appearance = "system" | "light" | "dark";

const asAppearance = (value: string | null): Appearance => (value === "light" || value === "dark" ? value : "system");

export function applyTheme(appearance: Appearance): void {
  const root = document.documentElement;
  if (appearance === "system") root.removeAttribute("data-theme");
  else root.setAttribute("data-theme", appearance);
}

/** The stored appearance; anything but "light" or "dark" is "system". */
export function storedAppearance(): Appearance {
  return asAppearance(readStorage(storageKeys.theme));
}

/** Applies the stored appearance and follows changes other windows make. Returns the function that stops following. */
export function initTheme(): () => void {
  applyTheme(storedAppearance());
  return onStorageChange(storageKeys.theme, (value) => applyTheme(asAppearance(value)));
}

export function setTheme(appearance: Appearance): void {
  writeStorage(storageKeys.theme, appearance === "system" ? null : appearance);
  applyTheme(appearance);
}

/** The menu ids that choose an appearance. */
export const themeMenuIds: Readonly<Record<string, Appearance>> = {
  "view.theme.system": "system",
  "view.theme.light": "light",
  "view.theme.dark": "dark",
};
