import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { execFileSync, spawnSync } from "node:child_process";
import { existsSync, mkdirSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  composerDocumentListSchema,
  composerDocumentSchema,
  documentLockRequestSchema,
  documentSaveSchema,
  formatListSchema,
  lockAnswerSchema,
  savedVersionSchema,
  versionListSchema,
} from "../../web/api/composer";
import { sampleComposerDocument, sampleComposerFormats } from "../../web/api/sample/composer";
import { closeWait } from "../../web/composer/data/closeGuard";
import { startDriver, binary, type Driver } from "./driver";
import { restoreLiveSession } from "./support/liveCase";
import { pageActions } from "./support/pages";
import { answerSessionRoutes, fictitiousMatter, listen, recordingStandIn, storedSession, type SeenRequest, type StandInCall } from "./support/standIn";
import { newSession, waitFor, type Session } from "./webdriver";

// Quit in the real program while a Composer document has text the service has not yet saved: real
// keys typed into a document open for editing, then Quit at once, before the autosave. The program
// lets the window's pending save finish and the document's lock go before it ends, within the close
// guard's own bound, also when the service refuses the save; with nothing pending it ends as soon as
// before. Each case starts the program again under the same driver and the same loopback stand-in.

const xdotool = (...args: string[]) => execFileSync("xdotool", args, { encoding: "utf8" });
/** The windows on the display that are shown (a menu that opens is one more). */
const shownWindows = () => spawnSync("xdotool", ["search", "--onlyvisible", "--name", ""], { encoding: "utf8" }).stdout.split("\n").filter(Boolean);

const sampleDoc = sampleComposerDocument("meridian", "doc-motion-compel");
const docPath = `/api/v1/matters/m1/composer/${sampleDoc.meta.id}`;

/** Whether the stand-in takes every save it is sent or refuses every one. */
let saving: "takes" | "refuses" = "takes";

/** The service's side: the session, the Composer's list, formats and document, its saves, lock and versions. */
function route({ request, method, path, body, json, refuse, noContent }: StandInCall): void {
  if (answerSessionRoutes(tokens, fictitiousMatter(), request, path, body, json)) return;
  if (path === "/api/v1/matters/m1/composer") return json(200, { items: [sampleDoc.meta], total: 1 }, composerDocumentListSchema);
  if (path === "/api/v1/matters/m1/composer/formats") return json(200, sampleComposerFormats(), formatListSchema);
  if (path === docPath && method === "GET") return json(200, sampleDoc, composerDocumentSchema);
  if (path === docPath && method === "PUT") {
    held(documentSaveSchema, body, "the save");
    if (saving === "refuses") return refuse(500, "unavailable", "The service is down for maintenance.");
    return json(200, { versionId: `v-${seen.length}`, savedAt: new Date().toISOString(), words: 200 }, savedVersionSchema);
  }
  if (path === `${docPath}/lock` && method === "POST") {
    held(documentLockRequestSchema, body, "the lock request");
    return json(200, { lock: { userId: "u1", name: "Avery Counsel", until: new Date(Date.now() + 90_000).toISOString(), mine: true } }, lockAnswerSchema);
  }
  if (path === `${docPath}/lock` && method === "DELETE") return noContent();
  if (path === `${docPath}/versions`) return json(200, { items: [], total: 0 }, versionListSchema);
  return refuse(404, "not_found", "Not found.");
}

const standIn = recordingStandIn(route);
const { server: service, seen, breaches, held, tokens } = standIn;

let origin = "";
let driver: Driver;
let session: Session;
const { until, windowOf, openCase } = pageActions(() => session);

beforeAll(async () => {
  origin = await listen(service);
  storedSession.put(origin, tokens.first());
  driver = await startDriver();
});

afterAll(async () => {
  await session?.close().catch(() => undefined);
  driver?.stop();
  storedSession.clear(origin);
  await new Promise((done) => service.close(done));
});

/** The program this driver started last, and whether it still runs (a process that has ended but not been reaped counts as ended). */
function programPid(): number {
  const out = execFileSync("pgrep", ["-P", String(driver.pid), "-x", "halvanto"], { encoding: "utf8" });
  return Number(out.trim().split("\n").pop());
}
function running(pid: number): boolean {
  if (!existsSync(`/proc/${pid}`)) return false;
  try {
    return !readFileSync(`/proc/${pid}/stat`, "utf8").includes(") Z ");
  } catch {
    return false;
  }
}

/** A new program signed in to the stand-in; its process id. */
async function startProgram(): Promise<number> {
  await session?.close().catch(() => undefined);
  session = await newSession(driver.url, binary);
  expect(await restoreLiveSession(session, origin)).toBe(true);
  return programPid();
}

/** Opens the document in its item window and waits until the page may be edited there, with the window focused. */
async function openEditableDocument(): Promise<void> {
  await session.executeAsync(`const [id, title, done] = arguments; window.halvanto.invoke("open_item", { matterId: "m1", kind: "document", id, title }).then(done, done);`, sampleDoc.meta.id, sampleDoc.meta.title);
  await session.switchTo(await windowOf(`item-m1-document-${sampleDoc.meta.id}`));
  await until<boolean>(`return document.querySelector(".composer-lock-text")?.textContent === "Editing — others read only" || null`, "the lock");
  await until<boolean>(`return document.querySelector(".composer-doc")?.getAttribute("contenteditable") === "true" || null`, "an editable page");
  await session.execute(`window.halvanto.service("window", "setFocus"); document.querySelector(".ProseMirror").editor.commands.focus("end"); return null;`);
  await until<boolean>("return document.hasFocus() || null", "the item window's focus");
}

const quitByShortcut = () => xdotool("key", "--clearmodifiers", "ctrl+q");
/** F10 opens the menu bar's first menu, whose last item is Quit. */
async function quitByMenu(): Promise<void> {
  const before = shownWindows().length;
  xdotool("key", "--clearmodifiers", "F10");
  await waitFor(async () => shownWindows().length > before || undefined, "the application menu to open");
  xdotool("key", "--clearmodifiers", "Up", "Return");
}

/** Quits the way given and answers how long after the choice the process was gone. */
async function quit(pid: number, how: () => unknown): Promise<number> {
  await how();
  const chosen = performance.now();
  await waitFor(async () => (running(pid) ? undefined : true), "the program to end");
  return performance.now() - chosen;
}

/** Types real keys at the end of the document and waits until the page holds them; what the service has been sent since. */
async function typeIntoDocument(typed: string): Promise<() => readonly SeenRequest[]> {
  const from = seen.length;
  xdotool("type", "--clearmodifiers", typed);
  await until<boolean>(`return document.querySelector(".ProseMirror").textContent.endsWith(arguments[0]) || null`, "the typed text in the page", typed);
  return () => seen.slice(from).filter((s) => s.path.startsWith(docPath));
}

/** The service was sent the typed text and, after it, the unlock. */
function expectSavedThenUnlocked(sent: readonly SeenRequest[], typed: string): void {
  const put = sent.findIndex((s) => s.method === "PUT" && JSON.stringify(s.body).includes(typed.trim()));
  expect(put).toBeGreaterThanOrEqual(0);
  expect(sent.findLastIndex((s) => s.method === "DELETE" && s.path === `${docPath}/lock`)).toBeGreaterThan(put);
}

describe("Quit lets pending Composer saves finish", () => {
  test.each([
    ["takes", "its shortcut", quitByShortcut],
    ["refuses", "the menu item", quitByMenu],
  ] as const)("with a service that %s every save, Quit by %s sends what was typed and unlocks before the end", async (saves, _, how) => {
    saving = saves;
    const pid = await startProgram();
    await openEditableDocument();
    const typed = ` Typed just before Quit, the service ${saves} it.`;
    const sent = await typeIntoDocument(typed);
    const took = await quit(pid, how);
    expectSavedThenUnlocked(sent(), typed);
    // Against a loopback service both answers come at once: the end waited for them, not for its bound.
    expect(took).toBeLessThan(closeWait);
  });

  test("with nothing pending, Quit ends the program without waiting for the bound", async () => {
    const pid = await startProgram();
    await openCase("m1", "Fictitious v. Example");
    await session.execute(`window.halvanto.service("window", "setFocus"); return null;`);
    await until<boolean>("return document.hasFocus() || null", "the case window's focus");
    expect(await quit(pid, quitByShortcut)).toBeLessThan(closeWait);
  });

  test("a relaunch after an update sends what was typed in another window and unlocks before the program starts again", async () => {
    saving = "takes";
    const pid = await startProgram();
    const main = await session.currentHandle();
    await openEditableDocument();
    const typed = " Typed just before the restart.";
    const sent = await typeIntoDocument(typed);
    // The per-process temporary folder goes when the loop has ended.
    const folder = join(tmpdir(), `halvanto-${pid}`);
    mkdirSync(folder, { recursive: true });
    await session.switchTo(main);
    // As the update flow does, from the launch window, after the script has answered.
    await session.execute(`setTimeout(() => window.halvanto.service("process", "relaunch"), 0); return null;`);
    await waitFor(async () => (existsSync(folder) ? undefined : true), "the loop to end");
    expectSavedThenUnlocked(sent(), typed);
    // The same process runs the program again, out of this session's reach. Last of the file: it may
    // have used the stored session already.
    process.kill(pid);
  });

  test("every request and answer held to the contract", () => {
    expect(breaches).toEqual([]);
  });
});
