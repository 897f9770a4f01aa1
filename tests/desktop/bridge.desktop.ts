import { afterAll, beforeAll, describe, expect, inject, test } from "vitest";
import { mkdirSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { quietSpell } from "../deadlines";
import { newSession, screenshotDisplay, waitFor, type Session } from "./webdriver";

// Runs `invoke`/`service` in the page and reports the outcome as data, so rejections can be compared.
const settle = (call: string) => `
  const done = arguments[arguments.length - 1];
  (${call}).then((value) => done({ ok: true, value: value ?? null }), (error) => done({ ok: false, error }));`;

let session: Session;
let main: string;

beforeAll(async () => {
  session = await newSession(inject("driverUrl"), inject("programPath"));
  main = await session.currentHandle();
  await waitFor(async () => ((await session.execute<string>("return document.readyState")) === "complete" ? true : undefined), "the page");
});

afterAll(async () => {
  await session?.close();
});

describe("the command bridge in the real window", () => {
  test("the page finds the bridge and a command's answer comes back", async () => {
    // Inside the shell the sign-in button works and the browser's sample button is absent.
    const buttons = await waitFor(
      () =>
        session
          .execute<string[]>(`return [...document.querySelectorAll(".launch .form button")].map((b) => b.textContent + (b.disabled ? " (off)" : ""))`)
          .then((list) => (list.length ? list : undefined)),
      "the launch screen",
    );
    expect(buttons).toEqual(["Sign in with your browser"]);
    expect(await session.execute("return window.halvanto.label")).toBe("main");

    const folder = mkdtempSync(join(tmpdir(), "hv-bridge-"));
    const file = join(folder, "note.txt");
    const saved = await session.executeAsync(settle(`window.halvanto.invoke("save_text_file", { dest: ${JSON.stringify(file)}, text: "Grüße\\n" })`));
    expect(saved).toEqual({ ok: true, value: null });
    expect(readFileSync(file, "utf8")).toBe("Grüße\n");

    mkdirSync(join(folder, "sub"));
    writeFileSync(join(folder, "sub", "old.bin"), "old");
    const refused = await session.executeAsync(settle(`window.halvanto.invoke("save_bytes_file", { dest: ${JSON.stringify(join(folder, "sub", "old.bin"))}, bytes: [256] })`));
    expect(refused).toEqual({ ok: false, error: "invalid args `bytes` for command `save_bytes_file`: invalid value: integer `256`, expected u8" });
    expect(readFileSync(join(folder, "sub", "old.bin"), "utf8")).toBe("old");

    await screenshotDisplay(session, "desktop-main");
  });

  test("unknown names are refused, task commands answer with the error object", async () => {
    expect(await session.executeAsync(settle(`window.halvanto.invoke("Save_text_file", {})`))).toEqual({
      ok: false,
      error: "Command Save_text_file not found",
    });
    const task = await session.executeAsync<{ ok: boolean; error: Record<string, unknown> }>(
      settle(`window.halvanto.invoke("drive_read", { root: "/tmp", relativePath: "../etc/hosts" })`),
    );
    expect(task.ok).toBe(false);
    expect(Object.keys(task.error).sort()).toEqual(["code", "message", "status"]);
  });

  test("malformed messages are refused one by one and the program goes on answering", async () => {
    // Posted raw to the channel, as any frame of the page could: each is a JavaScript expression.
    const notABridgeMessage = [
      `JSON.stringify({ nonce: 0 })`,
      `JSON.stringify({ nonce: null, kind: "command", command: "show_cases" })`,
      `JSON.stringify({ nonce: ["n"], kind: "command", command: "show_cases" })`,
      `JSON.stringify({ nonce: "n", kind: 5 })`,
      `JSON.stringify({ nonce: "n", kind: ["command"], command: "show_cases" })`,
      `JSON.stringify({ nonce: "n", kind: "command", command: { name: "show_cases" } })`,
      `JSON.stringify({ nonce: "n", kind: "command", command: "show_cases", args: [] })`,
      `JSON.stringify({ nonce: "n", kind: "command", command: "show_cases", args: "x" })`,
      `JSON.stringify({ nonce: "n", kind: "service", area: 1, operation: "version" })`,
      `JSON.stringify({ nonce: "n", kind: "service", area: "app", operation: null })`,
      `JSON.stringify({ nonce: "n", kind: "emit", event: false, payload: 1 })`,
      `JSON.stringify({ nonce: "n" })`,
      `JSON.stringify({ kind: "command", command: "show_cases" })`,
      `JSON.stringify({ nonce: "n", kind: "emit", event: "e", payload: JSON.parse("[".repeat(1000) + "]".repeat(1000)) })`,
      `"[".repeat(200000) + "]".repeat(200000)`,
      `JSON.stringify({ nonce: "n".repeat(16 << 20), kind: 7 })`,
      `"x".repeat(16 << 20)`,
      `'{"nonce": "\\\\ud800", "kind": "command", "command": "show_cases"}'`,
      `'{"nonce": "' + String.fromCharCode(0xd800) + '", "kind": "command", "command": "show_cases"}'`,
      `"not json"`,
      `""`,
      `0`,
      `null`,
      `true`,
      `[1, 2]`,
      `({ nonce: 0, kind: "command" })`,
    ];
    const post = (message: string) =>
      session.executeAsync(`
        const done = arguments[arguments.length - 1];
        window.webkit.messageHandlers.halvanto.postMessage(${message})
          .then((text) => done(JSON.parse(text)), (error) => done({ thrown: String(error) }));`);
    const alive = () => session.executeAsync(settle(`window.halvanto.service("app", "version")`));
    for (const message of notABridgeMessage) {
      expect({ message, reply: await post(message) }).toEqual({ message, reply: { ok: false, error: "Refused: not a bridge message." } });
      expect(await alive()).toEqual({ ok: true, value: "0.1.31" });
    }
    // Arguments the page cannot write as JSON reject the call's promise with the same answer; the call does not throw.
    const cycle = `(() => { const args = { dest: "/tmp/x" }; args.self = args; return args; })()`;
    expect(await session.executeAsync(settle(`window.halvanto.invoke("save_text_file", ${cycle})`))).toEqual({ ok: false, error: "Refused: not a bridge message." });
    expect(await alive()).toEqual({ ok: true, value: "0.1.31" });
    // Well formed, but without this window's nonce: a frame that is not the page.
    expect(await post(`JSON.stringify({ nonce: "guess", kind: "command", command: "show_cases" })`)).toEqual({
      ok: false,
      error: "Refused: not a page of this window.",
    });
    expect(await alive()).toEqual({ ok: true, value: "0.1.31" });
  });

  test("shell services read their declared arguments and refuse what does not fit", async () => {
    const refusals: [string, string][] = [
      [`window.halvanto.service("window", "setTitle", { title: 5 })`, "window.setTitle needs a text `title`"],
      [`window.halvanto.service("window", "setTitle", {})`, "window.setTitle needs a text `title`"],
      [`window.halvanto.service("window", "holdClose", { hold: "yes" })`, "window.holdClose needs a boolean `hold`"],
      [`window.halvanto.service("window", "setBadgeCount", { count: "3" })`, "window.setBadgeCount needs a whole `count` or null"],
      [`window.halvanto.service("webview", "create", { label: "x" })`, "webview.create needs texts `label` and `url`"],
    ];
    for (const [call, error] of refusals) expect({ call, reply: await session.executeAsync(settle(call)) }).toEqual({ call, reply: { ok: false, error } });
    expect(await session.executeAsync(settle(`window.halvanto.service("window", "setBadgeCount", {})`))).toEqual({ ok: true, value: null });
  });

  test("the page policy forbids script from strings", async () => {
    expect(await session.execute(`try { return eval("'ran'"); } catch (e) { return "blocked"; }`)).toBe("blocked");
  });
});

describe("shell services follow the window's label", () => {
  test("granted windows may call services and hear events; other labels may not", async () => {
    expect(await session.executeAsync(settle(`window.halvanto.service("app", "version")`))).toEqual({ ok: true, value: "0.1.31" });
    expect(await session.executeAsync(settle(`window.halvanto.service("process", "exit")`))).toEqual({
      ok: false,
      error: "process.exit not allowed in window `main`",
    });

    for (const label of ["case-t1", "other"]) {
      const made = await session.executeAsync(settle(`window.halvanto.service("webview", "create", { label: "${label}", url: "index.html" })`));
      expect(made).toEqual({ ok: true, value: null });
    }
    const handles = await waitFor(async () => {
      const all = await session.windowHandles();
      return all.length >= 3 ? all : undefined;
    }, "the new windows");

    const labels = new Map<string, string>();
    for (const handle of handles) {
      await session.switchTo(handle);
      const label = await waitFor(() => session.execute<string | undefined>("return window.halvanto && window.halvanto.label"), "a bridge");
      labels.set(label, handle);
    }

    await session.switchTo(labels.get("case-t1")!);
    await session.execute(`window.__heard = []; window.halvanto.listen("ping", (p) => window.__heard.push(p));`);
    await session.switchTo(labels.get("other")!);
    await session.execute(`window.__heard = []; window.halvanto.listen("ping", (p) => window.__heard.push(p));`);
    expect(await session.executeAsync(settle(`window.halvanto.service("app", "version")`))).toEqual({
      ok: false,
      error: "app.version not allowed in window `other`",
    });
    expect(await session.executeAsync(settle(`window.halvanto.emit("ping", 1)`))).toEqual({
      ok: false,
      error: "event.emit not allowed in window `other`",
    });

    await session.switchTo(main);
    expect(await session.executeAsync(settle(`window.halvanto.emit("ping", { from: "main", n: 2 })`))).toEqual({ ok: true, value: null });
    await session.switchTo(labels.get("case-t1")!);
    expect(await waitFor(async () => {
      const heard = await session.execute<unknown[]>("return window.__heard");
      return heard.length ? heard : undefined;
    }, "the event")).toEqual([{ from: "main", n: 2 }]);
    await session.switchTo(labels.get("other")!);
    await quietSpell();
    expect(await session.execute("return window.__heard")).toEqual([]);
    await session.switchTo(main);
  });
});
