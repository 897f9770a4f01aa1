// @vitest-environment jsdom
import { beforeEach, describe, expect, test } from "vitest";
import { fakeBridge, withBridge, type Answer, type FakeBridge } from "../../../tests/web/fakeBridge";

beforeEach(() => localStorage.clear());

/** A command answer the test releases by hand, to finish a sign-in at a moment of its choosing. */
function gate() {
  let release!: (value: unknown) => void;
  let fail!: (error: unknown) => void;
  const promise = new Promise((resolve, reject) => {
    release = resolve;
    fail = reject;
  });
  return { promise, release, fail };
}

async function load(bridge: FakeBridge | null, stage: "signin" | "update" | null = null) {
  const { createLaunchFlow } = await withBridge(bridge, () => import("./launchFlow"));
  const { queryClient } = await import("../queryClient");
  const flow = createLaunchFlow(stage);
  return { flow, queryClient, view: () => flow.view.get(), names: () => bridge?.calls.map((c) => c.name) ?? [] };
}

const live: Answer = (call) => {
  if (call.name === "api_meta") return { apiVersion: 1, minDesktopVersion: "0.1.0" };
  if (call.name === "app.version") return "0.1.31";
  if (call.name === "auth_restore") return true;
  return null;
};

describe("launch start in the desktop shell", () => {
  test("with hv.backend absent it offers sign-in at once, calling neither api_meta nor auth_restore", async () => {
    const { flow, view, names } = await load(fakeBridge(live));
    await flow.start();
    expect(view()).toEqual({ state: "signin", error: null });
    expect(names()).toEqual([]);
  });

  test.each([
    ["a restored session lists the cases", live, { state: "cases", error: null }],
    ["no stored session offers sign-in", (c: Parameters<Answer>[0]) => (c.name === "auth_restore" ? false : live(c)), { state: "signin", error: null }],
    [
      "a version below the minimum asks for the update",
      (c: Parameters<Answer>[0]) => (c.name === "api_meta" ? { apiVersion: 1, minDesktopVersion: "0.2" } : live(c)),
      { state: "update", error: null },
    ],
    [
      "a failed restore shows its message",
      (c: Parameters<Answer>[0]) => {
        if (c.name === "auth_restore") throw { status: 0, code: "keychain", message: "The keychain is locked." };
        return live(c);
      },
      { state: "signin", error: "The keychain is locked." },
    ],
    [
      "a failure without a message reads Can’t reach Brivan QOR.",
      (c: Parameters<Answer>[0]) => {
        if (c.name === "auth_restore") throw "no route";
        return live(c);
      },
      { state: "signin", error: "Can’t reach Brivan QOR." },
    ],
  ])("after signing in once, %s", async (_what, answer, expected) => {
    localStorage.setItem("hv.backend", "live");
    const { flow, view } = await load(fakeBridge(answer));
    await flow.start();
    expect(view()).toEqual(expected);
  });

  test("a run that a newer one overtook changes nothing", async () => {
    localStorage.setItem("hv.backend", "live");
    const restore = gate();
    const { flow, view } = await load(fakeBridge((c) => (c.name === "auth_restore" ? restore.promise : live(c))));
    const first = flow.start();
    await Promise.resolve();
    localStorage.removeItem("hv.backend");
    await flow.start();
    restore.release(true);
    await first;
    expect(view().state).toBe("signin");
  });
});

describe("signing in", () => {
  test("stores the server field, waits, then chooses the live service and clears the cache", async () => {
    const bridge = fakeBridge(() => null);
    const { flow, view, queryClient } = await load(bridge);
    queryClient.setQueryData(["matters"], ["sample data"]);
    const done = flow.signIn("  http://127.0.0.1:8123  ");
    expect(view().state).toBe("waiting");
    await done;
    expect(view()).toEqual({ state: "cases", error: null });
    expect(localStorage.getItem("hv.backend")).toBe("live");
    expect(localStorage.getItem("hv.server")).toBe("http://127.0.0.1:8123");
    expect(bridge.calls.map((c) => [c.name, c.args])).toEqual([["auth_sign_in", { server: "http://127.0.0.1:8123" }]]);
    expect(queryClient.getQueryData(["matters"])).toBeUndefined();
  });

  test.each([
    [{ status: 403, code: "access_denied", message: "Sign-in was cancelled." }, "Sign-in was cancelled."],
    [new Error("socket closed"), "Sign-in failed."],
  ])("a refused sign-in returns to sign-in with %o's text", async (error, shown) => {
    const { flow, view } = await load(
      fakeBridge(() => {
        throw error;
      }),
    );
    await flow.signIn("https://qor.example");
    expect(view()).toEqual({ state: "signin", error: shown });
    expect(localStorage.getItem("hv.backend")).toBeNull();
  });

  test("a sign-in the user cancelled never opens the case list, and its late session is signed out", async () => {
    const signIn = gate();
    const bridge = fakeBridge((c) => (c.name === "auth_sign_in" ? signIn.promise : null));
    const { flow, view, names } = await load(bridge);
    const abandoned = flow.signIn("https://qor.example");
    flow.cancel();
    expect(view().state).toBe("signin");
    signIn.release(null);
    await abandoned;
    expect(view()).toEqual({ state: "signin", error: null });
    expect(localStorage.getItem("hv.backend")).toBeNull();
    expect(names()).toEqual(["auth_sign_in", "auth_sign_out"]);
  });

  test("a cancelled sign-in that fails later shows nothing", async () => {
    const signIn = gate();
    const { flow, view } = await load(fakeBridge((c) => (c.name === "auth_sign_in" ? signIn.promise : null)));
    const abandoned = flow.signIn("https://qor.example");
    flow.cancel();
    signIn.fail({ status: 0, code: "timeout", message: "Sign-in timed out." });
    await abandoned;
    expect(view()).toEqual({ state: "signin", error: null });
  });

  test("an abandoned sign-in finishing while a new one waits leaves the new one alone", async () => {
    const first = gate();
    const second = gate();
    let n = 0;
    const { flow, view, names } = await load(fakeBridge((c) => (c.name === "auth_sign_in" ? [first, second][n++]!.promise : null)));
    const abandoned = flow.signIn("https://qor.example");
    flow.cancel();
    const current = flow.signIn("https://qor.example");
    first.release(null);
    await abandoned;
    expect(view().state).toBe("waiting");
    second.release(null);
    await current;
    expect(view().state).toBe("cases");
    expect(names()).toEqual(["auth_sign_in", "auth_sign_in"]);
  });
});

describe("signing out", () => {
  test("in the shell it ends the live session, forgets the data source and offers sign-in", async () => {
    localStorage.setItem("hv.backend", "live");
    const bridge = fakeBridge(() => {
      throw { status: 0, code: "network", message: "offline" };
    });
    const { flow, view, names } = await load(bridge);
    await flow.signOut();
    expect(names()).toEqual(["auth_sign_out"]);
    expect(localStorage.getItem("hv.backend")).toBeNull();
    expect(view().state).toBe("signin");
  });

  test("in sample mode it calls nothing", async () => {
    localStorage.setItem("hv.backend", "sample");
    const { flow, names } = await load(fakeBridge(() => null));
    await flow.signOut();
    expect(names()).toEqual([]);
  });
});

describe("in a browser", () => {
  test("the sample case list shows at once, even when hv.backend says live", async () => {
    localStorage.setItem("hv.backend", "live");
    const { flow, view } = await load(null);
    await flow.start();
    expect(view().state).toBe("cases");
  });

  test.each(["signin", "update"] as const)("the preview stage %s is entered at once", async (stage) => {
    const { flow, view } = await load(null, stage);
    await flow.start();
    expect(view().state).toBe(stage);
  });

  test("Open the sample case chooses the sample; signing out returns to the sample list", async () => {
    const { flow, view } = await load(null, "signin");
    await flow.start();
    flow.openSample();
    expect([view().state, localStorage.getItem("hv.backend")]).toEqual(["cases", "sample"]);
    await flow.signOut();
    expect([view().state, localStorage.getItem("hv.backend")]).toEqual(["cases", null]);
  });
});
