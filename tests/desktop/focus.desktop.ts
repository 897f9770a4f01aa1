import { afterAll, beforeAll, describe, expect, inject, test } from "vitest";
import { execFileSync, spawn, spawnSync, type ChildProcess } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { deadlines, waitFor as waitUntil } from "../deadlines";
import { listenForFocus, type Focused } from "./support/focusListener";
import { pageActions } from "./support/pages";
import { newSession, waitFor, type Session } from "./webdriver";

// The keyboard focus of the real windows stays in their pages. WebKit keeps Tab inside a page that
// WebDriver drives, so the first part starts the program as a person does and follows what a screen
// reader hears: the focus events of the accessibility bus, each inside a page or not. The second part
// reads the pages' own focus through WebDriver.

const xdotool = (...args: string[]) => execFileSync("xdotool", args, { encoding: "utf8" });
/** The windows on the display that are shown (a menu that opens is one more). */
const shownWindows = () => spawnSync("xdotool", ["search", "--onlyvisible", "--name", ""], { encoding: "utf8" }).stdout.split("\n").filter(Boolean);

describe("the program as a person starts it", () => {
  let stopListening: (() => void) | undefined;
  let program: ChildProcess;
  let home: string;
  let ended = false;
  let heard: Focused[] = [];
  const focusedSince = (mark: number) => heard.slice(mark);
  /** Whether `pid` is the program's process or one it started: its pages live in web processes of their own. */
  const ofProgram = (pid: number) => {
    if (!program?.pid) return false;
    if (pid === program.pid) return true;
    try {
      // "pid (name) state ppid …", and the name may hold spaces
      return Number(readFileSync(`/proc/${pid}/stat`, "utf8").replace(/^.*\) /s, "").split(" ")[1]) === program.pid;
    } catch {
      return false; // it has ended
    }
  };
  /** Presses the key, then waits for the focus to go to a control of the page; what took it since. */
  const pressUntilInPage = async (key: string): Promise<Focused[]> => {
    const mark = heard.length;
    xdotool("key", "--clearmodifiers", key);
    await waitFor(async () => focusedSince(mark).find((f) => f.inPage), `the page's focus after ${key}`);
    return focusedSince(mark);
  };

  beforeAll(async () => {
    // only the program this file started: another file's may still be closing
    ({ heard, stop: stopListening } = await listenForFocus(ofProgram));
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
    stopListening?.();
    program?.kill();
    if (program) await waitFor(async () => ended || undefined, "the program to end");
    // Its web process may still be writing its caches into the home for a moment.
    if (home) await waitUntil(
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

  test("a window opened by its accelerator, and its menu bar closed with Escape, leave the focus in the page where it was", async () => {
    const opened = heard.length;
    const before = shownWindows();
    xdotool("key", "--clearmodifiers", "ctrl+comma");
    // The preferences window opens as "Settings"; its page names it after the pane it has drawn.
    const named = (window: string) => spawnSync("xdotool", ["getwindowname", window], { encoding: "utf8" }).stdout.trim();
    await waitFor(async () => shownWindows().filter((w) => !before.includes(w)).map(named).find((name) => name !== "" && name !== "Settings"), "the preferences page");
    const first = (await pressUntilInPage("Tab")).at(-1);
    // Round the page from its first control to its last, and one back.
    const last = (await pressUntilInPage("shift+Tab")).at(-1);
    expect(last?.name).not.toBe(first?.name);
    const beforeLast = (await pressUntilInPage("shift+Tab")).at(-1);
    expect(beforeLast?.name).not.toBe(last?.name);

    const menuOpened = heard.length;
    xdotool("key", "--clearmodifiers", "F10");
    await waitFor(async () => focusedSince(menuOpened).find((f) => f.role === "menu"), "the menu bar's focus");
    xdotool("key", "--clearmodifiers", "Escape");
    // The next key goes on from where the page was.
    expect(await pressUntilInPage("Tab")).toEqual([last]);
    expect(focusedSince(opened).filter((f) => !f.inPage && f.role !== "menu")).toEqual([]);
  });
});

describe("the pages' focus through WebDriver", () => {
  let session: Session;
  const page = pageActions(() => session);
  const hasFocus = () => page.until<boolean>("return document.hasFocus() || null", "the page's focus");

  beforeAll(async () => {
    session = await newSession(inject("driverUrl"), inject("programPath"));
    await page.until<string>("return window.halvanto && window.halvanto.label", "the bridge");
  });

  afterAll(async () => {
    await session?.close();
  });

  test("a case window and the preferences window take the focus in their pages as they open", async () => {
    await page.openCase("meridian", "Meridian Supply v. Castellan Foods");
    expect(await hasFocus()).toBe(true);
    await session.executeAsync(`const done = arguments[0];
      window.halvanto.invoke("open_prefs", { pane: null, matterId: null }).then(done, done);`);
    await session.switchTo(await page.windowOf("prefs"));
    expect(await hasFocus()).toBe(true);
  });

  test("after F10 and Escape the page keeps its focused control, and the next Tab goes on from it", async () => {
    await session.switchTo(await page.windowOf("case-meridian"));
    await session.execute(`window.halvanto.service("window", "setFocus"); return null;`);
    const [first, second] = ['.rail-btn[aria-label="Case"]', '.rail-btn[aria-label="Proof"]'];
    await page.until<boolean>(`const b = document.querySelector(arguments[0]); if (!b || !document.hasFocus()) return null; b.focus(); return document.activeElement === b || null;`, "the first rail button's focus", first);
    const before = shownWindows().length;
    xdotool("key", "--clearmodifiers", "F10");
    await waitFor(async () => shownWindows().length > before || undefined, "the menu to open");
    xdotool("key", "--clearmodifiers", "Escape");
    await waitFor(async () => shownWindows().length === before || undefined, "the menu to close");
    expect(await session.execute("return document.activeElement === document.querySelector(arguments[0]) && document.hasFocus()", first)).toBe(true);
    xdotool("key", "--clearmodifiers", "Tab");
    expect(await page.until<boolean>("return document.activeElement === document.querySelector(arguments[0]) || null", "Tab to the next rail button", second)).toBe(true);
  });
});
