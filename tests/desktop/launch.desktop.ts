import { afterAll, beforeAll, describe, expect, inject, test } from "vitest";
import { execFileSync } from "node:child_process";
import { quietSpell } from "../deadlines";
import { storedSession } from "./support/standIn";
import { newSession, screenshotDisplay, waitFor, type Session } from "./webdriver";

// The launch window and a case window of the real program. No service is reachable here: a session
// stored in the keychain for the default address cannot be restored, and says so; the sample backend
// answers the data calls.

const xdotool = (...args: string[]) => execFileSync("xdotool", args, { encoding: "utf8" });

let session: Session;

async function windowOf(label: string): Promise<string> {
  return waitFor(async () => {
    for (const handle of await session.windowHandles()) {
      await session.switchTo(handle);
      if ((await session.execute<string | null>("return window.halvanto ? window.halvanto.label : null")) === label) return handle;
    }
    return undefined;
  }, `the window ${label}`);
}

const value = <T>(body: string) => session.execute<T | null>(body).then((v) => v ?? undefined);

/** Reloads the launch window with "hv.backend" set as given (absent for null) and waits for the sign-in screen. */
async function launchWith(backend: string | null) {
  await session.switchTo(await windowOf("main"));
  const set = backend === null ? `localStorage.removeItem("hv.backend")` : `localStorage.setItem("hv.backend", ${JSON.stringify(backend)})`;
  await session.execute(`${set}; location.reload(); return null;`);
  await waitFor(() => value<string>(`return document.querySelector(".launch .form h1")?.textContent`), "the sign-in screen");
}

beforeAll(async () => {
  session = await newSession(inject("driverUrl"), inject("programPath"));
  await waitFor(() => value<string>("return window.halvanto && window.halvanto.label"), "the bridge");
});

// A refresh token in the test run's keychain for the default service address, as an earlier run leaves it.
const defaultService = "https://app.brivan-qor.example";

afterAll(async () => {
  storedSession.clear(defaultService);
  await session?.execute(`localStorage.removeItem("hv.backend"); return null;`).catch(() => undefined);
  await session?.close();
});

describe("the launch window", () => {
  test("with hv.backend absent it offers sign-in without restoring; after a live sign-in it restores first", async () => {
    await launchWith(null);
    // Restoring here would fail and say so; nothing is said.
    await quietSpell();
    expect(await session.execute("return document.querySelector('.launch .err')?.textContent ?? null")).toBeNull();
    expect(await session.execute("return document.title")).toBe("Brivan QOR");

    storedSession.put(defaultService, "rt-from-an-earlier-run");
    await launchWith("live");
    const error = await waitFor(() => value<string>(`return document.querySelector(".launch .err")?.textContent`), "the restore's answer");
    expect(error).toBe("Can't reach Brivan QOR: Could not resolve host: app.brivan-qor.example");
    await screenshotDisplay(session, "desktop-launch-signin");
    await launchWith(null);
  });
});

describe("a case window", () => {
  test("opens with its navigator and tabs, follows the menu, and Cases brings the launch window back", async () => {
    await session.switchTo(await windowOf("main"));
    await session.executeAsync(`const done = arguments[0];
      window.halvanto.invoke("open_case", { matterId: "meridian", title: "Meridian Supply v. Castellan Foods" }).then(done, done);`);
    await session.switchTo(await windowOf("case-meridian"));
    const tabs = () => session.execute<string[]>(`return [...document.querySelectorAll('[role="tab"]')].map((t) => t.textContent)`);
    await waitFor(async () => ((await tabs()).length === 2 ? true : undefined), "the tabs");
    expect(await tabs()).toEqual(["Overview", "Evidence"]);
    expect(await session.execute("return document.querySelectorAll('.rail-btn').length")).toBe(5);
    const nativeTitle = () => session.executeAsync<string>(`const done = arguments[0]; window.halvanto.service("window", "title").then(done, done);`);
    await waitFor(async () => ((await nativeTitle()) === "Meridian Supply v. Castellan Foods — Overview" ? true : undefined), "the window title");

    await session.execute(`window.halvanto.service("window", "setFocus"); return null;`);
    await waitFor(() => value<boolean>("return document.hasFocus() || null"), "the case window's focus");
    xdotool("key", "--clearmodifiers", "ctrl+k");
    await waitFor(() => value<boolean>(`return document.querySelector('[role="dialog"][aria-label="Search this case"]') ? true : null`), "the palette");
    await screenshotDisplay(session, "desktop-case-palette");
    xdotool("key", "--clearmodifiers", "Escape");
    xdotool("key", "--clearmodifiers", "ctrl+w");
    await waitFor(async () => ((await tabs()).length === 1 ? true : undefined), "the closed tab");
    expect(await tabs()).toEqual(["Evidence"]);
    await screenshotDisplay(session, "desktop-case-window");

    await session.switchTo(await windowOf("main"));
    expect(await session.execute("return document.visibilityState")).toBe("hidden");
    await session.switchTo(await windowOf("case-meridian"));
    xdotool("key", "--clearmodifiers", "ctrl+shift+o");
    await session.switchTo(await windowOf("main"));
    await waitFor(async () => ((await session.execute("return document.visibilityState")) === "visible" ? true : undefined), "the launch window");
  });
});
