import { availableParallelism } from "node:os";
import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";
import { deadlines } from "./tests/deadlines.ts";

// Three projects: fast unit tests of the web interface; browser tests that
// drive Debian's chromium through playwright-core against a preview server of
// the browser build; and desktop tests that drive the program's real windows
// through WebKitGTK's WebDriver (they need a display and the built program).
// scripts/run-tests.sh runs them one after another; every time limit here is
// one of tests/deadlines.ts.
export default defineConfig({
  plugins: [react()],
  test: {
    projects: [
      {
        extends: true,
        test: {
          name: "unit",
          include: ["web/**/*.test.{ts,tsx}", "tests/web/**/*.test.{ts,tsx}"],
          environment: "node",
          testTimeout: deadlines.unitTest,
          hookTimeout: deadlines.unitTest,
        },
      },
      {
        extends: true,
        test: {
          name: "browser",
          include: ["tests/e2e/**/*.e2e.ts"],
          environment: "node",
          globalSetup: ["tests/e2e/server.ts"],
          testTimeout: deadlines.programTest,
          // A window's first screen arrives in several chunks; a poll waits for what a person would wait for.
          expect: { poll: { timeout: deadlines.shown } },
          hookTimeout: deadlines.programTest,
          // Each file starts a chromium of its own with fresh profiles, so files run side by side, up to
          // four and no more than the cores this run may use (the affinity, as taskset sets it): a chromium
          // each beyond that only makes every file's screens slower.
          maxWorkers: Math.min(4, availableParallelism()),
        },
      },
      {
        extends: true,
        test: {
          name: "desktop",
          include: ["tests/desktop/**/*.desktop.ts"],
          environment: "node",
          globalSetup: ["tests/desktop/driver.ts"],
          testTimeout: deadlines.programTest,
          expect: { poll: { timeout: deadlines.shown } },
          hookTimeout: deadlines.programTest,
          fileParallelism: false,
        },
      },
    ],
  },
});
