// @vitest-environment jsdom
import { beforeEach, describe, expect, test, vi } from "vitest";
import { fakeBridge, withBridge } from "../../tests/web/fakeBridge";

beforeEach(() => localStorage.clear());

/** What another window's write of "hv.backend" looks like here. */
function otherWindowWrites(value: string | null) {
  const oldValue = localStorage.getItem("hv.backend");
  if (value === null) localStorage.removeItem("hv.backend");
  else localStorage.setItem("hv.backend", value);
  window.dispatchEvent(new StorageEvent("storage", { key: "hv.backend", oldValue, newValue: value }));
}

async function load() {
  const session = await withBridge(fakeBridge(), () => import("./session"));
  const { queryClient } = await import("./queryClient");
  return { ...session, queryClient };
}

describe("a window that stays open after a sign-out elsewhere", () => {
  test("drops its cached live data and reports the sign-out", async () => {
    localStorage.setItem("hv.backend", "live");
    const { watchSignOut, queryClient } = await load();
    queryClient.setQueryData(["matter", "m1"], { name: "Live matter" });
    const signedOut = vi.fn(() => expect(queryClient.getQueryData(["matter", "m1"])).toBeDefined());
    const stop = watchSignOut(signedOut);
    otherWindowWrites(null);
    expect(signedOut).toHaveBeenCalledOnce();
    expect(queryClient.getQueryData(["matter", "m1"])).toBeUndefined();
    stop();
  });

  test("a window on sample data is left alone; one that went live later follows the next sign-out", async () => {
    localStorage.setItem("hv.backend", "sample");
    const { watchSignOut } = await load();
    const signedOut = vi.fn();
    const stop = watchSignOut(signedOut);
    otherWindowWrites(null);
    expect(signedOut).not.toHaveBeenCalled();
    otherWindowWrites("live");
    otherWindowWrites(null);
    expect(signedOut).toHaveBeenCalledOnce();
    stop();
    otherWindowWrites("live");
    otherWindowWrites(null);
    expect(signedOut).toHaveBeenCalledOnce();
  });
});

test("ending the session signs out of the live service only, and forgets the data source", async () => {
  const bridge = fakeBridge(() => Promise.reject({ status: 0, code: "network", message: "offline" }));
  const { endSession } = await withBridge(bridge, () => import("./session"));
  localStorage.setItem("hv.backend", "sample");
  await endSession();
  expect(bridge.calls).toEqual([]);
  localStorage.setItem("hv.backend", "live");
  await endSession();
  expect(bridge.calls.map((c) => c.name)).toEqual(["auth_sign_out"]);
  expect(localStorage.getItem("hv.backend")).toBeNull();
});
