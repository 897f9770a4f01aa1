import { useEffect, useRef } from "react";
import { listenShell } from "./commands";
import { isDesktop } from "./desktop";

// Application-menu ids reach the page that should act on them: inside the
// desktop shell the focused window's page hears the shell event "menu"; in a
// browser a few key chords stand in for the menu's shortcuts.

export const browserChords: Readonly<Record<string, string>> = {
  "mod+k": "edit.find",
  "mod+z": "edit.undo",
  "mod+shift+z": "edit.redo",
  "mod+w": "file.close_tab",
  "mod+0": "view.navigator",
  "mod+alt+0": "view.inspector",
  "mod+j": "view.ask_ai",
  "mod+shift+e": "case.evidence",
};

type ChordKey = Pick<KeyboardEvent, "metaKey" | "ctrlKey" | "altKey" | "shiftKey" | "key" | "code">;

/** "mod", "alt", "shift" and the key joined by "+"; digits by their physical key, so Alt and Shift don't change them. */
export function chordOf(event: ChordKey): string {
  const digit = /^Digit(\d)$/.exec(event.code);
  const parts: string[] = [];
  if (event.metaKey || event.ctrlKey) parts.push("mod");
  if (event.altKey) parts.push("alt");
  if (event.shiftKey) parts.push("shift");
  parts.push(digit ? digit[1]! : event.key.toLowerCase());
  return parts.join("+");
}

/** Calls `handler` with every menu id meant for this page. */
export function useMenuAction(handler: (menuId: string) => void): void {
  const current = useRef(handler);
  useEffect(() => {
    current.current = handler;
  });
  useEffect(() => {
    if (isDesktop) {
      return listenShell<string>("menu", (menuId) => {
        if (document.hasFocus()) current.current(menuId);
      });
    }
    const onKey = (event: KeyboardEvent) => {
      const menuId = browserChords[chordOf(event)];
      if (!menuId) return;
      event.preventDefault();
      current.current(menuId);
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);
}
