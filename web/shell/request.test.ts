// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { fakeBridge, withBridge } from "../../tests/web/fakeBridge";

const loadShell = () =>
  Promise.all([import("./backend"), import("./backendChoice"), import("./request"), import("./server")]).then(
    ([backend, choice, request, server]) => ({ ...backend, ...choice, ...request, ...server }),
  );

beforeEach(() => localStorage.clear());
afterEach(() => vi.useRealTimers());

describe("the data source", () => {
  test.each([
    // desktop, stored "hv.backend", preference, backend
    [true, "live", "live", "live"],
    [true, "sample", "sample", "sample"],
    [true, "LIVE", null, "sample"],
    [true, null, null, "sample"],
    [false, "live", "live", "sample"],
    [false, "sample", "sample", "sample"],
    [false, "LIVE", null, "sample"],
    [false, null, null, "sample"],
  ] as const)("desktop %s with hv.backend %s", async (desktop, stored, preference, kind) => {
    const shell = await withBridge(desktop ? fakeBridge() : null, loadShell);
    if (stored !== null) localStorage.setItem("hv.backend", stored);
    expect(shell.backendPreference()).toBe(preference);
    expect(shell.backend().kind).toBe(kind);
  });

  test("a change of hv.backend takes effect at the next request", async () => {
    const bridge = fakeBridge(() => ({ matters: [] }));
    const shell = await withBridge(bridge, loadShell);
    expect(shell.backend().kind).toBe("sample");
    shell.setBackendPreference("live");
    await shell.backend().matters();
    expect(bridge.calls).toEqual([
      { kind: "invoke", name: "api_request", args: { method: "GET", path: "/api/v1/matters", body: null } },
    ]);
    shell.setBackendPreference(null);
    expect(localStorage.getItem("hv.backend")).toBeNull();
    expect(shell.backend().kind).toBe("sample");
  });
});

describe("request helpers", () => {
  test("matterPath encodes the id as one path component", async () => {
    const { matterPath } = await withBridge(null, loadShell);
    expect(matterPath("a/b c", "/facts")).toBe("/api/v1/matters/a%2Fb%20c/facts");
    expect(matterPath("m1")).toBe("/api/v1/matters/m1");
  });

  test("sample reads arrive after 120 ms as copies; null is not found", async () => {
    vi.useFakeTimers();
    const { apiGet } = await withBridge(null, loadShell);
    const record = { list: [1, 2], name: "kept" };
    const first = apiGet("/x", () => record);
    let settled = false;
    void first.then(() => (settled = true));
    await vi.advanceTimersByTimeAsync(119);
    expect(settled).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    const answer = await first;
    answer.list.push(3);
    answer.name = "changed";
    const again = apiGet("/x", () => record);
    await vi.advanceTimersByTimeAsync(120);
    expect(await again).toEqual({ list: [1, 2], name: "kept" });

    const missing = apiGet("/y", () => null);
    const caught = missing.catch((e: unknown) => e);
    await vi.advanceTimersByTimeAsync(120);
    expect(await caught).toEqual({ status: 404, code: "not_found", message: "Not found." });
  });

  test("sample writes edit at once, answer a copy, and a throwing builder refuses", async () => {
    vi.useFakeTimers();
    const { apiWrite } = await withBridge(null, loadShell);
    const store = { n: 0, tags: ["a"] };
    const write = apiWrite("PATCH", "/x", { n: 1 }, () => {
      store.n = 1;
      return store;
    });
    expect(store.n).toBe(1);
    await vi.advanceTimersByTimeAsync(120);
    const answer = await write;
    expect(answer).toEqual({ n: 1, tags: ["a"] });
    answer.tags.push("changed by the page");
    expect(store).toEqual({ n: 1, tags: ["a"] });
    const refused = apiWrite("POST", "/x", {}, () => {
      throw { status: 409, code: "conflict", message: "Taken." };
    }).catch((e: unknown) => e);
    await vi.advanceTimersByTimeAsync(120);
    expect(await refused).toEqual({ status: 409, code: "conflict", message: "Taken." });
  });

  test("the live helpers send the exact command arguments", async () => {
    const bridge = fakeBridge(() => ({ ok: true }));
    const { apiGet, apiWrite } = await withBridge(bridge, loadShell);
    localStorage.setItem("hv.backend", "live");
    await apiGet("/api/v1/me", () => null);
    await apiWrite("PATCH", "/api/v1/account", { phone: null }, () => null);
    expect(bridge.calls.map((c) => c.args)).toEqual([
      { method: "GET", path: "/api/v1/me", body: null },
      { method: "PATCH", path: "/api/v1/account", body: { phone: null } },
    ]);
  });

  test("the server address falls back to the build setting", async () => {
    const { serverAddress, setServerAddress, defaultServerAddress } = await withBridge(null, loadShell);
    expect(serverAddress()).toBe(defaultServerAddress);
    expect(defaultServerAddress).toMatch(/^https:\/\//);
    setServerAddress("   ");
    expect(localStorage.getItem("hv.server")).toBe(defaultServerAddress);
    setServerAddress("  https://qor.firm.example  ");
    expect(serverAddress()).toBe("https://qor.firm.example");
  });
});

describe("the live evidence pager", () => {
  test("20,450 rows in pages of 200 stop after 100 pages with 20,000 rows and the cursor kept", async () => {
    const bridge = fakeBridge((call) => {
      const path = String(call.args?.path);
      const query = new URLSearchParams(path.slice(path.indexOf("?") + 1));
      const start = Number(query.get("cursor") ?? 0);
      const end = Math.min(start + 200, 20_450);
      const items = Array.from({ length: end - start }, (_, i) => ({ id: `e${start + i}` }));
      return { items, nextCursor: end < 20_450 ? String(end) : null, total: 20_450 };
    });
    const { fetchEvidencePages } = await withBridge(bridge, () => import("./pager"));
    const page = await fetchEvidencePages("m 1", "Invoice");
    expect(bridge.calls).toHaveLength(100);
    expect(page.items).toHaveLength(20_000);
    expect(page.nextCursor).toBe("20000");
    expect(page.total).toBe(20_450);
    expect(bridge.calls[0]!.args).toEqual({
      method: "GET",
      path: "/api/v1/matters/m%201/evidence?limit=200&sort=code&order=asc&q=Invoice",
      body: null,
    });
    expect(bridge.calls[1]!.args?.path).toBe("/api/v1/matters/m%201/evidence?limit=200&sort=code&order=asc&q=Invoice&cursor=200");
  });

  test("a null cursor ends the paging before the total is reached", async () => {
    const bridge = fakeBridge(() => ({ items: [{ id: "a" }], nextCursor: null, total: 5 }));
    const { fetchEvidencePages } = await withBridge(bridge, () => import("./pager"));
    expect(await fetchEvidencePages("m")).toEqual({ items: [{ id: "a" }], nextCursor: null, total: 5 });
    expect(bridge.calls[0]!.args?.path).toBe("/api/v1/matters/m/evidence?limit=200&sort=code&order=asc");
  });
});
