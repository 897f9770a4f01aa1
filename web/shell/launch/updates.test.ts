// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { fakeBridge, withBridge, type Answer } from "../../../tests/web/fakeBridge";

const hour = 3_600_000;
const now = Date.UTC(2025, 4, 1, 12);

async function load(answer: Answer) {
  const bridge = fakeBridge(answer);
  const updates = await withBridge(bridge, () => import("./updates"));
  const { toasts } = await import("../stores/toasts");
  const texts = () => toasts.get().map((t) => [t.text, t.tone, t.action?.label ?? null]);
  return { bridge, updates, toasts, texts, names: () => bridge.calls.map((c) => c.name) };
}

beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(now);
});
afterEach(() => vi.useRealTimers());

describe("the daily update check at launch", () => {
  test.each([
    [23, []],
    [25, ["updater.check"]],
  ])("%i hours after the last check asks the updater: %o", async (hours, calls) => {
    const { updates, names } = await load(() => null);
    localStorage.setItem("hv.updates.lastCheck", String(now - hours * hour));
    await updates.checkForUpdateAtLaunch();
    expect(names()).toEqual(calls);
    expect(localStorage.getItem("hv.updates.lastCheck")).toBe(String(hours === 25 ? now : now - hours * hour));
  });

  test.each([
    ["absent", null],
    ["unreadable", "soon"],
    ["a time in the future", String(now + 48 * hour)],
  ])("a stamp that is %s counts as due", async (_what, stamp) => {
    const { updates, names } = await load(() => null);
    if (stamp !== null) localStorage.setItem("hv.updates.lastCheck", stamp);
    await updates.checkForUpdateAtLaunch();
    expect(names()).toEqual(["updater.check"]);
  });

  test("a found update is announced for 20 s with Restart to Update; a failing check says nothing", async () => {
    const { updates, texts, toasts } = await load(() => ({ version: "0.1.32", notes: "Fixes" }));
    vi.useFakeTimers();
    vi.setSystemTime(now);
    await updates.checkForUpdateAtLaunch();
    expect(texts()).toEqual([["Brivan QOR 0.1.32 is ready", "info", "Restart to Update"]]);
    vi.advanceTimersByTime(19_000);
    expect(toasts.get()).toHaveLength(1);
    vi.advanceTimersByTime(1_000);
    expect(toasts.get()).toHaveLength(0);

    const failing = await load(() => Promise.reject(new Error("manifest unreachable")));
    await failing.updates.checkForUpdateAtLaunch();
    expect(failing.texts()).toEqual([]);
    expect(localStorage.getItem("hv.updates.lastCheck")).toBe(String(now));
  });
});

describe("installing an update", () => {
  test("the update held from the check downloads, installs and relaunches", async () => {
    const { updates, bridge, texts } = await load((call) => (call.name === "updater.check" ? { version: "0.1.32", notes: null } : null));
    expect(await updates.checkForUpdate()).toEqual({ version: "0.1.32", notes: null });
    await updates.installUpdate();
    expect(bridge.calls.map((c) => [c.name, c.args])).toEqual([
      ["updater.check", undefined],
      ["updater.downloadAndInstall", undefined],
      ["process.relaunch", undefined],
    ]);
    expect(texts()).toEqual([["Downloading Brivan QOR 0.1.32…", "info", null]]);
  });

  test("with nothing held it checks first; nothing found says so", async () => {
    const { updates, names, texts } = await load(() => null);
    await updates.installUpdate();
    expect(names()).toEqual(["updater.check"]);
    expect(texts()).toEqual([["Brivan QOR is up to date", "info", null]]);
  });

  test("a failing check started from install ends without a message", async () => {
    const { updates, texts } = await load(() => Promise.reject("offline"));
    await updates.installUpdate();
    expect(texts()).toEqual([]);
  });

  test.each([
    ["the installation", "updater.downloadAndInstall", { code: "signature", message: "The package's signature doesn't verify." }, "The package's signature doesn't verify."],
    ["the relaunch", "process.relaunch", undefined, "The update didn’t install."],
  ])("a failure of %s shows its error toast", async (_what, failing, error, shown) => {
    const { updates, bridge, texts } = await load((call) => {
      if (call.name === "updater.check") return { version: "0.1.32", notes: null };
      if (call.name === failing) throw error;
      return null;
    });
    await updates.installUpdate();
    expect(texts().at(-1)).toEqual([shown, "error", null]);
    if (failing === "updater.downloadAndInstall") expect(bridge.calls.map((c) => c.name)).not.toContain("process.relaunch");
  });
});
