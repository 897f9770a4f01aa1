// @vitest-environment jsdom
import { act, createElement } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { sampleMatterDetail } from "../../api/sample/matters";
import { deadlines, quietSpell } from "../../../tests/deadlines";
import { fakeBridge, withBridge, type FakeBridge, type Recorded } from "../../../tests/web/fakeBridge";
import { until as renderedUntil } from "../../../tests/web/render";
import { warmUp } from "../../../tests/web/warmUp";
import type { ViewContext } from "./viewContext";

// A whole window renders in each test.
vi.setConfig({ testTimeout: deadlines.windowTest });
// The windows and what their first tabs load on first use, once for the file.
warmUp(() =>
  withBridge(null, () =>
    Promise.all([
      import("./CaseWindow"),
      import("./ItemWindow"),
      import("../../case/overview/OverviewView"),
      import("../../case/evidence/EvidenceList"),
      import("../../api/sample/matter-list"),
      import("../../api/sample/user"),
      import("../../api/sample/evidence"),
      import("../../api/sample/dashboard"),
    ]),
  ),
);

// A probe area: the facts list hands out its context, and fact items show
// their mode and hold a text field.
const probe = vi.hoisted(() => ({ ctx: null as ViewContext | null }));
vi.mock("./registry", async (importOriginal) => {
  const actual = await importOriginal<typeof import("./registry")>();
  const { createElement: h } = await import("react");
  const FactsList = ({ ctx }: { ctx: ViewContext }) => {
    probe.ctx = ctx;
    return h("div", { "data-probe": "facts" }, "Facts list");
  };
  const FactItem = ({ id, mode }: { id: string; mode: string }) => h("div", { "data-probe": `fact ${id} ${mode}` }, h("input", { "aria-label": "note" }));
  const { views, frame } = actual.buildRegistry({ probe: { views: { sections: { facts: { List: FactsList, items: { fact: FactItem } } } } } });
  return {
    ...actual,
    caseViews: views,
    frameParts: frame,
    sectionViewsOf: (id: Parameters<typeof actual.sectionViewsOf>[0]) => actual.sectionViewsOf(id, views),
    itemViewOf: (kind: string) => actual.itemViewOf(kind, views),
  };
});

let root: Root | null = null;
let host: HTMLElement;

beforeEach(() => {
  localStorage.clear();
  probe.ctx = null;
  host = document.createElement("div");
  document.body.appendChild(host);
});
afterEach(async () => {
  await act(async () => root?.unmount());
  root = null;
  document.body.innerHTML = "";
});

async function mount(matterId: string, bridge: FakeBridge | null = null) {
  const { CaseWindow } = await withBridge(bridge, () => import("./CaseWindow"));
  const { QueryClientProvider } = await import("@tanstack/react-query");
  const { queryClient } = await import("../queryClient");
  queryClient.clear();
  root = createRoot(host);
  await act(async () => root!.render(createElement(QueryClientProvider, { client: queryClient }, createElement(CaseWindow, { matterId }))));
  return { queryClient };
}

const text = () => document.body.textContent ?? "";
/** Lets the sample answers (120 ms) and the renders they cause happen, until the check holds. */
const until = (check: () => boolean) => renderedUntil(check, "the window");
const tabTitles = () => [...document.querySelectorAll('[role="tab"]')].map((t) => t.textContent);
const activeTitle = () => document.querySelector('[role="tab"][aria-selected="true"]')?.textContent;
const press = (label: string) => act(async () => (document.querySelector(`button[aria-label="${label}"], .nav-item[title="${label}"]`) as HTMLElement | null)?.click());
const clickText = (selector: string, content: string) =>
  act(async () => [...document.querySelectorAll<HTMLElement>(selector)].find((e) => e.textContent?.includes(content))!.click());
const key = (k: string, target: EventTarget = document.body) => act(async () => void target.dispatchEvent(new KeyboardEvent("keydown", { key: k, bubbles: true, cancelable: true })));
const run = (action: (ctx: ViewContext) => void) => act(async () => action(probe.ctx!));

async function openFacts() {
  await clickText(".nav-item", "Facts");
  await until(() => probe.ctx !== null);
}

describe("the case window on the sample backend", () => {
  test("opens on Overview and Evidence; sections without views show the placeholder", async () => {
    await mount("meridian");
    await until(() => text().includes("Meridian Supply v. Castellan Foods"));
    expect(tabTitles()).toEqual(["Overview", "Evidence"]);
    expect(activeTitle()).toBe("Overview");
    expect(document.title).toBe("Meridian Supply v. Castellan Foods — Overview");
    expect(text()).toContain("This section is not available yet.");
    expect(text()).toContain("Sample case");
  });

  test("the view context opens tabs once, routes status texts and shows the quick look", async () => {
    await mount("meridian");
    await until(() => text().includes("Meridian Supply"));
    await openFacts();
    const ctx = probe.ctx!;
    expect([ctx.matterId, ctx.readOnly, ctx.inspector, ctx.can("time.record")]).toEqual(["meridian", false, true, true]);

    await run((c) => c.setStatus("12 facts"));
    expect(document.querySelector(".statusbar")?.textContent).toContain("12 facts");
    await run((c) => c.openItem("fact", "f1", "Fact 1"));
    await run((c) => c.openItem("fact", "f1", "Fact 1"));
    expect(tabTitles()).toEqual(["Overview", "Evidence", "Facts", "Fact 1"]);
    expect(activeTitle()).toBe("Fact 1");
    expect(document.querySelector('[data-probe="fact f1 tab"]')).not.toBeNull();
    expect(document.querySelector(".statusbar")?.textContent).not.toContain("12 facts");

    await run((c) => c.quickLook("fact", "f2", "Fact 2"));
    const dialog = () => document.querySelector('[role="dialog"][aria-label="Fact 2"]');
    expect(dialog()?.querySelector('[data-probe="fact f2 compact"]')).not.toBeNull();
    const field = dialog()!.querySelector("input")!;
    field.focus();
    await key(" ", field);
    expect(dialog()).not.toBeNull();
    field.blur();
    await key(" ");
    expect(dialog()).toBeNull();
    await run((c) => c.quickLook("fact", "f2", "Fact 2"));
    await key("Escape");
    expect(dialog()).toBeNull();

    await run((c) => c.toggleInspector());
    expect(probe.ctx!.inspector).toBe(false);
    await run((c) => c.askAi("What is missing?"));
    expect(document.querySelector(".notices")?.textContent).toContain("Ask AI is not available yet.");
  });

  test("a closed matter is read-only and keeps the user out of sections they may not open", async () => {
    await mount("kestrel");
    await until(() => text().includes("Kestrel Logistics"));
    expect(document.querySelector(".banner")?.textContent).toBe("Case closed · read-only");
    await openFacts();
    expect([probe.ctx!.readOnly, probe.ctx!.can("time.record")]).toEqual([true, false]);
    await run((c) => c.openArea("time"));
    expect(tabTitles()).toEqual(["Overview", "Evidence", "Facts"]);
    await run((c) => c.openArea("timeline"));
    expect(activeTitle()).toBe("Timeline");
  });

  test("the title bar's switcher lists open cases before closed ones; Escape closes it", async () => {
    await mount("meridian");
    await until(() => text().includes("Meridian Supply"));
    await press("Switch case");
    await until(() => document.querySelectorAll('[role="option"]').length === 4);
    expect([...document.querySelectorAll('[role="option"] .name')].map((e) => e.textContent)).toEqual([
      "Estate of Ruth Ashdown",
      "Larkspur Dental Group",
      "Meridian Supply v. Castellan Foods",
      "Kestrel Logistics Asset PurchaseClosed",
    ]);
    await key("Escape", document.querySelector('[aria-label="Filter cases"]')!);
    expect(document.querySelector('[aria-label="Switch Case"]')).toBeNull();
  });
});

/** The live service's answers to a case window on matter m1. */
function liveReads(call: Recorded): unknown {
  if (call.name !== "api_request") return null;
  const path = (call.args as { path: string }).path;
  if (path === "/api/v1/matters/m1") return { ...sampleMatterDetail("larkspur"), id: "m1", name: "Live Matter" };
  if (path === "/api/v1/me") return { id: "u1", name: "Ana Ruiz", email: "a@firm.example", mfaEnabled: false, device: { id: "d", deviceName: "PC", platform: "linux" } };
  return { matters: [] };
}

describe("signed out in another window", () => {
  test("a case window on live data drops it and shows the signed-out state", async () => {
    localStorage.setItem("hv.backend", "live");
    const bridge = fakeBridge(liveReads);
    const { queryClient } = await mount("m1", bridge);
    await until(() => text().includes("Live Matter"));
    localStorage.removeItem("hv.backend");
    await act(async () => void window.dispatchEvent(new StorageEvent("storage", { key: "hv.backend", oldValue: "live", newValue: null })));
    expect(text()).not.toContain("Live Matter");
    expect(text()).toContain("Signed out");
    expect(queryClient.getQueryCache().findAll({ queryKey: ["matter", "m1"] })).toEqual([]);
    const asked = bridge.calls.length;
    await act(() => quietSpell());
    expect(bridge.calls.length).toBe(asked);
  });
});

describe("a session that ends under the window", () => {
  test("a refused read (401) of a shown matter takes it off the screen as signed out, not as offline", async () => {
    localStorage.setItem("hv.backend", "live");
    let signedIn = true;
    const bridge = fakeBridge((call) =>
      signedIn || call.name !== "api_request" ? liveReads(call) : Promise.reject({ status: 401, code: "signed_out", message: "Signed out." }),
    );
    const { queryClient } = await mount("m1", bridge);
    await until(() => text().includes("Live Matter"));
    signedIn = false;
    await act(async () => void queryClient.refetchQueries({ queryKey: ["matter", "m1", "detail"] }));
    await until(() => text().includes("Signed out") || text().includes("Offline"));
    expect(text()).not.toContain("Offline");
    expect(text()).not.toContain("Live Matter");
  });
});

describe("the item window", () => {
  async function mountItem(kind: string, id: string) {
    const { ItemWindow } = await withBridge(null, () => import("./ItemWindow"));
    const { QueryClientProvider } = await import("@tanstack/react-query");
    const { queryClient } = await import("../queryClient");
    queryClient.clear();
    document.title = "Fact 7";
    root = createRoot(host);
    await act(async () =>
      root!.render(createElement(QueryClientProvider, { client: queryClient }, createElement(ItemWindow, { matterId: "meridian", kind, id }))),
    );
  }

  test("shows the item's view in window mode under its own title and the matter's name", async () => {
    await mountItem("fact", "f7");
    await until(() => document.querySelector('[data-probe="fact f7 window"]') !== null);
    expect(document.querySelector(".titlebar")?.textContent).toBe("Fact 7 — Meridian Supply v. Castellan Foods");
  });

  test("a kind no section shows reads Can’t open this item", async () => {
    await mountItem("audit", "log");
    await until(() => text().includes("Can’t open this item"));
  });
});
