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
