// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import type { AiReply } from "../../../api/composer";
import { composerRoutes } from "../../../../tests/web/composerContract";
import { contractBridge, takeViolations } from "../../../../tests/web/evidenceContract";
import { withBridge } from "../../../../tests/web/fakeBridge";
import { button, click, render } from "../../../../tests/web/render";
import { testEditor } from "../../editor/editor-test-support";
import { doc, para } from "../../test-support";
import { proposalTransaction } from "./propose";
import { askContext } from "./target";

// Deciding on the assistant's suggestions: accepting or rejecting a whole
// proposal settles its runs and tells the service, with the reason given for
// flagged passages.

beforeEach(() => localStorage.clear());
afterEach(() => expect(takeViolations()).toEqual([]));

const reply = (actionId: string): AiReply => ({
  actionId,
  command: "concise",
  proposes: true,
  segments: [{ text: "Short.", citations: [], inference: false, newParagraph: false, violations: [], trust: { status: "FAILED", failures: [], notes: [] } }],
  missing: null,
  notes: null,
  evidence: {},
});

describe("suggestions in the document", () => {
  it.each([
    ["Accept", "Short.", { decision: "accept", override: "The witness confirmed it." }],
    ["Reject", "A long sentence.", { decision: "reject" }],
  ])("%s settles the proposal and sends the decision", async (press, text, body) => {
    const bridge = contractBridge(() => null, composerRoutes);
    const { SuggestionsSection } = await withBridge(bridge, () => import("./SuggestionsSection"));
    const { rememberReason } = await import("./state");
    localStorage.setItem("hv.backend", "live");
    const test = testEditor(doc(para("A long sentence.")));
    const { view } = test.editor;
    test.editor.commands.setTextSelection({ from: 1, to: 17 });
    const answer = reply("act 7");
    view.dispatch(proposalTransaction(view.state, answer, answer.segments, askContext(view.state).target, { id: "u1", name: "Uma" }));
    rememberReason("act 7", "The witness confirmed it.");
    const shown = await render(<SuggestionsSection editor={test.editor} canEdit matterId="m" documentId="d" />, new QueryClient());
    await click(button(shown.container, press));
    await shown.settle();
    expect(test.marked()).toBe(text);
    const sent = bridge.calls.map((call) => call.args as { method: string; path: string; body: unknown });
    expect(sent.map((call) => [call.method, call.path, call.body])).toEqual([["POST", "/api/v1/matters/m/composer/d/ai/act%207", body]]);
    shown.unmount();
  });
});
