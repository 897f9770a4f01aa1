import { roundedQuotient } from "./rounding";

// Durations as the time section writes them: hours with one decimal, clock
// durations and a running timer. Kept apart from the rest of the units so
// that the status bar's timer loads without them.

/** Hours with one decimal: "1.5". */
export const formatHours = (minutes: number): string => (roundedQuotient(minutes, 10, 60) / 10).toFixed(1);

/** A clock duration H:MM. */
export function formatClock(minutes: number): string {
  const whole = Math.max(0, Math.round(minutes));
  return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, "0")}`;
}

/** "H:MM · h.h". */
export const formatDuration = (minutes: number): string => `${formatClock(minutes)} · ${formatHours(minutes)}`;

/** An elapsed timer: H:MM:SS, or M:SS under an hour. */
export function formatElapsed(seconds: number): string {
  const s = Math.max(0, Math.floor(seconds));
  const two = (n: number) => String(n).padStart(2, "0");
  const h = Math.floor(s / 3600);
  const m = Math.floor((s % 3600) / 60);
  return h > 0 ? `${h}:${two(m)}:${two(s % 60)}` : `${m}:${two(s % 60)}`;
}
