import { closeWindow, holdClose, listenShell } from "../../shell/commands";
import { isDesktop } from "../../shell/desktop";

// Pending saves finish before a window closes or the program ends. While any
// save is registered the window holds its closes; a close request then waits
// for every flush to settle, at most five seconds, and closes the window
// whatever they answered. When the program ends (Quit) the native side asks
// every holding window the same way and ends once each has let go.

export const closeWait = 5_000;

type Flush = () => Promise<unknown>;

const pending = new Set<Flush>();
let installed = false;

/** Adds a flush to the page's pending saves; the answer removes it again. */
export function registerPendingSave(flush: Flush): () => void {
  pending.add(flush);
  if (pending.size === 1) void holdClose(true).catch(() => undefined);
  return () => {
    if (!pending.delete(flush)) return;
    if (pending.size === 0) void holdClose(false).catch(() => undefined);
  };
}

/** Settles when every flush has settled or the time has passed, whichever comes first. */
export function flushAll(flushes: readonly Flush[], wait = closeWait): Promise<void> {
  const settled = Promise.allSettled(flushes.map((flush) => Promise.resolve().then(flush))).then(() => undefined);
  let timer: ReturnType<typeof setTimeout> | undefined;
  const timeout = new Promise<void>((resolve) => {
    timer = setTimeout(resolve, wait);
  });
  return Promise.race([settled, timeout]).finally(() => clearTimeout(timer));
}

/**
 * Settles every pending save (at most `closeWait`), then empties the set and lets go of the window's
 * closes. This is also what the program's end (Quit, a restart after an update) asks of a window that
 * holds its closes: letting go tells the native side this window is done; the window stays open until
 * the program ends.
 */
async function settlePending(): Promise<void> {
  await flushAll([...pending]);
  pending.clear();
  await holdClose(false).catch(() => undefined);
}

/** What a close request does: nothing with no pending save; else flush, clear, release and close. */
export async function onCloseRequested(): Promise<void> {
  if (pending.size === 0) return;
  await settlePending();
  await closeWindow();
}

/** Installs the guard once per page, inside the desktop shell only. */
export function installCloseGuard(): void {
  if (installed || !isDesktop) return;
  installed = true;
  listenShell<null>("close-requested", () => void onCloseRequested());
  listenShell<null>("quit-requested", () => void settlePending());
}
