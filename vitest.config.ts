import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";

// Three projects: fast unit tests of the web interface; browser tests that
// drive Debian's chromium through playwright-core against a preview server of
// the browser build; and desktop tests that drive the program's real windows
// through WebKitGTK's WebDriver (they need a display and the built program).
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
          // Some files import whole modules under jsdom while the desktop and browser tests load the
          // machine; the default 5 s is a time limit none of these tests is about.
          testTimeout: 20_000,
        },
      },
      {
        extends: true,
        test: {
          name: "browser",
          include: ["tests/e2e/**/*.e2e.ts"],
          environment: "node",
          globalSetup: ["tests/e2e/server.ts"],
          testTimeout: 60_000,
          // A window's first screen arrives in several chunks; a poll waits for what a person would wait for.
          expect: { poll: { timeout: 10_000 } },
          hookTimeout: 60_000,
          fileParallelism: false,
        },
      },
      {
        extends: true,
        test: {
          name: "desktop",
          include: ["tests/desktop/**/*.desktop.ts"],
          environment: "node",
          globalSetup: ["tests/desktop/driver.ts"],
          testTimeout: 60_000,
          expect: { poll: { timeout: 10_000 } },
          hookTimeout: 60_000,
          fileParallelism: false,
        },
      },
    ],
  },
});
