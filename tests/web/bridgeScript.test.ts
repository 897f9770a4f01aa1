import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { runInThisContext } from "node:vm";
import { describe, expect, test, vi } from "vitest";

// The bridge script that the program installs in every window, run here against a stand-in of the web
// engine's message channel: what a page's call turns into, and how its promise settles.

const file = resolve(import.meta.dirname, "../../src/platform/linux/bridge.js");
const refused = "Refused: not a bridge message.";

interface InstalledBridge {
  invoke(command: string, args?: unknown): Promise<unknown>;
  service(area: string, operation: string, args?: unknown): Promise<unknown>;
  emit(event: string, payload?: unknown): Promise<unknown>;
}

function install(answer: (text: string) => string) {
  const postMessage = vi.fn((text: string) => Promise.resolve(answer(text)));
  const page = { webkit: { messageHandlers: { halvanto: { postMessage } } } } as { halvanto?: InstalledBridge };
  // The script is one function expression; the program appends the call with the window's values.
  const script = runInThisContext(readFileSync(file, "utf8"), { filename: file }) as (window: object, shell: object) => void;
  script(page, { label: "main", nonce: "n1", mediaBase: "http://asset.localhost/t/", notABridgeMessage: refused });
  return { bridge: page.halvanto as InstalledBridge, postMessage };
}

describe("the page's side of the command bridge", () => {
  test("a call posts its message with the window's nonce and settles with the reply", async () => {
    const { bridge, postMessage } = install((text) =>
      JSON.parse(text).command === "drive_read" ? JSON.stringify({ ok: false, error: { status: 0, code: "file", message: "x" } }) : JSON.stringify({ ok: true, value: 7 }),
    );
    await expect(bridge.invoke("api_save_file", { path: "/api/v1/x", dest: "/tmp/x" })).resolves.toBe(7);
    expect(JSON.parse(postMessage.mock.calls[0]?.[0] ?? "")).toEqual({ kind: "command", command: "api_save_file", args: { path: "/api/v1/x", dest: "/tmp/x" }, nonce: "n1" });
    await expect(bridge.invoke("drive_read", { root: "/c", relativePath: "a" })).rejects.toEqual({ status: 0, code: "file", message: "x" });
  });

  test("arguments that cannot be written as JSON reject the promise instead of throwing", async () => {
    const cycle: Record<string, unknown> = { dest: "/tmp/x" };
    cycle.self = cycle;
    let deep: unknown[] = [];
    for (let level = 0; level < 1_000_000; level++) deep = [deep];
    const { bridge, postMessage } = install(() => JSON.stringify({ ok: true, value: null }));
    const calls: [string, () => Promise<unknown>][] = [
      ["a cycle", () => bridge.invoke("save_text_file", cycle)],
      ["nesting too deep to write", () => bridge.invoke("api_request", { method: "POST", path: "/api/v1/x", body: deep })],
      ["a BigInt", () => bridge.service("dialog", "save", { size: 1n })],
      ["a payload that throws", () => bridge.emit("matters-changed", { toJSON: () => { throw new Error("no"); } })],
    ];
    for (const [what, call] of calls) {
      let promise: Promise<unknown> | undefined;
      expect(() => (promise = call()), what).not.toThrow();
      await expect(promise, what).rejects.toBe(refused);
    }
    expect(postMessage).not.toHaveBeenCalled();
  });
});
