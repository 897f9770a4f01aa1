// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { act, createElement, useCallback, useState } from "react";
import { afterEach, beforeEach, expect, test } from "vitest";
import { fakeBridge, withBridge, type FakeBridge } from "../../../tests/web/fakeBridge";
import { button, click, fakeContext, render, until, type Rendered } from "../../../tests/web/render";
import { AssistantRequestSchema } from "../../api/assistant";
import { capabilities } from "../../api/enums";
import { sampleAnswerFor } from "../../api/sample/assistant";
import { sampleEvidenceItem } from "../../api/sample/evidence";

// The panel in a recorded desktop shell on the live backend: a question
// handed over by askAi is sent at once, the note about firm-drive files
// shows when AI may not read them, and a chip opens its item.

let shown: Rendered | null = null;
beforeEach(() => localStorage.clear());
afterEach(() => shown?.unmount());

const settings = (aiOnLocalFiles: boolean) => ({
  allowFirmDrive: true,
  defaultFileLocation: "FIRM_DRIVE",
  composerDraftLocation: "FIRM_DRIVE",
  aiOnLocalFiles,
  fingerprintCheck: "OPEN",
  shareLabel: null,
});

test("with AI off for firm-drive files the note shows, the body has no local context, and a chip opens its item", async () => {
  const answer = sampleAnswerFor("What is our best point?");
  const bridge: FakeBridge = fakeBridge((call) => {
    if (call.name === "api_stream") {
      const { id } = call.args as { id: string };
      bridge.fire("stream", { id, event: "status", data: { type: "status", stage: "searching" } });
      bridge.fire("stream", { id, event: "answer", data: answer });
      bridge.fire("stream", { id, event: "end", data: null });
      return null;
    }
    const { path } = call.args as { path: string };
    if (path.endsWith("/files-settings")) return settings(false);
    if (path.includes("/evidence/")) return { ...sampleEvidenceItem("meridian", "msc-000300"), location: "FIRM_DRIVE", path: "Email/MSC-000300.eml" };
    return null;
  });
  localStorage.setItem("hv.backend", "live");
  const { AssistantPanel } = await withBridge(bridge, () => import("./AssistantPanel"));
  const ctx = fakeContext("meridian", capabilities);
  let used = 0;
  shown = await render(
    createElement(AssistantPanel, {
      ctx,
      focus: { evidenceId: "msc-000300", label: "MSC-000300" },
      pending: "  What is our best point?  ",
      onPendingUsed: () => void used++,
      onClose: () => {},
    }),
    new QueryClient(),
  );
  const { container } = shown;
  await until(() => container.querySelector(".ai-turn") !== null, "the answer");
  expect(used).toBe(1);
  expect(container.querySelector(".ai-q")?.textContent).toBe("What is our best point?");
  expect(container.querySelector(".ai-note")?.textContent).toBe("AI is off for firm-drive files");
  const stream = bridge.calls.find((c) => c.name === "api_stream")!;
  const body = stream.args!.body as Record<string, unknown>;
  expect(AssistantRequestSchema.safeParse(body).success).toBe(true);
  expect(body).toEqual({ question: "What is our best point?", conversationId: null, focus: { kind: "evidence", id: "msc-000300" } });
  expect(bridge.calls.some((c) => c.name === "drive_text")).toBe(false);
  expect([...container.querySelectorAll(".ai-seg h4")].map((h) => h.textContent)).toEqual(["Answer", "What supports it", "What cuts against it"]);
  await click(button(container, "CFL-000412"));
  expect(ctx.opened).toEqual(["tab evidence cfl-000412 CFL-000412"]);
  expect(button(container, "Run Contradiction agent")?.disabled).toBe(false);
  expect(container.querySelector(".ai-scope")?.textContent).toBe("MSC-000300");
});

test("a question handed over while an answer is still coming is sent once that answer is in", async () => {
  const first = sampleAnswerFor("What is our best point?");
  const second = sampleAnswerFor("What does MSC-000300 show?");
  const streams: { id: string; question: string }[] = [];
  const bridge: FakeBridge = fakeBridge((call) => {
    if (call.name !== "api_stream") return null;
    const { id, body } = call.args as { id: string; body: { question: string } };
    streams.push({ id, question: body.question });
    // the stream runs until the test answers it
    return new Promise<null>(() => {});
  });
  localStorage.setItem("hv.backend", "live");
  const { AssistantPanel } = await withBridge(bridge, () => import("./AssistantPanel"));
  const ctx = fakeContext("meridian", capabilities);
  let hand: (question: string) => void = () => {};
  // the case window's side: askAi hands a question over, the panel says when it has taken it
  function Host() {
    const [pending, setPending] = useState<string | null>("What is our best point?");
    hand = setPending;
    const used = useCallback(() => setPending(null), []);
    return createElement(AssistantPanel, { ctx, focus: null, pending, onPendingUsed: used, onClose: () => {} });
  }
  shown = await render(createElement(Host), new QueryClient());
  const { container } = shown;
  await until(() => streams.length === 1, "the first question's stream");
  await act(async () => hand("What does MSC-000300 show?"));
  bridge.fire("stream", { id: streams[0]!.id, event: "answer", data: first });
  bridge.fire("stream", { id: streams[0]!.id, event: "end", data: null });
  await until(() => streams.length === 2, "the second question's stream");
  bridge.fire("stream", { id: streams[1]!.id, event: "answer", data: second });
  bridge.fire("stream", { id: streams[1]!.id, event: "end", data: null });
  await until(() => container.querySelectorAll(".ai-turn").length === 2, "both answers");
  expect(streams.map((s) => s.question)).toEqual(["What is our best point?", "What does MSC-000300 show?"]);
  expect([...container.querySelectorAll(".ai-q")].map((q) => q.textContent)).toEqual(["What is our best point?", "What does MSC-000300 show?"]);
});
