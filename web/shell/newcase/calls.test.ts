// @vitest-environment jsdom
import { beforeEach, describe, expect, test } from "vitest";
import { fakeBridge, withBridge } from "../../../tests/web/fakeBridge";
import { MatterSummarySchema } from "../../api/matters";
import { CaptionReadSchema, MatterCreateSchema, type MatterCreate } from "../../api/new-matter";
import { storedSampleMatters } from "../../api/sample/matters";
import { matterSlug, sampleCreateMatter } from "../../api/sample/new-matter";

// The new-case window's calls: on the live service through a recorded
// bridge, and on the sample backend, whose new matters outlive the page.

const load = () => import("./calls");
const firm = { id: "f/1", name: "Hollis Brandt" };
const formBody: MatterCreate = { from: "form", practiceArea: "LITIGATION", name: "Harbor v. Calder", newClient: "Acme", evidencePrefix: "ACME" };
const caption = {
  fields: { name: "A v. B", court: "", caseNumber: "", judge: "", plaintiffs: "A", defendants: "B", juryDemand: false },
  kind: "complaint",
  title: "Complaint",
  scanned: false,
  paragraphs: 12,
  counts: 2,
};

beforeEach(() => localStorage.clear());

describe("new-case calls on the service", () => {
  test("the caption is read through a form upload to the firm's encoded path", async () => {
    expect(() => CaptionReadSchema.parse(caption)).not.toThrow();
    const bridge = fakeBridge(() => caption);
    const calls = await withBridge(bridge, load);
    localStorage.setItem("hv.backend", "live");
    expect(await calls.readCaption("f/1", "/home/a/Complaint.pdf")).toEqual(caption);
    expect(bridge.calls.map((c) => [c.name, c.args])).toEqual([["api_multipart", { path: "/api/v1/firms/f%2F1/caption", file: "/home/a/Complaint.pdf", field: "file" }]]);
  });

  test("off the live service the caption read fails at once with the sample error", async () => {
    const bridge = fakeBridge();
    const calls = await withBridge(bridge, load);
    await expect(calls.readCaption("f1", "/x.pdf")).rejects.toEqual({
      status: 0,
      code: "sample",
      message: "Reading your own pleading needs a Brivan QOR account. Try the sample complaint.",
    });
    expect(bridge.calls).toEqual([]);
  });

  test("creating posts the body to the firm's matters and tells every window; a failed announcement is ignored", async () => {
    const answer = sampleCreateMatter(firm, formBody, 0);
    const bridge = fakeBridge(() => answer);
    const emitted: string[] = [];
    bridge.emit = async (event) => {
      emitted.push(event);
      throw new Error("no shell events");
    };
    const calls = await withBridge(bridge, load);
    localStorage.setItem("hv.backend", "live");
    expect(await calls.createMatter(firm, formBody)).toEqual(answer);
    expect(bridge.calls.map((c) => c.args)).toEqual([{ method: "POST", path: "/api/v1/firms/f%2F1/matters", body: formBody }]);
    expect(emitted).toEqual(["matters-changed"]);
  });

  test("a pleading upload listens for its own progress, answers the stored id, and always stops listening", async () => {
    const bridge = fakeBridge((call) => {
      const id = (call.args as { id: string }).id;
      bridge.fire("upload", { id: "nc-other", stage: "sending", sent: 1, total: 2 });
      bridge.fire("upload", { id, stage: "sending", sent: 5, total: 10 });
      return call.name === "api_upload" && id.startsWith("nc-") ? { duplicateOf: "ev-9", code: "MER-000009" } : null;
    });
    const calls = await withBridge(bridge, load);
    const seen: number[] = [];
    expect(await calls.uploadPleading("m1", "/p.pdf", (sent, total) => seen.push(calls.sentPercent(sent, total)))).toEqual({ id: "ev-9", code: "MER-000009" });
    expect(seen).toEqual([50]);
    expect(bridge.calls[0]!.args).toMatchObject({ matterId: "m1", file: "/p.pdf", fields: { custodian: null, source: null } });

    bridge.answer = () => ({});
    await expect(calls.uploadPleading("m1", "/p.pdf", () => seen.push(-1))).rejects.toMatchObject({ code: "bad_response", message: "The pleading was saved but not named." });
    bridge.fire("upload", { id: "any", stage: "sending", sent: 1, total: 1 });
    expect(seen).toEqual([50]);
    expect(calls.sentPercent(3, 0)).toBe(0);
  });
});

describe("matters created on the sample backend", () => {
  test.each([
    ["  Harbor Freight v. Calder & Sons, LLC ", "harbor-freight-v-calder-sons-llc"],
    ["***", ""],
    ["A".repeat(50), "a".repeat(40)],
  ])("the name %j gives the slug %j", (name, slug) => {
    expect(matterSlug(name)).toBe(slug);
  });

  test("a matter from the form or a pleading is kept, replaces one of its id, and fits the contract", () => {
    const fromForm = sampleCreateMatter(firm, { ...formBody, caption: " ", court: " Superior Court " }, 36 ** 3);
    expect(fromForm).toEqual({
      id: "sample-harbor-v-calder-1000",
      name: "Harbor v. Calder",
      caption: "Harbor v. Calder",
      court: "Superior Court",
      caseNumber: null,
      practiceArea: "LITIGATION",
      role: "LEAD_ATTORNEY",
      closedAt: null,
      firm,
    });
    const pleading = MatterCreateSchema.parse({ from: "pleading", name: "A v. B", plaintiffs: "A", defendants: "B; C", side: "PLAINTIFF" });
    const fromPleading = sampleCreateMatter(firm, pleading, 1);
    expect(fromPleading.caption).toBe("A v. B; C");
    sampleCreateMatter(firm, { ...formBody, caption: "Renamed" }, 36 ** 3);
    expect(storedSampleMatters().map((m) => [m.id, m.caption])).toEqual([
      ["sample-a-v-b-1", "A v. B; C"],
      ["sample-harbor-v-calder-1000", "Renamed"],
    ]);
    for (const m of storedSampleMatters()) expect(() => MatterSummarySchema.parse(m)).not.toThrow();
  });
});

describe("streaming a reading", () => {
  test("listens before the command, passes every event but the end, and stops listening after", async () => {
    const order: string[] = [];
    const bridge = fakeBridge((call) => {
      const id = (call.args as { id: string }).id;
      order.push(`${call.name} ${id.startsWith("read-") ? "read-" : id}`);
      bridge.fire("stream", { id, event: "parsed", data: { paragraphs: [] } });
      bridge.fire("stream", { id: "read-other", event: "part", data: {} });
      bridge.fire("stream", { id, event: "done", data: { look: [] } });
      bridge.fire("stream", { id, event: "end", data: null });
      return null;
    });
    const listen = bridge.listen.bind(bridge);
    bridge.listen = ((event: string, handler: (payload: unknown) => void) => {
      order.push(`listen ${event}`);
      const stop = listen(event, handler);
      return () => {
        order.push(`stop ${event}`);
        stop();
      };
    }) as typeof bridge.listen;
    const calls = await withBridge(bridge, load);
    const pushed: string[] = [];
    await calls.streamReading("m 1", "ev/1", "review", (event) => pushed.push(event));
    expect(order).toEqual(["listen stream", "api_stream read-", "stop stream"]);
    expect(pushed).toEqual(["parsed", "done"]);
    expect(bridge.calls[0]!.args).toMatchObject({ path: "/api/v1/matters/m%201/evidence/ev%2F1/read?mode=review", body: {} });
  });

  test("a command that fails without an error event is pushed as one; with one, nothing more", async () => {
    const bridge = fakeBridge(() => Promise.reject({ status: 0, code: "network", message: "" }));
    const calls = await withBridge(bridge, load);
    const pushed: [string, unknown][] = [];
    await calls.streamReading("m1", "e1", "apply", (event, data) => pushed.push([event, data]));
    expect(pushed).toEqual([["error", { error: "The reading could not start." }]]);
    expect(bridge.calls[0]!.args).toMatchObject({ path: "/api/v1/matters/m1/evidence/e1/read" });

    bridge.answer = (call) => {
      bridge.fire("stream", { id: (call.args as { id: string }).id, event: "error", data: { error: "Scan unreadable." } });
      return Promise.reject({ status: 422, code: "unreadable", message: "Scan unreadable." });
    };
    pushed.length = 0;
    await calls.streamReading("m1", "e1", "apply", (event, data) => pushed.push([event, data]));
    expect(pushed).toEqual([["error", { error: "Scan unreadable." }]]);
  });
});

describe("the sample complaint", () => {
  test("68 paragraphs, seven counts, a jury demand, and a recording of about 67 s ending in saving and done", async () => {
    const { sampleReading } = await import("../../api/sample/new-matter-reading");
    expect([sampleReading.paragraphs, sampleReading.counts, sampleReading.fields.juryDemand]).toEqual([68, 7, true]);
    const events = sampleReading.events;
    expect(events.slice(-2).map((e) => [e.event, e.at])).toEqual([["stage", 65_400], ["done", 67_178]]);
    expect(events.every((e, i) => i === 0 || e.at >= events[i - 1]!.at)).toBe(true);
    const parsed = events[0]!.data as { paragraphs: unknown[]; headings: unknown[] };
    expect([parsed.paragraphs.length, parsed.headings.length]).toEqual([68, 7]);
  });
});
