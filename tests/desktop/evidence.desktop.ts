import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { execFileSync } from "node:child_process";
import { appendFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createHash } from "node:crypto";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { startDriver, type Driver } from "./driver";
import { playsAndSeeks } from "./support/media";
import { pageActions, stopDriver, writePdf } from "./support/pages";
import { newSession, screenshotDisplay, type Session } from "./webdriver";

// The evidence section in the program's own case window, on the sample backend (nobody is signed in)
// and a real case folder: a file is added onto the firm drive through "Add files" (both dialogs are
// answered from a file, HV_DIALOG_ANSWERS), it is registered as evidence, opens in the viewer from
// the case folder after its fingerprint check, and, once it changes on disk, shows the warning.

const program = resolve(import.meta.dirname, "../../build/native/halvanto");
const work = mkdtempSync(join(tmpdir(), "hv-evidence-window-"));
const answers = join(work, "dialog-answers.json");
const root = join(work, "Meridian case folder");
const incoming = join(work, "incoming");
const lease = join(incoming, "Warehouse lease.pdf");
const call = join(incoming, "Dispatch call.wav");
const clip = join(incoming, "Dock camera.mov");
const xdotool = (...args: string[]) => execFileSync("xdotool", args, { encoding: "utf8" });

let driver: Driver;
let session: Session;
const { value, until, click, type, windowOf } = pageActions(() => session);

const answer = (open: unknown) => writeFileSync(answers, JSON.stringify({ open }));

/** Runs `work` inside the viewer's frame and the web view's PDF viewer within it, then comes back. */
async function inViewerFrame<T>(work: () => Promise<T>): Promise<T> {
  const frame = await session.execute<Record<string, string>>(`return document.querySelector(".tab-body:not([hidden]) iframe.ev-frame")`);
  const call = (body: unknown) =>
    fetch(`${driver.url}/session/${session.id}/frame`, { method: "POST", headers: { "content-type": "application/json" }, body: JSON.stringify(body) }).then((r) => r.json());
  await call({ id: frame });
  try {
    if (await session.execute<boolean>("return window.frames.length > 0")) await call({ id: 0 });
    return await work();
  } finally {
    await call({ id: null });
  }
}

beforeAll(async () => {
  mkdirSync(root, { recursive: true });
  mkdirSync(incoming, { recursive: true });
  writePdf(lease, "Lease of the Wenlow warehouse");
  // two seconds of tone and of test picture
  execFileSync("gst-launch-1.0", ["-q", "audiotestsrc", "num-buffers=90", "!", "audioconvert", "!", "wavenc", "!", "filesink", `location=${call}`]);
  execFileSync("gst-launch-1.0", ["-q", "videotestsrc", "num-buffers=30", "!", "video/x-raw,width=160,height=120,framerate=15/1", "!", "jpegenc", "!", "qtmux", "!", "filesink", `location=${clip}`]);
  answer(null);
  driver = await startDriver({ HV_DIALOG_ANSWERS: answers });
  session = await newSession(driver.url, program);
  await until("return window.halvanto && window.halvanto.label", "the bridge");
  await session.executeAsync(`const done = arguments[0];
    window.halvanto.invoke("open_case", { matterId: "meridian", title: "Meridian Supply v. Castellan Foods" }).then(done, done);`);
  await session.switchTo(await windowOf("case-meridian"));
  await session.execute(`window.__refused = []; document.addEventListener("securitypolicyviolation", (e) => window.__refused.push(e.violatedDirective + " " + e.blockedURI)); return null;`);
});

afterAll(async () => {
  await session?.close();
  await stopDriver(driver);
  rmSync(work, { recursive: true, force: true });
});

/** Opens the one item whose title is given from the evidence list, in its viewer tab. */
async function openItem(title: string): Promise<void> {
  await click('[role="tab"]', "Evidence");
  await type('.tab-body:not([hidden]) .toolbar input[placeholder="Filter"]', title);
  const row = `.tab-body:not([hidden]) .grid-rows [role="row"]`;
  await until<boolean>(`return document.querySelectorAll(arguments[0]).length === 1 || null`, `the row of ${title}`, row);
  expect(await value<string>(`return document.querySelector(arguments[0]).textContent`, row)).toMatch(new RegExp(`^MSC-00036[1-3]${title}.*Firm drive`));
  await session.execute(`document.querySelector(arguments[0]).dispatchEvent(new MouseEvent("dblclick", { bubbles: true })); return null;`, row);
  await until<boolean>(`return document.querySelector(".tab-body:not([hidden]) .ev-viewer .ev-title")?.textContent === arguments[0] || null`, `the viewer of ${title}`, title);
}

describe("evidence in the program's case window", () => {
  test("the list shows the sample case's 48 items", async () => {
    await click('[role="tab"]', "Evidence");
    await until<boolean>(`return document.querySelector(".statusbar .tab-status")?.textContent === "48 items" || null`, "the list");
    expect(await value<number>(`return document.querySelectorAll('.tab-body:not([hidden]) [role="columnheader"]').length`)).toBe(7);
  });

  test("Add files puts a file onto the firm drive: the folder chosen in the sheet, the copy registered", async () => {
    answer([lease, call, clip]);
    await click(".tab-body:not([hidden]) .toolbar .btn", "Add files");
    const sheet = `[role="dialog"][aria-label="Add 3 files to evidence"]`;
    await until<boolean>(`return document.querySelector(arguments[0]) ? true : null`, "the add-files sheet", sheet);
    // the sample settings keep new files on the firm drive, and this computer has no folder yet
    expect(await value<boolean>(`return document.querySelector(arguments[0] + ' input[type="radio"]').checked`, sheet)).toBe(true);
    expect(await value<string>(`return document.querySelector(arguments[0]).textContent`, sheet)).toContain("Not set on this computer");
    await screenshotDisplay(session, "desktop-evidence-add-files");
    answer(root);
    await click(`${sheet} button`, "Choose…");
    await until<boolean>(`return localStorage.getItem("hv.drive.meridian") === arguments[0] || null`, "the case folder", root);
    await click(`${sheet} button`, "Add");
    await until<boolean>(`return document.querySelector(".statusbar .status-btn")?.textContent === "3 added" || null`, "the added files");
    await until<boolean>(`return document.querySelector(".statusbar .tab-status")?.textContent === "51 items" || null`, "the new items");

    const sha = (path: string) => createHash("sha256").update(readFileSync(path)).digest("hex");
    for (const file of [lease, call, clip]) expect(sha(join(root, "Evidence", file.slice(incoming.length + 1)))).toBe(sha(file));
    const requests = readFileSync(`${answers}.requests`, "utf8").trim().split("\n").map((l) => JSON.parse(l) as Record<string, unknown>);
    expect(requests).toMatchObject([
      { operation: "open", multiple: true, directory: false },
      { operation: "open", multiple: false, directory: true },
    ]);
  });

  test("the new item opens in the viewer from the case folder: the PDF in a frame under the content security policy", async () => {
    await openItem("Warehouse lease");
    await until<boolean>(`return document.querySelector(".tab-body:not([hidden]) iframe.ev-frame") ? true : null`, "the viewer's frame");
    const src = await value<string>(`return document.querySelector(".tab-body:not([hidden]) iframe.ev-frame").getAttribute("src")`);
    expect(src).toBe(`asset://localhost/${encodeURIComponent(join(root, "Evidence", "Warehouse lease.pdf"))}#page=1&zoom=100`);
    const text = await inViewerFrame(() =>
      until<string>(`const layer = document.querySelector(".textLayer"); return layer && layer.textContent.trim() ? layer.textContent.trim() : null;`, "the PDF's text"),
    );
    expect(text).toBe("Lease of the Wenlow warehouse");
    expect(await value<string>(`return document.querySelector(".tab-body:not([hidden]) .drive-warn")?.textContent`)).toBeUndefined();
    await screenshotDisplay(session, "desktop-evidence-viewer");
    expect(await session.execute<string[]>("return window.__refused")).toEqual([]);
  });

  test("after the file changes on disk, the next check shows the fingerprint warning", async () => {
    appendFileSync(join(root, "Evidence", "Warehouse lease.pdf"), "\n% signed copy scanned over it\n");
    await session.execute(`window.halvanto.service("window", "setFocus"); return null;`);
    await until<boolean>("return document.hasFocus() || null", "the case window's focus");
    xdotool("key", "--clearmodifiers", "ctrl+r");
    const warning = await until<string>(`return document.querySelector(".tab-body:not([hidden]) .drive-warn")?.textContent`, "the warning");
    expect(warning).toMatch(/^Fingerprint doesn’t match the original added on \S.*\d{4}$/);
    await screenshotDisplay(session, "desktop-evidence-changed");
  });

  test.each([
    ["audio", "Dispatch call", "Dispatch call.wav"],
    ["video", "Dock camera", "Dock camera.mov"],
  ])("the viewer's %s player plays and seeks the file from the case folder", async (tag, title, name) => {
    await openItem(title);
    const src = await until<string>(`return document.querySelector(".tab-body:not([hidden]) " + arguments[0])?.getAttribute("src")`, `the ${tag} player`, tag);
    expect(src).toMatch(new RegExp(`^http://asset\\.localhost/[0-9a-f]+/${encodeURIComponent(join(root, "Evidence", name)).replace(/[.%]/g, "\\$&")}$`));
    expect(await value<boolean>(`return document.querySelector(".tab-body:not([hidden]) " + arguments[0]).controls`, tag)).toBe(true);
    const played = await playsAndSeeks(session, `.tab-body:not([hidden]) ${tag}`);
    expect(played).toMatchObject({ ok: true });
    expect(played.duration).toBeGreaterThan(1.5);
  });
});
