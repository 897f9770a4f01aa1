// Facts about where the page runs, read once at load.

function platformText(): string {
  if (typeof navigator === "undefined") return "";
  return navigator.platform || navigator.userAgent || "";
}

/** True on a Mac: the navigator's platform (or user agent when that is empty) names it. */
export const isMac = platformText().includes("Mac");

/** The prefix of shortcut labels in menus and buttons. */
export const modKey = isMac ? "⌘" : "Ctrl+";

/** The parsed query of the page's address (form-encoded values decoded). */
export const queryParams: Readonly<Record<string, string>> =
  typeof location === "undefined" ? {} : Object.fromEntries(new URLSearchParams(location.search));
