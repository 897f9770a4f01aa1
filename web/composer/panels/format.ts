// Small formatting rules the panels share.

const shortTimeFormat = new Intl.DateTimeFormat(undefined, { month: "short", day: "numeric", hour: "numeric", minute: "2-digit" });

/** Short month, day, hour and two-digit minute in the user's locale; empty for a missing or unreadable time. */
export function shortTime(at: string | null | undefined): string {
  if (!at) return "";
  const date = new Date(at);
  return Number.isNaN(date.getTime()) ? "" : shortTimeFormat.format(date);
}

/** True when the key press is modifier+Return, which sends a panel's text. */
export const isSendKey = (event: { key: string; metaKey: boolean; ctrlKey: boolean }): boolean =>
  event.key === "Enter" && (event.metaKey || event.ctrlKey);
