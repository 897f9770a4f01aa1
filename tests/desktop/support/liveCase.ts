import { rmSync } from "node:fs";
import type { Server } from "node:http";
import { expect } from "vitest";
import { binary, startDriver, type Driver } from "../driver";
import { newSession, type Session } from "../webdriver";
import { pageActions, stopDriver } from "./pages";
import { listen, storedSession, type ServiceTokens } from "./standIn";

// The program on the live backend against a desktop test's loopback stand-in for the service: the
// stand-in starts with a session stored for it, the launch window restores that session, and the
// case of matter "m1" opens.

/** A desktop test's program, its driver and the stand-in's address. */
export interface LiveProgram {
  origin: string;
  driver: Driver;
  session: Session;
}

/**
 * Starts the stand-in on a loopback port, stores a session for it in the keychain as an earlier
 * sign-in on this computer would have left it, and starts the program under a driver of its own
 * (with `env` on top of the test run's environment).
 */
export async function startLiveProgram(standIn: { server: Server; tokens: ServiceTokens }, env: Record<string, string> = {}): Promise<LiveProgram> {
  const origin = await listen(standIn.server);
  storedSession.put(origin, standIn.tokens.first());
  const driver = await startDriver(env);
  const session = await newSession(driver.url, binary);
  return { origin, driver, session };
}

/**
 * Sets the live backend and the stand-in's address (and any further local-storage values), restores
 * the stored session, opens the case window and switches to it.
 */
export async function openLiveCase(session: Session, origin: string, storage: Record<string, string> = {}): Promise<void> {
  expect(await restoreLiveSession(session, origin, storage)).toBe(true);
  await pageActions(() => session).openCase("m1", "Fictitious v. Example");
}

/**
 * Once the bridge is there, points the page at the stand-in's origin on the live backend (with any
 * further local-storage values) and restores the session the keychain holds; true when restored.
 */
export async function restoreLiveSession(session: Session, origin: string, storage: Record<string, string> = {}): Promise<unknown> {
  await pageActions(() => session).until("return window.halvanto && window.halvanto.label", "the bridge");
  return session.executeAsync<unknown>(
    `const [origin, storage, done] = arguments;
     for (const [key, value] of Object.entries({ "hv.server": origin, "hv.backend": "live", ...storage })) localStorage.setItem(key, value);
     window.halvanto.invoke("auth_restore", { server: origin }).then(done, (error) => done(error));`,
    origin,
    storage,
  );
}

export interface LiveCaseRun {
  session?: Session;
  driver?: Driver;
  service?: Server;
  origin: string;
  /** The test's own folder, removed at the end. */
  work?: string;
  /** The further local-storage keys `openLiveCase` was given. */
  storage?: readonly string[];
}

/** Ends what `openLiveCase` and its test began: the local-storage values, the windows, the driver, the stored session, the stand-in and the work folder. */
export async function closeLiveCase({ session, driver, service, origin, work, storage = [] }: LiveCaseRun): Promise<void> {
  await session
    ?.execute(`for (const key of arguments[0]) localStorage.removeItem(key); return null;`, ["hv.backend", "hv.server", ...storage])
    .catch(() => undefined);
  await session?.close();
  await stopDriver(driver);
  storedSession.clear(origin);
  await new Promise((done) => service?.close(done));
  if (work) rmSync(work, { recursive: true, force: true });
}
