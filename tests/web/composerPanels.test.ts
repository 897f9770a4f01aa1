// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, test } from "vitest";
import {
  aiReplySchema,
  comparisonSchema,
  deepSearchReplySchema,
  draftAssistSchema,
  type DraftAssist,
  evidenceFindsSchema,
} from "../../web/api/composer";
import { composerRoutes } from "./composerContract";
import { contractBridge, takeViolations } from "./evidenceContract";
import { type Recorded, withBridge } from "./fakeBridge";

// The Composer panels' calls: every live one sends the contract's method,
// path and body, and every sample answer keeps to the contract.

beforeEach(() => localStorage.clear());
afterEach(() => expect(takeViolations()).toEqual([]));

const request = (call: Recorded) => call.args as { method: string; path: string; body: unknown };
const snapshot = { code: "MSC-000101", title: "Supply Agreement, executed", batesBegin: null, batesEnd: null, privilege: "NON_PRIVILEGED", confidentiality: null, date: null };
const reply = { actionId: "a1", command: "rewrite", proposes: true, segments: [], missing: null, notes: null, evidence: { e1: snapshot } };
const summary = { added: 0, removed: 0, changed: 0, citationsAdded: [], citationsRemoved: [], figuresAdded: [], figuresRemoved: [], numberedBefore: 0, numberedAfter: 0 };

describe("live panel calls", () => {
  test("send the contract's method, path and body, with long texts cut to what the service takes", async () => {
    const bridge = contractBridge((call) => {
      const { path } = request(call);
      if (path.endsWith("/evidence")) return { related: [], potential: [], terms: [] };
      if (path.endsWith("/ai")) return reply;
      if (path.endsWith("/deep-search")) return { results: [{ evidenceId: "e1", relation: "related", reason: "Why", snapshot }], missing: null };
      if (path.includes("/compare?")) return { from: "First draft", to: "Current draft", diff: [], summary };
      return null;
    }, composerRoutes);
    const panels = await withBridge(bridge, () => import("../../web/composer/data/panels"));
    localStorage.setItem("hv.backend", "live");
    await panels.findEvidenceFor("m", "d 1", "p".repeat(4_100), "q".repeat(250));
    await panels.findEvidenceFor("m", "d", "The lot was accepted.", null);
    await panels.askComposerAi("m", "d", { command: "rewrite", instruction: "i".repeat(2_100), section: "s".repeat(310), paragraph: "Para", selection: "Sel", blockId: "b1" });
    await panels.deepSearch("m", "d", "   the April hold   ");
    await panels.compareVersions("m", "d", "v 1", "current");
    expect(bridge.calls.map((call) => [request(call).method, request(call).path, request(call).body])).toEqual([
      ["POST", "/api/v1/matters/m/composer/d%201/evidence", { text: "p".repeat(4_000), query: "q".repeat(200) }],
      ["POST", "/api/v1/matters/m/composer/d/evidence", { text: "The lot was accepted.", query: null }],
      ["POST", "/api/v1/matters/m/composer/d/ai", { command: "rewrite", instruction: "i".repeat(2_000), section: "s".repeat(300), paragraph: "Para", selection: "Sel", blockId: "b1" }],
      ["POST", "/api/v1/matters/m/composer/d/deep-search", { query: "the April hold" }],
      ["GET", "/api/v1/matters/m/composer/d/compare?from=v+1&to=current", null],
    ]);
  });
});

describe("sample panel answers", () => {
  const matter = "meridian";
  const motion = "doc-motion-compel";
  const asks: DraftAssist[] = [
    { command: "draft", instruction: "the quality hold and the receiving log" },
    { command: "draft", instruction: "cite some case law on acceptance" },
    { command: "rewrite", selection: "Castellan placed the lot on hold [[cite:1]] on 10 April 2024.", instruction: "lead with the date" },
    { command: "persuasive", selection: "Castellan's receiving log records the lot as accepted." },
    { command: "concise", selection: "Plaintiff respectfully moves in order to obtain any and all documents." },
    { command: "concise" },
    { command: "footnote", selection: "Castellan never rejected the lot in writing; its receiving log shows it accepted." },
    { command: "footnote" },
    { command: "supports", paragraph: "Castellan's quality team put lot 22 on hold." },
    { command: "contradicts", paragraph: "Lot 22 met Schedule B when it shipped." },
    { command: "contradicts", paragraph: "The parties met." },
    { command: "unsupported", paragraph: "The receiving log shows acceptance [cites CFL-000412]. Castellan's managers discussed the lot at length. Short one." },
    { command: "ask", instruction: "When were the invoices sent? Invoice 114" },
  ];

  test.each(asks)("the assistant's answer to %j keeps to the contract", async (ask) => {
    const sample = await import("../../web/api/sample/composer-assistant");
    const body = draftAssistSchema.parse(ask);
    expect(aiReplySchema.safeParse(sample.sampleAskComposerAi(matter, body)).error).toBeUndefined();
  });

  test("the evidence search, the deep search and the comparison keep to the contract", async () => {
    const sample = await import("../../web/api/sample/composer-assistant");
    const compare = await import("../../web/api/sample/composer-compare");
    for (const [text, query] of [
      ["Castellan's own receiving log records the lot as accepted on delivery.", null],
      ["", "invoice"],
      ["Nothing to see here at all.", null],
    ] as const) {
      expect(evidenceFindsSchema.safeParse(sample.sampleFindEvidence(matter, text, query)).error).toBeUndefined();
    }
    expect(deepSearchReplySchema.safeParse(sample.sampleDeepSearch(matter, "the quality hold on lot 22")).error).toBeUndefined();
    expect(deepSearchReplySchema.safeParse(sample.sampleDeepSearch(matter, "zzzz")).error).toBeUndefined();
    expect(comparisonSchema.safeParse(compare.sampleComparison(matter, motion, "v-motion-1", "current")).error).toBeUndefined();
  });
});
