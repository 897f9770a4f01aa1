// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, test } from "vitest";
import { documentReviewSchema, exhibitListSchema } from "../../api/composer";
import { composerRoutes } from "../../../tests/web/composerContract";
import { contractBridge, takeViolations } from "../../../tests/web/evidenceContract";
import { type Recorded, withBridge } from "../../../tests/web/fakeBridge";
import { decisionBody, exportAddress, filingPackageAddress } from "./panels";

beforeEach(() => localStorage.clear());
afterEach(() => expect(takeViolations()).toEqual([]));

const request = (call: Recorded) => call.args as { method: string; path: string; body: unknown };

describe("assistant decisions and addresses", () => {
  test.each([
    ["123456789", { decision: "reject" }],
    ["  1234567890  ", { decision: "reject", override: "1234567890" }],
    [null, { decision: "reject" }],
    ["x".repeat(1200), { decision: "reject", override: "x".repeat(1000) }],
  ])("a reason %j sends %j", (reason, body) => {
    expect(decisionBody("reject", reason)).toEqual(body);
  });

  test("export addresses carry the encoded id", () => {
    expect(exportAddress("m 1", "d/1", "docx", true)).toBe("/api/v1/matters/m%201/composer/d%2F1/export?as=docx&final=1");
    expect(filingPackageAddress("m", "d")).toBe("/api/v1/matters/m/composer/d/filing-package");
  });
});

describe("panel calls", () => {
  test("live calls send the contract's bodies", async () => {
    const bridge = contractBridge((call) => {
      const { method, path } = request(call);
      if (method === "POST" && path.endsWith("/exhibits")) return { evidenceId: "ev 1", label: "1" };
      if (method === "PATCH" && path.endsWith("/exhibits")) return { style: "letter", items: [] };
      if (method === "POST" && path.includes("/ai/")) return null;
      return null;
    }, composerRoutes);
    const panels = await withBridge(bridge, () => import("./panels"));
    localStorage.setItem("hv.backend", "live");
    await panels.addExhibit("m", "d", "ev 1");
    await panels.arrangeExhibits("m", "d", { style: "letter" });
    await panels.decideComposerAi("m", "d", "act/1", "accept", "short");
    expect(bridge.calls.map((call) => [request(call).method, request(call).path, request(call).body])).toEqual([
      ["POST", "/api/v1/matters/m/composer/d/exhibits", { evidenceId: "ev 1" }],
      ["PATCH", "/api/v1/matters/m/composer/d/exhibits", { style: "letter" }],
      ["POST", "/api/v1/matters/m/composer/d/ai/act%2F1", { decision: "accept" }],
    ]);
  });

  test.each([
    ["a long description is cut to the 500 characters the service keeps", "d".repeat(600), "d".repeat(500)],
    ["a short one goes as it is", "Signed lease, first page", "Signed lease, first page"],
    ["none clears it", null, null],
  ])("%s", async (_, description, sent) => {
    const bridge = contractBridge(
      () => ({ evidenceId: "ev-1", label: "1", description: sent, snapshot: null }),
      composerRoutes,
    );
    const panels = await withBridge(bridge, () => import("./panels"));
    localStorage.setItem("hv.backend", "live");
    await panels.describeExhibit("m", "d", "ev-1", description);
    expect(bridge.calls.map((call) => [request(call).method, request(call).path, request(call).body])).toEqual([
      ["PATCH", "/api/v1/matters/m/composer/d/exhibits/ev-1", { description: sent }],
    ]);
  });

  test("sample exhibits and comments keep to the contract", async () => {
    const panels = await import("../../api/sample/composer-panels");
    const motion = "doc-motion-compel";
    expect(exhibitListSchema.parse(panels.sampleExhibits("meridian", motion)).items.map((item) => item.label)).toEqual(["1"]);
    panels.sampleAddExhibit("meridian", motion, "msc-000300");
    expect(panels.sampleArrangeExhibits("meridian", motion, { order: ["msc-000300"], style: "letter" }).items.map((item) => [item.evidenceId, item.label])).toEqual([
      ["msc-000300", "A"],
      ["msc-000101", "B"],
    ]);
    expect(() => panels.sampleDescribeExhibit("meridian", motion, "msc-000999", "x")).toThrow(expect.objectContaining({ message: "Not an exhibit." }));

    const review = documentReviewSchema.parse(panels.sampleComments("meridian", motion));
    expect(review.comments).toHaveLength(1);
    expect(review.comments[0]!.blockId).toBe("b-motion-p3");
    expect(() => panels.sampleAddComment("meridian", motion, { body: "Reply", blockId: null, quote: null, parentId: "gone" })).toThrow(
      expect.objectContaining({ message: "That thread no longer exists." }),
    );
    const reply = panels.sampleAddComment("meridian", motion, { body: "Reply", blockId: null, quote: null, parentId: "t-motion-1" });
    panels.sampleDeleteComment("meridian", motion, reply.id);
    expect(panels.sampleResolveComment("meridian", motion, "t-motion-1", true).replies).toEqual([]);
  });
});
