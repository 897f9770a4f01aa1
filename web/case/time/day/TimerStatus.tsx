import { useEffect, useState } from "react";
import { useStore } from "../../../shell/stores/store";
import { formatElapsed } from "../shared/clock";
import { runningTimer } from "../shared/timerStore";

// The running timer in the case window's status bar: shown only while it
// belongs to this matter, ticking every second.

/** The time now, redrawn every `everyMs` while active. */
export function useNow(everyMs: number, active: boolean): number {
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    if (!active) return;
    setNow(Date.now());
    const timer = setInterval(() => setNow(Date.now()), everyMs);
    return () => clearInterval(timer);
  }, [active, everyMs]);
  return now;
}

/** Seconds since a moment, redrawn every second. */
export function useElapsed(startedAt: string | null): number {
  const now = useNow(1000, startedAt !== null);
  return startedAt ? Math.max(0, (now - new Date(startedAt).getTime()) / 1000) : 0;
}

export function TimerDot() {
  return <span className="time-dot" aria-hidden />;
}

export function TimerStatus({ matterId }: { matterId: string }) {
  const timer = useStore(runningTimer);
  const here = timer?.matterId === matterId ? timer : null;
  const seconds = useElapsed(here?.startedAt ?? null);
  if (!here) return null;
  return (
    <span className="time-status" title={here.narrative}>
      <TimerDot />
      <span className="time-elapsed">{formatElapsed(seconds)}</span>
      <span className="time-status-text">{here.narrative}</span>
    </span>
  );
}
