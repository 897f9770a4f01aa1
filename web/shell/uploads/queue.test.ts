// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { fakeBridge, withBridge, type FakeBridge } from "../../../tests/web/fakeBridge";

interface Pending {
  resolve: (value: unknown) => void;
  reject: (error: unknown) => void;
  args: Record<string, unknown>;
}

async function liveQueue() {
  const pending: Pending[] = [];
  const bridge = fakeBridge((call) => {
    if (call.name === "api_upload") return new Promise((resolve, reject) => pending.push({ resolve, reject, args: call.args! }));
    if (call.name === "notification.isPermissionGranted") return true;
    return null;
  });
  const mods = await withBridge(bridge, async () => ({
    queue: await import("./queue"),
    items: await import("./items"),
    summary: await import("./summary"),
  }));
  localStorage.setItem("hv.backend", "live");
  return { bridge, pending, ...mods };
}

const states = (q: Awaited<ReturnType<typeof liveQueue>>["items"]) => q.uploadQueue.get().map((i) => i.state);
const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

describe("upload queue", () => {
  test("five files run two at a time; each completion starts the next", async () => {
    const { queue, items, pending } = await liveQueue();
    queue.queueUploads("m1", ["/a/1.pdf", "/a/2.pdf", "/a/3.pdf", "/a/4.pdf", "/a/5.pdf"], { custodian: " Ann ", source: "" });
    await flush();
    expect(states(items)).toEqual(["hashing", "hashing", "queued", "queued", "queued"]);
    expect(pending).toHaveLength(2);
    expect(pending[0]!.args).toEqual({
      id: items.uploadQueue.get()[0]!.id,
      matterId: "m1",
      file: "/a/1.pdf",
      fields: { custodian: " Ann ", source: null },
    });
    pending[0]!.resolve({ id: "e1", code: "MSC-000201", duplicateOf: null });
    await flush();
    expect(states(items)).toEqual(["done", "hashing", "hashing", "queued", "queued"]);
    pending[1]!.reject({ status: 0, code: "network", message: "The connection dropped." });
    await flush();
    expect(states(items)).toEqual(["done", "failed", "hashing", "hashing", "queued"]);
    expect(items.uploadQueue.get()[1]!.error).toBe("The connection dropped.");
    expect(pending).toHaveLength(4);
  });

  test("new files drop the finished items, failed ones stay and can be retried", async () => {
    const { queue, items, pending } = await liveQueue();
    queue.queueUploads("m1", ["/a/1.pdf", "/a/2.pdf"]);
    await flush();
    pending[0]!.resolve({ code: "MSC-1", duplicateOf: "e9" });
    pending[1]!.reject("disk unreadable");
    await flush();
    expect(states(items)).toEqual(["duplicate", "failed"]);
    expect(items.uploadQueue.get()[1]!.error).toBe("Upload failed. disk unreadable");
    queue.queueUploads("m1", ["/b/3.pdf"]);
    await flush();
    expect(items.uploadQueue.get().map((i) => i.name)).toEqual(["2.pdf", "3.pdf"]);
    queue.retryUpload(items.uploadQueue.get()[0]!.id);
    await flush();
    expect(states(items)).toEqual(["hashing", "hashing"]);
    expect(items.uploadQueue.get()[0]!.error).toBeUndefined();
  });

  test("progress events move the item; a done event shows finishing until the command answers", async () => {
    const { queue, items, pending, bridge } = await liveQueue();
    queue.queueUploads("m1", ["C:\\files\\memo.docx"]);
    await flush();
    const { id, name } = items.uploadQueue.get()[0]!;
    expect(name).toBe("memo.docx");
    bridge.fire("upload", { id: "up-other-window", stage: "sending", sent: 5, total: 9 });
    bridge.fire("upload", { id, stage: "sending", sent: 4_194_304, total: 9_000_000 });
    expect(items.uploadQueue.get()[0]).toMatchObject({ state: "sending", sent: 4_194_304, total: 9_000_000 });
    bridge.fire("upload", { id, stage: "waiting", sent: 4_194_304, total: 9_000_000 });
    expect(states(items)).toEqual(["waiting"]);
    bridge.fire("upload", { id, stage: "done", sent: 9_000_000, total: 9_000_000 });
    expect(states(items)).toEqual(["finishing"]);
    pending[0]!.resolve({ id: "msc-7", code: "MSC-7", title: "Memo", duplicateOf: null, reReadAs: null });
    await flush();
    bridge.fire("upload", { id, stage: "sending", sent: 0, total: 9_000_000 });
    expect(items.uploadQueue.get()[0]).toMatchObject({ state: "done", code: "MSC-7" });
  });

  test("upload ids differ across windows even in the same millisecond", async () => {
    vi.spyOn(Date, "now").mockReturnValue(1_700_000_000_000);
    const first = await withBridge(null, () => import("./queue"));
    const second = await withBridge(null, () => import("./queue"));
    const a = first.newUploadId();
    const b = second.newUploadId();
    expect(a).toMatch(/^up-1700000000000-[0-9a-z]+-0$/);
    expect(b).toMatch(/^up-1700000000000-[0-9a-z]+-0$/);
    expect(a).not.toBe(b);
  });

  test("a queue that finishes in a background window notifies, unless uploads notifications are off", async () => {
    const run = async (pref: string | null) => {
      const { queue, pending, bridge } = await liveQueue();
      if (pref) localStorage.setItem("hv.notify.uploads", pref);
      vi.spyOn(document, "hasFocus").mockReturnValue(false);
      queue.queueUploads("m1", ["/a/1.pdf", "/a/2.pdf"]);
      await flush();
      pending[0]!.resolve({ id: "a", code: "A", title: "1", duplicateOf: null, reReadAs: null });
      pending[1]!.resolve({ id: "b", code: "B", title: "2", duplicateOf: null, reReadAs: null });
      await flush();
      await flush();
      return (bridge as FakeBridge).calls.filter((c) => c.name === "notification.notify").map((c) => c.args);
    };
    expect(await run(null)).toEqual([{ title: "Uploads finished", body: "2 files added to evidence" }]);
    expect(await run("off")).toEqual([]);
  });

  test("upload-later sends the firm-drive file with empty fields", async () => {
    const { queue, items, pending } = await liveQueue();
    queue.queueUploadLater("m1", "e4", "Contract.pdf", "/drive/Evidence/Contract.pdf");
    await flush();
    expect(pending[0]!.args.fields).toEqual({ custodian: null, source: null });
    expect(items.uploadQueue.get()[0]).toMatchObject({ mode: "upload-later", evidenceId: "e4", name: "Contract.pdf" });
  });

  test("a duplicate the user is screened from is already there, not a new item", async () => {
    const { queue, items, summary, pending, bridge } = await liveQueue();
    vi.spyOn(document, "hasFocus").mockReturnValue(false);
    queue.queueUploads("m1", ["/a/known.pdf", "/a/seen.pdf"]);
    await flush();
    // the native upload's answer for a 409 "duplicate" whose duplicateOf is null
    pending[0]!.resolve({ code: null, duplicateOf: null });
    pending[1]!.resolve({ code: "MSC-0003", duplicateOf: "msc-0003" });
    await flush();
    await flush();
    expect(states(items)).toEqual(["duplicate", "duplicate"]);
    expect(items.uploadQueue.get().map(summary.uploadRowText)).toEqual(["Already in evidence", "Already in evidence as MSC-0003"]);
    const notified = bridge.calls.filter((c) => c.name === "notification.notify").map((c) => c.args);
    expect(notified).toEqual([{ title: "Uploads finished", body: "0 files added to evidence" }]);
  });

  test("firm-drive items are copied into the case folder, then registered", async () => {
    const { queue, items, bridge } = await liveQueue();
    localStorage.setItem("hv.drive.m1", "/mnt/firm/Meridian");
    const added = { relativePath: "Evidence/1.pdf", filename: "1.pdf", size: 10, sha256: "a".repeat(64), inPlace: false };
    bridge.answer = (call) => (call.name === "drive_add" ? added : call.name === "api_request" ? { code: "MSC-9" } : null);
    queue.queueUploads("m1", ["/a/1.pdf"], { custodian: "Ann", source: "" }, "drive");
    await flush();
    await flush();
    expect(bridge.calls.map((c) => c.name).slice(0, 2)).toEqual(["drive_add", "api_request"]);
    expect(bridge.calls[0]!.args).toEqual({ root: "/mnt/firm/Meridian", subfolder: "Evidence", file: "/a/1.pdf" });
    expect(bridge.calls[1]!.args).toMatchObject({ method: "POST", path: "/api/v1/matters/m1/evidence/register" });
    expect(items.uploadQueue.get()[0]).toMatchObject({ state: "done", code: "MSC-9" });
  });
});

describe("sample-mode transfer", () => {
  test("a simulated transfer in 400,000-byte steps ends in a new sample row", async () => {
    vi.useFakeTimers();
    const mods = await withBridge(null, async () => ({ queue: await import("./queue"), items: await import("./items"), sample: await import("../../api/sample/evidence") }));
    vi.spyOn(Math, "random").mockReturnValue(0);
    mods.queue.queueUploads("meridian", ["/x/scan.pdf"], { custodian: "", source: "Client laptop" });
    expect(mods.items.uploadQueue.get()[0]).toMatchObject({ state: "sending", sent: 0, total: 1_200_000 });
    await vi.advanceTimersByTimeAsync(140);
    expect(mods.items.uploadQueue.get()[0]!.sent).toBe(400_000);
    await vi.advanceTimersByTimeAsync(280);
    expect(mods.items.uploadQueue.get()[0]).toMatchObject({ state: "done", code: "MSC-000361" });
    expect(mods.sample.sampleEvidenceItem("meridian", "msc-000361")).toMatchObject({
      title: "scan",
      custodian: null,
      source: "Client laptop",
      mimeType: "application/pdf",
      byteSize: 1_200_000,
      location: "HALVANTO",
    });
    vi.useRealTimers();
  });
});

describe("status summary", () => {
  test.each([
    [[], null],
    [[["queued", 0, 0]], { label: "Uploading 1 of 1", alert: false, percent: 5 }],
    [[["done", 100, 100], ["sending", 50, 300], ["queued", 0, 0]], { label: "Uploading 2 of 3", alert: false, percent: 38 }],
    [[["done", 1, 1], ["failed", 0, 0]], { label: "1 upload failed", alert: true, percent: null }],
    [[["failed", 0, 0], ["failed", 0, 0]], { label: "2 uploads failed", alert: true, percent: null }],
    [[["done", 1, 1], ["duplicate", 1, 1]], { label: "2 added", alert: false, percent: null }],
  ] as const)("%j", async (rows, expected) => {
    const { uploadSummary } = await import("./summary");
    const items = rows.map(([state, sent, total], i) => ({ id: `u${i}`, mode: "upload" as const, matterId: "m", file: "f", name: "f", fields: { custodian: "", source: "" }, state, sent, total }));
    expect(uploadSummary(items)).toEqual(expected);
  });
});
