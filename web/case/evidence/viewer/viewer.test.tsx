// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { afterEach, beforeEach, describe, expect, test } from "vitest";
import { contractBridge, takeViolations } from "../../../../tests/web/evidenceContract";
import { withBridge, type Recorded } from "../../../../tests/web/fakeBridge";
import { button, click, fakeContext, render, type Rendered } from "../../../../tests/web/render";
import { warmUp } from "../../../../tests/web/warmUp";
import type { EvidenceDetail } from "../../../api/evidence";
import { sampleEvidenceItem } from "../../../api/sample/evidence";
import { capabilities } from "../../../api/enums";

// The viewer on the live backend with a recorded bridge: which file it shows
// for each kind and place, and what it says when it cannot.

const folder = "/mnt/firm/Meridian";
const changedHash = "cd".repeat(32);
const online = { online: true, writable: true, files: 3, bytes: 900 };

const item = (id: string, over: Partial<EvidenceDetail> = {}): EvidenceDetail => ({ ...sampleEvidenceItem("meridian", id)!, ...over });

let view: Rendered | null = null;
const load = async () => ({
  viewer: await import("./EvidenceViewer"),
  toasts: await import("../../../shell/stores/toasts"),
});
warmUp(() => withBridge(null, load));

async function show(detail: EvidenceDetail | (() => never), answer: (call: Recorded) => unknown = () => undefined, mode: "tab" | "window" | "compact" = "tab") {
  const bridge = contractBridge((call) => {
    const own = answer(call);
    if (own !== undefined) return own;
    if (call.name === "api_request") {
      const { method } = call.args as { method: string };
      if (method !== "GET") return null;
      if (typeof detail === "function") return detail();
      return detail;
    }
    return null;
  });
  const mods = await withBridge(bridge, load);
  localStorage.setItem("hv.backend", "live");
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const ctx = fakeContext("meridian", capabilities);
  const id = typeof detail === "function" ? "gone" : detail.id;
  view = await render(<mods.viewer.EvidenceViewer ctx={ctx} id={id} mode={mode} />, client);
  await view.settle();
  await view.settle();
  return { bridge, view, ctx, toasts: mods.toasts };
}

const text = () => view!.container.textContent ?? "";
const requests = (bridge: { calls: Recorded[] }) =>
  bridge.calls.filter((c) => c.name === "api_request").map((c) => `${(c.args as { method: string }).method} ${(c.args as { path: string }).path}`);

beforeEach(() => localStorage.clear());
afterEach(() => {
  view?.unmount();
  view = null;
  expect(takeViolations()).toEqual([]);
});

describe("a file on the firm drive", () => {
  const drive = (over: Record<string, unknown> = {}) => (call: Recorded) => {
    const answers: Record<string, unknown> = {
      drive_status: online,
      drive_allow: null,
      drive_fingerprint: item("msc-000310").sha256,
      drive_path: `${folder}/Evidence/MSC-000310 Demand letter to Castellan Foods.docx`,
      drive_text: "Dear Mr. Iverson,\n\nThe balance of $48,210.00 is past due.",
      ...over,
    };
    if (!(call.name in answers)) return undefined;
    const value = answers[call.name];
    if (value instanceof Error) throw { status: 0, code: "file", message: value.message };
    return value;
  };

  test("a Word file that no longer matches shows the warning and its text, and the service is told once", async () => {
    localStorage.setItem("hv.drive.meridian", folder);
    const { bridge } = await show(item("msc-000310"), drive({ drive_fingerprint: changedHash }));
    await view!.settle();
    expect(view!.container.querySelector(".drive-warn")?.textContent).toMatch(/^Fingerprint doesn’t match the original added on .*2024$/);
    expect(view!.container.querySelector(".paper .ev-text")?.textContent).toBe("Dear Mr. Iverson,\n\nThe balance of $48,210.00 is past due.");
    expect(requests(bridge)).toEqual([
      "GET /api/v1/matters/meridian/evidence/msc-000310",
      "POST /api/v1/matters/meridian/evidence/msc-000310/fingerprint-mismatch",
    ]);
  });

  test("a matching PDF shows in a frame at the local-file address with page and zoom", async () => {
    localStorage.setItem("hv.drive.meridian", folder);
    const path = `${folder}/Evidence/MSC-000101 Master Supply Agreement.pdf`;
    // the service may record the fingerprint in upper case; the drive answers lower case
    await show(item("msc-000101", { sha256: item("msc-000101").sha256.toUpperCase() }), drive({ drive_fingerprint: item("msc-000101").sha256, drive_path: path }));
    expect(view!.container.querySelector(".drive-warn")).toBeNull();
    expect(view!.container.querySelector("iframe")?.getAttribute("src")).toBe(`asset://localhost/${encodeURIComponent(path)}#page=1&zoom=100`);
    expect(view!.container.querySelector("iframe")?.getAttribute("sandbox")).toBe("allow-scripts allow-same-origin");
    await click(view!.container.querySelector('[aria-label="Zoom in"]'));
    expect(view!.container.querySelector("iframe")?.getAttribute("src")).toMatch(/#page=1&zoom=110$/);
  });

  test.each([
    ["a web page", "Minutes.html"],
    ["a text", "Minutes.txt"],
    ["a file without a name's type", "Minutes"],
  ])("a PDF record whose file on the drive is %s gets a frame that runs no script", async (_what, name) => {
    localStorage.setItem("hv.drive.meridian", folder);
    await show(item("msc-000101"), drive({ drive_fingerprint: item("msc-000101").sha256, drive_path: `${folder}/Evidence/${name}` }));
    expect(view!.container.querySelector("iframe")?.getAttribute("sandbox")).toBe("");
  });

  test.each([
    ["no folder is set", null, item("msc-000310"), {}, "On the firm drive", "Choose case folder…"],
    ["the share is unmounted", folder, item("msc-000310"), { drive_status: { ...online, online: false, writable: false } }, "Firm drive offline", null],
    ["the file is gone", folder, item("msc-000310"), { drive_fingerprint: new Error("No such file") }, "Not in the case folder", null],
    ["the record has no path", folder, item("msc-000310", { path: null }), {}, "Not in the case folder", null],
    ["the folder cannot be allowed", folder, item("msc-000310"), { drive_allow: new Error("Permission denied") }, "Can’t read the firm drive", null],
  ] as const)("when %s the panel says so and offers an upload request", async (_when, root, detail, over, title, action) => {
    if (root) localStorage.setItem("hv.drive.meridian", root);
    await show(detail, drive(over));
    await view!.settle();
    const panel = view!.container.querySelector(".ev-drive-panel");
    expect(panel?.querySelector(".t")?.textContent).toBe(title);
    expect([...panel!.querySelectorAll("button")].map((b) => b.textContent)).toEqual(action ? [action, "Request upload"] : ["Request upload"]);
  });

  test("choosing the folder from the panel reads the drive again", async () => {
    const { bridge } = await show(item("msc-000310"), (call) => (call.name === "dialog.open" ? folder : drive()(call)));
    await click(button(view!.container, "Choose case folder…"));
    await view!.settle();
    await view!.settle();
    expect(localStorage.getItem("hv.drive.meridian")).toBe(folder);
    expect(bridge.calls.map((c) => c.name)).toContain("drive_fingerprint");
    expect(view!.container.querySelector(".paper .ev-text")?.textContent).toContain("past due");
  });

  test("asking for an upload turns the button into the number notified", async () => {
    const { toasts } = await show(item("msc-000310"), (call) => {
      const path = String(call.args?.path ?? "");
      return path.endsWith("/upload-request") ? { notified: 3 } : undefined;
    });
    await click(button(view!.container, "Request upload"));
    await view!.settle();
    const done = button(view!.container, "Upload requested · 3 notified");
    expect(done?.disabled).toBe(true);
    expect(toasts.toasts.get().map((t) => t.text)).toEqual(["3 notified"]);
  });

  test("a text extraction that fails says so instead of reading on", async () => {
    localStorage.setItem("hv.drive.meridian", folder);
    await show(item("msc-000310"), drive({ drive_text: new Error("Not a Word document") }));
    await view!.settle();
    expect(view!.container.querySelector(".paper .ev-text")?.textContent).toBe("Can’t read the text of this file.");
  });
});

describe("a file on the service", () => {
  const fetched = (call: Recorded) => (call.name === "api_fetch_file" ? "/tmp/halvanto-1/msc-000201.pdf" : undefined);

  test.each([
    ["a PDF is fetched inline", item("msc-000201"), "/api/v1/matters/meridian/evidence/msc-000201/download?inline=1"],
    ["an office file through its preview", item("msc-000201", { mimeType: "application/vnd.ms-powerpoint", previewable: true }), "/api/v1/matters/meridian/evidence/msc-000201/preview"],
  ])("%s", async (_what, detail, path) => {
    const { bridge } = await show(detail, fetched);
    expect(bridge.calls.filter((c) => c.name === "api_fetch_file").map((c) => c.args)).toEqual([{ path }]);
    expect(view!.container.querySelector("iframe")?.getAttribute("src")).toBe(`asset://localhost/${encodeURIComponent("/tmp/halvanto-1/msc-000201.pdf")}#page=1&zoom=100`);
    expect(view!.container.querySelector("iframe")?.getAttribute("sandbox")).toBe("allow-scripts allow-same-origin");
  });

  test("a preview that came as text shows in a frame that runs no script", async () => {
    await show(item("msc-000201", { mimeType: "application/vnd.ms-powerpoint", previewable: true }), (call) =>
      call.name === "api_fetch_file" ? "/tmp/halvanto-1/k3xq.txt" : undefined,
    );
    expect(view!.container.querySelector("iframe")?.getAttribute("sandbox")).toBe("");
  });

  test.each([
    ["an original the role may not open", item("msc-000201", { downloadable: false }), "Your role can’t open the original"],
    ["a kind without a preview", item("msc-000201", { mimeType: "application/zip", previewable: false }), "No preview"],
  ])("%s shows a note and fetches nothing", async (_what, detail, note) => {
    const { bridge } = await show(detail, fetched);
    expect(view!.container.querySelector(".ev-desk-note")?.textContent).toBe(note);
    expect(bridge.calls.filter((c) => c.name === "api_fetch_file")).toEqual([]);
  });

  test("audio plays in its player from the media address; a failed fetch cannot show the file", async () => {
    await show(item("msc-000240", { location: "HALVANTO", path: null }), fetched);
    expect(view!.container.querySelector("audio")?.getAttribute("src")).toMatch(/^http:\/\/asset\.localhost\/test-token\/%2F/);
    view!.unmount();
    await show(item("msc-000201"), (call) => {
      if (call.name === "api_fetch_file") throw { status: 404, code: "not_found", message: "Not found." };
      return undefined;
    });
    expect(view!.container.querySelector(".ev-desk-note")?.textContent).toBe("Can’t show this file");
  });
});

describe("the frame", () => {
  test.each([
    [{ status: 404, code: "not_found", message: "Not found." }, "Not found"],
    [{ status: 500, code: "internal", message: "Down." }, "Can’t open this item"],
  ])("a detail refused with %j shows %s", async (error, shown) => {
    await show(() => {
      throw error;
    });
    expect(view!.container.querySelector(".ev-viewer-state .t")?.textContent).toBe(shown);
  });

  test("the window mode has no new-window button; compact has neither thumbnails nor details", async () => {
    const fetched = (call: Recorded) => (call.name === "api_fetch_file" ? "/tmp/halvanto-1/msc-000201.pdf" : undefined);
    await show(item("msc-000201"), fetched, "window");
    expect(text()).not.toContain("Open in New Window");
    expect(view!.container.querySelectorAll(".thumbs .th")).toHaveLength(4);
    view!.unmount();
    await show(item("msc-000201"), fetched, "compact");
    expect(view!.container.querySelector(".thumbs")).toBeNull();
    expect(view!.container.querySelector(".inspector")).toBeNull();
    expect(text()).toContain("Open in New Window");
  });
});
