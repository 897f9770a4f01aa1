import { execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import { deadlines, waitFor as waitUntil } from "../deadlines";

// A small client for WebKitGTK's WebDriver (the W3C protocol over HTTP), which drives the program's
// real windows: the driver starts the program with "--automation" and talks to its web views.

export interface Session {
  id: string;
  /** Runs an async function body in the current window's page; `done` is the last argument. */
  executeAsync<T>(body: string, ...args: unknown[]): Promise<T>;
  execute<T>(body: string, ...args: unknown[]): Promise<T>;
  windowHandles(): Promise<string[]>;
  switchTo(handle: string): Promise<void>;
  currentHandle(): Promise<string>;
  close(): Promise<void>;
}

async function request<T>(base: string, method: string, path: string, body?: unknown): Promise<T> {
  const response = await fetch(`${base}${path}`, {
    method,
    headers: body === undefined ? {} : { "content-type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const answer = (await response.json()) as { value: T & { error?: string; message?: string } };
  if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${answer.value.error}: ${answer.value.message}`);
  return answer.value;
}

/**
 * What a person would see: the whole virtual display, as a PNG under build/screenshots. The display
 * lags the page's own rendering, so after the page's next two frames it is taken again until two
 * captures in a row are the same; a display still changing by the deadline (a spinner) gives its latest.
 */
export async function screenshotDisplay(session: Session, name: string): Promise<string> {
  await session.executeAsync(`const done = arguments[0];
    requestAnimationFrame(() => requestAnimationFrame(() => done()));`);
  const capture = () => execFileSync("import", ["-window", "root", "-define", "png:exclude-chunks=date,time", "png:-"]);
  let latest = capture();
  await waitUntil(
    () => {
      const next = capture();
      const settled = next.equals(latest);
      latest = next;
      return settled || undefined;
    },
    "the display to settle",
    { within: deadlines.display, every: 100 },
  ).catch(() => undefined);
  mkdirSync("build/screenshots", { recursive: true });
  const file = `build/screenshots/${name}.png`;
  writeFileSync(file, latest);
  return file;
}

export async function newSession(driver: string, binary: string, args: string[] = []): Promise<Session> {
  const created = await request<{ sessionId: string }>(driver, "POST", "/session", {
    // An async script may run as long as the slowest work a test waits for in the page.
    capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary, args: ["--automation", ...args] }, timeouts: { script: deadlines.slowWork } } },
  });
  const base = `/session/${created.sessionId}`;
  const call = <T>(method: string, path: string, body?: unknown) => request<T>(driver, method, `${base}${path}`, body);
  return {
    id: created.sessionId,
    executeAsync: (body, ...args) => call("POST", "/execute/async", { script: body, args }),
    execute: (body, ...args) => call("POST", "/execute/sync", { script: body, args }),
    windowHandles: () => call("GET", "/window/handles"),
    switchTo: async (handle) => {
      await call("POST", "/window", { handle });
    },
    currentHandle: () => call("GET", "/window"),
    // Ending the session closes the windows; the program may be gone before the driver's last word.
    close: async () => {
      await call("DELETE", "").catch((error: Error) => {
        if (!error.message.includes("no such window")) throw error;
      });
    },
  };
}

/** Waits until `probe` gives a value other than undefined, or fails once `within` ms have passed. */
export function waitFor<T>(probe: () => Promise<T | undefined>, what: string, within: number = deadlines.working): Promise<T> {
  return waitUntil(probe, what, { within, every: 100 });
}
