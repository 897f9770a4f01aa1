import { spawn, type ChildProcess } from "node:child_process";
import { createServer } from "node:net";
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import type { TestProject } from "vitest/node";
import { deadlines, waitFor } from "../deadlines";

// Starts one WebKitWebDriver for the desktop tests. The programs it starts inherit its environment: a
// throw-away home (website data, keyring files), and the display and session bus of the test run.
export const binary = resolve(import.meta.dirname, "../../build/native/halvanto");

function freePort(): Promise<number> {
  return new Promise((done, failed) => {
    const server = createServer();
    server.listen(0, "127.0.0.1", () => {
      const address = server.address();
      server.close(() => (typeof address === "object" && address ? done(address.port) : failed(new Error("no port"))));
    });
  });
}

export interface Driver {
  url: string;
  pid: number;
  stop(): void;
}

/**
 * Starts a WebKitWebDriver whose programs get a throw-away home and, on top of the test run's
 * environment, `extraEnv` (a test file that needs other settings starts a driver of its own).
 */
export async function startDriver(extraEnv: Record<string, string> = {}): Promise<Driver> {
  if (!existsSync(binary)) throw new Error(`build the program first: ${binary} is missing`);
  if (!process.env.DISPLAY) throw new Error("the desktop tests need a display (scripts/run-tests.sh starts Xvfb)");
  const home = mkdtempSync(join(tmpdir(), "hv-desktop-home-"));
  const port = await freePort();
  const driver: ChildProcess = spawn("WebKitWebDriver", [`--port=${port}`], {
    // No shader cache: the web processes of a closing program may still be writing it while the home goes.
    env: {
      ...process.env,
      HOME: home,
      XDG_DATA_HOME: join(home, "data"),
      XDG_CACHE_HOME: join(home, "cache"),
      MESA_SHADER_CACHE_DISABLE: "true",
      ...extraEnv,
    },
    stdio: "ignore",
  });
  const url = `http://127.0.0.1:${port}`;
  await waitFor(() => fetch(`${url}/status`).then((r) => r.ok || undefined), "WebKitWebDriver to start", { within: deadlines.working, every: 100 });
  return {
    url,
    pid: driver.pid ?? 0,
    stop: () => {
      driver.kill();
      // The program may still be writing its caches while it ends.
      rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    },
  };
}

export default async function setup(project: TestProject) {
  const driver = await startDriver();
  project.provide("driverUrl", driver.url);
  project.provide("programPath", binary);
  project.provide("driverPid", driver.pid);
  return driver.stop;
}

declare module "vitest" {
  export interface ProvidedContext {
    driverUrl: string;
    programPath: string;
    driverPid: number;
  }
}
