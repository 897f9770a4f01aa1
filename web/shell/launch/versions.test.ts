// @vitest-environment jsdom
import { beforeEach, describe, expect, test } from "vitest";
import { fakeBridge, withBridge } from "../../../tests/web/fakeBridge";
import { isBelow } from "./versions";

beforeEach(() => localStorage.clear());

describe("the minimum-version check", () => {
  test.each([
    ["1.2", "1.2.0", false],
    ["1.2.9", "1.10.0", true],
    ["0.1.31", "0.1.31", false],
    ["0.1.31", "0.1.32", true],
    ["0.2", "0.1.99", false],
    ["1.2.3.9", "1.2.3.10", false],
    ["1", "1.0.1", true],
    ["0.1.31", "", false],
    ["0.1.31", "1.x", false],
    ["abc", "1.0.0", false],
  ])("%s against a minimum of %s needs an update: %s", (version, minimum, below) => {
    expect(isBelow(version, minimum)).toBe(below);
  });

  test("asks api_meta at the stored server and the shell's version", async () => {
    const bridge = fakeBridge((call) => {
      if (call.name === "api_meta") return { apiVersion: 1, minDesktopVersion: "0.2.0" };
      if (call.name === "app.version") return "0.1.31";
      return null;
    });
    const { needsUpdate } = await withBridge(bridge, () => import("./versions"));
    localStorage.setItem("hv.server", "http://127.0.0.1:8123");
    expect(await needsUpdate()).toBe(true);
    expect(bridge.calls.map((c) => [c.name, c.args])).toEqual([
      ["api_meta", { server: "http://127.0.0.1:8123" }],
      ["app.version", undefined],
    ]);
  });

  test.each([
    ["an unreachable service", () => Promise.reject({ status: 0, code: "network", message: "offline" })],
    ["an answer without the field", () => ({ apiVersion: 1 })],
    ["an answer that is not an object", () => null],
  ])("%s never blocks the launch", async (_what, meta) => {
    const bridge = fakeBridge((call) => (call.name === "api_meta" ? meta() : "0.1.31"));
    const { needsUpdate } = await withBridge(bridge, () => import("./versions"));
    expect(await needsUpdate()).toBe(false);
  });

  test("outside the desktop shell nothing is asked", async () => {
    const { needsUpdate } = await withBridge(null, () => import("./versions"));
    expect(await needsUpdate()).toBe(false);
  });
});
