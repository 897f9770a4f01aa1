import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { execFileSync, spawn, spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { deadlines } from "../deadlines";
import { startDriver, type Driver } from "./driver";
import { newSession, screenshotDisplay, waitFor, type Session } from "./webdriver";

// The windows, the menu and the shell services in the real program. Native dialogs cannot be clicked
// by a test, so this file's program answers them from a file (HV_DIALOG_ANSWERS); everything from the
// page's call to the answer still goes through the bridge and the dialog service.

const settle = (call: string) => `
  const done = arguments[arguments.length - 1];
  (${call}).then((value) => done({ ok: true, value: value ?? null }), (error) => done({ ok: false, error }));`;

const folder = mkdtempSync(join(tmpdir(), "hv-windows-"));
const answers = join(folder, "dialog-answers.json");
const program = resolve(import.meta.dirname, "../../build/native/halvanto");
const xdotool = (...args: string[]) => execFileSync("xdotool", args, { encoding: "utf8" });
/** The windows on the display that are shown (a menu that opens is one more). */
const shownWindows = () => spawnSync("xdotool", ["search", "--onlyvisible", "--name", ""], { encoding: "utf8" }).stdout.split("\n").filter(Boolean);

let driver: Driver;
let session: Session;

// The handle of the window whose page has this label.
async function windowOf(label: string): Promise<string> {
  return waitFor(async () => {
    for (const handle of await session.windowHandles()) {
      await session.switchTo(handle);
      const found = await session.execute<string | null>("return window.halvanto ? window.halvanto.label : null");
      if (found === label) return handle;
    }
    return undefined;
  }, `the window ${label}`);
}

// A page's value, with the page's "nothing" (null on the wire) as undefined, for waitFor.
async function probe<T>(body: string): Promise<T | undefined> {
  return (await session.execute<T | null>(body)) ?? undefined;
}

async function inWindow<T>(label: string, body: string): Promise<T> {
  await session.switchTo(await windowOf(label));
  return session.execute<T>(body);
}

async function call(label: string, expression: string): Promise<{ ok: boolean; value?: unknown; error?: unknown }> {
  await session.switchTo(await windowOf(label));
  return session.executeAsync(settle(expression));
}

// Every window keeps the menu ids it hears, with whether its document had the focus then.
const recordMenu = `window.__menu = []; window.halvanto.listen("menu", (id) => window.__menu.push({ id, focused: document.hasFocus() })); return null;`;

beforeAll(async () => {
  writeFileSync(answers, "{}");
  driver = await startDriver({ HV_DIALOG_ANSWERS: answers });
  session = await newSession(driver.url, program);
  await waitFor(() => session.execute<string | undefined>("return window.halvanto && window.halvanto.label"), "the bridge");
  await session.execute(recordMenu);
});

afterAll(async () => {
  await session?.close();
  driver?.stop();
});

describe("windows opened by a page", () => {
  test("case, item, new-case and preferences windows at their addresses; main hides and comes back", async () => {
    expect(await call("main", `window.halvanto.invoke("open_case", { matterId: "a b/ç", title: "Case One" })`)).toEqual({ ok: true, value: null });
    expect(await inWindow("case-ab", "return location.search")).toBe("?view=case&matter=a+b%2F%C3%A7");
    await session.execute(recordMenu);
    expect(await inWindow("main", "return document.visibilityState")).toBe("hidden");

    expect(await call("case-ab", `window.halvanto.invoke("open_item", { matterId: "m1", kind: "evidence", id: "E-12", title: "E-12" })`)).toEqual({ ok: true, value: null });
    expect(await inWindow("item-m1-evidence-E-12", "return location.search")).toBe("?view=item&matter=m1&kind=evidence&id=E-12");
    await session.execute(recordMenu);

    expect((await call("case-ab", `window.halvanto.invoke("open_new_case")`)).ok).toBe(true);
    expect(await inWindow("newcase", "return location.search")).toBe("?view=newcase");
    await session.execute(recordMenu);

    expect((await call("case-ab", `window.halvanto.invoke("open_prefs", { pane: "firm", matterId: null })`)).ok).toBe(true);
    expect(await inWindow("prefs", "return location.search")).toBe("?view=prefs&pane=firm");
    const shownPane = () => probe<string>(`const on = document.querySelector(".prefs-tool.on"); return on && document.title === on.textContent ? on.textContent : null`);
    expect(await waitFor(shownPane, "the Firm pane")).toBe("Firm");
    // Rebuilt at the new address, never focused in place.
    await session.execute("window.__old = true; return null");
    expect((await call("case-ab", `window.halvanto.invoke("open_prefs", { pane: "files", matterId: "m 1" })`)).ok).toBe(true);
    expect(await waitFor(async () => {
      const state = await inWindow<[string, boolean]>("prefs", "return [location.search, window.__old === true]");
      return state[1] ? undefined : state[0];
    }, "the rebuilt preferences")).toBe("?view=prefs&pane=files&matter=m+1");
    expect(await waitFor(shownPane, "the Files pane")).toBe("Files");

    // Closing "main" while a case window is open only hides it.
    await call("case-ab", `window.halvanto.invoke("show_cases")`);
    expect(await inWindow("main", "return document.visibilityState")).toBe("visible");
    await session.execute(`setTimeout(() => window.halvanto.service("window", "close"), 50); return null;`);
    await waitFor(async () => ((await inWindow<string>("main", "return document.visibilityState")) === "hidden" || undefined), "main to hide");
    await session.switchTo(await windowOf("prefs"));
    await screenshotDisplay(session, "windows-case-item-newcase-prefs");
  });

  test("the badge shows in the window title and a page can hold its close", async () => {
    // The item window keeps the title it was opened with (a case window names itself after its matter).
    expect(await call("item-m1-evidence-E-12", `window.halvanto.service("window", "setBadgeCount", { count: 3 })`)).toEqual({ ok: true, value: null });
    expect(xdotool("search", "--name", "^E-12 \\(3\\)$").trim()).not.toBe("");
    await call("item-m1-evidence-E-12", `window.halvanto.service("window", "setBadgeCount", { count: null })`);
    expect(xdotool("search", "--name", "^E-12$").trim()).not.toBe("");

    await call("item-m1-evidence-E-12", `window.halvanto.service("window", "holdClose", { hold: true })`);
    await session.execute(`window.__asked = 0; window.halvanto.listen("close-requested", () => window.__asked++); return null;`);
    await session.execute(`setTimeout(() => window.halvanto.service("window", "close"), 50); return null;`);
    expect(await waitFor(() => probe<number>("return window.__asked || null"), "the close request")).toBe(1);
    const item = await windowOf("item-m1-evidence-E-12");
    expect(await session.windowHandles()).toContain(item);
    // Released, the close goes on as the window rules decide.
    await session.execute(`window.halvanto.service("window", "holdClose", { hold: false }).then(() => window.halvanto.service("window", "close")); return null;`);
    await waitFor(async () => ((await session.windowHandles()).includes(item) ? undefined : true), "the item window to close");
  });
});

describe("the menu drives the focused window", () => {
  test("accelerators reach every window as menu; only the focused document has the focus", async () => {
    await session.switchTo(await windowOf("case-ab"));
    await session.execute(`window.halvanto.service("window", "setFocus"); return null;`);
    await waitFor(() => probe<boolean>("return document.hasFocus() || null"), "the case window's focus");
    xdotool("key", "--clearmodifiers", "ctrl+k");
    const heard = await waitFor(async () => {
      const list = await session.execute<{ id: string; focused: boolean }[]>("return window.__menu");
      return list.length ? list : undefined;
    }, "the menu event");
    expect(heard).toEqual([{ id: "edit.find", focused: true }]);
    expect(await inWindow("newcase", "return window.__menu")).toEqual([{ id: "edit.find", focused: false }]);

    // Ctrl+W is the menu's "Close Tab": the window stays.
    await session.switchTo(await windowOf("case-ab"));
    xdotool("key", "--clearmodifiers", "ctrl+w");
    await waitFor(async () => ((await session.execute<unknown[]>("return window.__menu")).length === 2 ? true : undefined), "Close Tab");
    expect(await session.execute("return window.__menu[1]")).toEqual({ id: "file.close_tab", focused: true });

    // "Cases" shows the hidden main window and gives it the focus; main hears the id too.
    xdotool("key", "--clearmodifiers", "ctrl+shift+o");
    await session.switchTo(await windowOf("main"));
    expect(await waitFor(() => probe<string>("return document.visibilityState === 'visible' && document.hasFocus() ? 'focused' : null"), "main to come back")).toBe("focused");
    expect(await session.execute("return window.__menu.at(-1).id")).toBe("file.cases");
    await session.switchTo(await windowOf("case-ab"));
    expect(await session.execute("return window.__menu.at(-1).id")).toBe("file.cases");
  });

  test("a click on the menu bar chooses an item", async () => {
    await session.switchTo(await windowOf("main"));
    const before = shownWindows().length;
    xdotool("mousemove", "95", "11", "click", "1");
    await waitFor(async () => shownWindows().length > before || undefined, "the File menu to open");
    await screenshotDisplay(session, "windows-menu-file");
    xdotool("mousemove", "150", "77", "click", "1");  // "Read In a Pleading…"
    expect(await waitFor(async () => {
      const list = await session.execute<{ id: string }[]>("return window.__menu");
      return list.at(-1)?.id === "file.read_in" ? list.at(-1) : undefined;
    }, "the chosen item")).toEqual({ id: "file.read_in", focused: true });
  });
});

describe("shell services through the bridge", () => {
  test("open, save and message dialogs answer the page", async () => {
    const saved = join(folder, "export.csv");
    writeFileSync(answers, JSON.stringify({ open: ["/tmp/a.pdf", "/tmp/b.docx"], save: saved, message: null }));
    expect(await call("main", `window.halvanto.service("dialog", "open", { multiple: true, directory: false })`)).toEqual({ ok: true, value: ["/tmp/a.pdf", "/tmp/b.docx"] });
    const dest = await call("main", `window.halvanto.service("dialog", "save", { defaultPath: "export.csv", filters: [{ name: "CSV", extensions: ["csv"] }] })`);
    expect(dest).toEqual({ ok: true, value: saved });
    expect(await call("main", `window.halvanto.invoke("save_text_file", { dest: ${JSON.stringify(saved)}, text: "a,b\\n" })`)).toEqual({ ok: true, value: null });
    expect(readFileSync(saved, "utf8")).toBe("a,b\n");
    expect(await call("main", `window.halvanto.service("dialog", "message", { title: "Brivan QOR", message: "Saved.", kind: "info" })`)).toEqual({ ok: true, value: null });

    const requests = readFileSync(`${answers}.requests`, "utf8").trim().split("\n").map((line) => JSON.parse(line) as Record<string, unknown>);
    expect(requests.map((r) => r.operation)).toEqual(["open", "save", "message"]);
    expect(requests[0]).toMatchObject({ multiple: true, directory: false });
    expect(requests[1]).toMatchObject({ defaultPath: "export.csv", filters: [{ name: "CSV", extensions: ["csv"] }] });

    writeFileSync(answers, JSON.stringify({ open: null }));
    expect(await call("main", `window.halvanto.service("dialog", "open", { multiple: true })`)).toEqual({ ok: true, value: null });
    expect(await call("main", `window.halvanto.service("dialog", "open", { filters: "pdf" })`)).toEqual({ ok: false, error: "dialog.open: `filters` must be a list" });
  });

  test("without a notification service the permission is denied and sending does nothing", async () => {
    expect(await call("main", `window.halvanto.service("notification", "isPermissionGranted")`)).toEqual({ ok: true, value: false });
    expect(await call("main", `window.halvanto.service("notification", "requestPermission")`)).toEqual({ ok: true, value: "denied" });
    expect(await call("main", `window.halvanto.service("notification", "notify", { title: "Uploads finished", body: "2 files added to evidence" })`)).toEqual({ ok: true, value: null });
    expect(await call("main", `window.halvanto.service("process", "exit")`)).toEqual({ ok: false, error: "process.exit not allowed in window `main`" });
  });

  test("the updater answers the page from its task: this build has no public key, so both steps are refused", async () => {
    for (const operation of ["check", "downloadAndInstall"]) {
      expect(await call("main", `window.halvanto.service("updater", "${operation}")`)).toEqual({ ok: false, error: "no public key is configured" });
    }
  });

  test("files dropped onto a window reach its page with their local paths", async () => {
    const dropped = [join(folder, "Letter to counsel.pdf"), join(folder, "notes.txt")];
    for (const file of dropped) writeFileSync(file, "x");
    const main = await windowOf("main");
    await session.switchTo(main);
    await session.executeAsync(settle(`window.halvanto.invoke("open_case", { matterId: "drop", title: "Drop" })`));
    await session.switchTo(await windowOf("case-drop"));
    await session.execute(`window.halvanto.service("window", "setFocus");
      window.__drops = []; window.halvanto.listen("file-drop", (e) => window.__drops.push(e)); return null;`);
    // The helper lives no longer than this test may.
    const seconds = String(Math.ceil(deadlines.programTest / 1000));
    const source = spawn("/usr/bin/python3", [resolve(import.meta.dirname, "support/drag_source.py"), seconds, "1460", "880", ...dropped], { stdio: ["ignore", "pipe", "inherit"] });
    let said = "";
    source.stdout.on("data", (chunk: Buffer) => (said += chunk.toString()));
    const step = (line: string) => waitFor(async () => said.split("\n").includes(line) || undefined, `the drag source to say ${line}`);
    const heard = (type: string) =>
      waitFor(async () => (await session.execute<{ type: string }[]>("return window.__drops")).some((e) => e.type === type) || undefined, `the page to hear ${type}`);
    await step("ready");
    xdotool("mousemove", "1500", "910");
    await step("entered");
    xdotool("mousedown", "1");
    xdotool("mousemove", "1480", "900");
    await step("dragging");
    for (const [x, y] of [[1400, 820], [1100, 600], [800, 450], [700, 400], [690, 395]]) xdotool("mousemove", String(x), String(y));
    await heard("enter");
    xdotool("mouseup", "1");
    const events = await waitFor(async () => {
      const list = await session.execute<{ type: string; paths?: string[] }[]>("return window.__drops");
      return list.some((e) => e.type === "drop") ? list : undefined;
    }, "the drop");
    source.kill();
    const types = events.map((e) => e.type);
    expect(types[0]).toBe("enter");
    expect(types.at(-1)).toBe("drop");
    expect(types.slice(1, -1).every((t) => t === "over")).toBe(true);
    expect(events.at(-1)?.paths).toEqual(dropped);
  });
});
