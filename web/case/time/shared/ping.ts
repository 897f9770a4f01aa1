import { useEffect, useRef } from "react";
import type { TimePing } from "../../../api/time";
import { sendTimePing } from "./calls";

// The time ping: while a case window is in front and in use, it tells the
// service which screen the user works in, and the service builds captured
// time from these. It never reports a failure.

export const pingEveryMs = 120_000;
export const activeWithinMs = 300_000;
const inputEvents = ["pointerdown", "keydown", "wheel", "pointermove"] as const;

export interface PingMoment {
  visible: boolean;
  focused: boolean;
  /** When the last press, key, scroll or pointer move was seen. */
  lastInputAt: number;
  now: number;
  screen: string | null;
}

/** A ping goes out only while the window is visible and focused, was used within 5 minutes, and has a screen title. */
export const shouldPing = (m: PingMoment): boolean => m.visible && m.focused && m.now - m.lastInputAt <= activeWithinMs && !!m.screen;

const cut = (text: string, max: number) => [...text].slice(0, max).join("");

export function pingBody(screen: string, zone: string | undefined): TimePing {
  return zone ? { screen: cut(screen, 120), zone: cut(zone, 64) } : { screen: cut(screen, 120) };
}

export interface PingWindow {
  visible(): boolean;
  focused(): boolean;
  listen(event: string, handler: () => void): () => void;
  now(): number;
  zone(): string | undefined;
}

const browserWindow: PingWindow = {
  visible: () => document.visibilityState === "visible",
  focused: () => document.hasFocus(),
  listen: (event, handler) => {
    window.addEventListener(event, handler, { capture: true, passive: true });
    return () => window.removeEventListener(event, handler, { capture: true });
  },
  now: () => Date.now(),
  zone: () => Intl.DateTimeFormat().resolvedOptions().timeZone,
};

/** Pings at once and then every 2 minutes while the gate allows; answers the function that stops it. */
export function startTimePing(send: (body: TimePing) => unknown, screen: () => string | null, win: PingWindow = browserWindow): () => void {
  let lastInputAt = win.now();
  const unlisten = inputEvents.map((event) =>
    win.listen(event, () => {
      lastInputAt = win.now();
    }),
  );
  const tick = () => {
    const title = screen();
    if (!shouldPing({ visible: win.visible(), focused: win.focused(), lastInputAt, now: win.now(), screen: title })) return;
    try {
      void Promise.resolve(send(pingBody(title!, win.zone()))).catch(() => {});
    } catch {
      // the ping is best effort
    }
  };
  tick();
  const timer = setInterval(tick, pingEveryMs);
  return () => {
    clearInterval(timer);
    for (const stop of unlisten) stop();
  };
}

/** Runs the time ping of a case window with the live service; the screen title is the active tab's. */
export function useTimePing(matterId: string, screenTitle: string | null): void {
  const title = useRef(screenTitle);
  title.current = screenTitle;
  useEffect(() => startTimePing((body) => sendTimePing(matterId, body), () => title.current), [matterId]);
}
