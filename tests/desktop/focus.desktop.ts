import { afterAll, beforeAll, describe, expect, inject, test } from "vitest";
import { execFileSync, spawn, type ChildProcess } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { deadlines, waitFor as waitUntil } from "../deadlines";
import { waitFor } from "./webdriver";

// The keyboard focus of the real windows stays in their pages. WebKit keeps Tab inside a page that
// WebDriver drives, so these tests start the program as a person does and follow what a screen reader
// hears: the focus events of the accessibility bus, each inside a page or not.

const xdotool = (...args: string[]) => execFileSync("xdotool", args, { encoding: "utf8" });

interface Focused {
  role: string;
  name: string;
  inPage: boolean;
}

describe("the program as a person starts it", () => {
  let listener: ChildProcess;
  let program: ChildProcess;
  let home: string;
  let listening = false;
  let ended = false;
  const heard: Focused[] = [];
  const focusedSince = (mark: number) => heard.slice(mark);
  /** Presses the key, then waits for the focus to go to a control of the page; what took it since. */
  const pressUntilInPage = async (key: string): Promise<Focused[]> => {
    const mark = heard.length;
    xdotool("key", "--clearmodifiers", key);
    await waitFor(async () => focusedSince(mark).find((f) => f.inPage), `the page's focus after ${key}`);
    return focusedSince(mark);
  };

  beforeAll(async () => {
    const seconds = String(Math.ceil(deadlines.walkTest / 1000));
    listener = spawn("/usr/bin/python3", [resolve(import.meta.dirname, "support/focus_events.py"), seconds, "com.brivan.qor.desktop"], { stdio: ["ignore", "pipe", "inherit"] });
    let said = "";
    listener.stdout?.on("data", (chunk: Buffer) => {
      const lines = (said + chunk.toString()).split("\n");
      said = lines.pop() ?? "";
      for (const line of lines) {
        if (line === "ready") listening = true;
        else heard.push(JSON.parse(line) as Focused);
      }
    });
    await waitFor(async () => listening || undefined, "the focus listener");
    home = mkdtempSync(join(tmpdir(), "hv-focus-home-"));
    program = spawn(inject("programPath"), [], {
      env: { ...process.env, HOME: home, XDG_DATA_HOME: join(home, "data"), XDG_CACHE_HOME: join(home, "cache"), MESA_SHADER_CACHE_DISABLE: "true" },
      stdio: "ignore",
    });
    program.once("exit", () => (ended = true));
    // The launch window's one button, once its page can take a key.
    await waitUntil(
      () => {
        xdotool("key", "--clearmodifiers", "Tab");
        return heard.find((f) => f.inPage && f.role === "push button");
      },
      "the launch window's button to take the focus",
      { within: deadlines.working, every: 500 },
    );
  });

  afterAll(async () => {
    listener?.kill();
    program?.kill();
    if (program) await waitFor(async () => ended || undefined, "the program to end");
    // Its web process may still be writing its caches into the home for a moment.
    await waitUntil(
      () => {
        rmSync(home, { recursive: true, force: true });
        return true;
      },
      "the program's home to be removed",
      { within: deadlines.working, every: 250 },
    );
  });

  test("Tab past the launch window's only button and Shift+Tab before it come back to it, never to the window", async () => {
    for (const key of ["Tab", "shift+Tab"]) {
      const focused = await pressUntilInPage(key);
      expect(focused.every((f) => f.inPage), JSON.stringify(focused)).toBe(true);
      expect(focused.at(-1)?.role).toBe("push button");
    }
  });
});
