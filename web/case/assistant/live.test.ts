// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, describe, expect, test } from "vitest";
import { z } from "zod";
import { contractRoutes, type Route } from "../../../tests/web/contractRoutes";
import { fakeBridge, withBridge, type FakeBridge, type Recorded } from "../../../tests/web/fakeBridge";
import {
  AgentJobSchema,
  AgentRunRequestSchema,
  AssistantAnswerSchema,
  AssistantRequestSchema,
  ReopenBodySchema,
  ReviewNoteSchema,
  ReviewOutcomeSchema,
  SuggestionPageSchema,
  SuggestionQuerySchema,
  type AssistantAnswer,
} from "../../api/assistant";
import { CountDetailSchema } from "../../api/claims";
import { FilesSettingsSchema } from "../../api/matters";
import { EvidenceDetailSchema } from "../../api/evidence";
import { sampleAnswerFor } from "../../api/sample/assistant";
import { sampleCountDetail } from "../../api/sample/claims";
import { sampleEvidenceItem } from "../../api/sample/evidence";
import { sampleSuggestionPage } from "../../api/sample/review";
import type { ReviewRecord } from "../review/model";

// The assistant, the agents and the review queue against the live service,
// through a recorded bridge: every request must pass the contract's schema,
// and every answer the stand-in gives must be one the service could give.

const m = "m 1";
const base = "/api/v1/matters/m%201";


const routes: readonly Route[] = [
  { method: "POST", path: /^\/agents\/run$/, body: AgentRunRequestSchema, answer: AgentJobSchema },
  { method: "GET", path: /^\/agents\/jobs\/[^/?]+$/, answer: AgentJobSchema },
  { method: "GET", path: /^\/counts\/\d+$/, answer: CountDetailSchema },
  { method: "GET", path: /^\/suggestions\?/, query: SuggestionQuerySchema, answer: SuggestionPageSchema },
  { method: "POST", path: /^\/suggestions\/[^/?]+\/(accept|reject)$/, body: ReviewNoteSchema, answer: ReviewOutcomeSchema },
  { method: "POST", path: /^\/suggestions\/[^/?]+\/reopen$/, body: ReopenBodySchema, answer: z.unknown() },
  { method: "GET", path: /^\/evidence\/[^/?]+$/, answer: EvidenceDetailSchema },
  { method: "GET", path: /^\/files-settings$/, answer: FilesSettingsSchema },
];

const { breaches, hold, route, answered } = contractRoutes(base, routes);

const job = (status: string, found: number | null = 0) => ({
  id: "job/1",
  agent: "TIMELINE",
  status,
  found,
  nothingFound: null,
  error: null,
  queuedAt: "2024-10-01T10:00:00Z",
  finishedAt: null,
});

/** What the stand-in service answers besides streams; a test may replace single answers. */
let answers: (suffix: string, method: string) => unknown = () => null;
let failing: (suffix: string) => boolean = () => false;

function serve(call: Recorded): unknown {
  const routed = route(call);
  if (!routed) return null;
  if (failing(routed.suffix)) throw { status: 500, code: "internal", message: `No luck with ${routed.suffix}.` };
  const answer = answers(routed.suffix, routed.method);
  answered(routed, answer);
  return answer;
}

/** Fires a call's events; what it answers (a promise keeps the command running) is the command's answer. */
type Streamer = (bridge: FakeBridge, id: string) => unknown;

async function loadLive(stream: Streamer = () => {}) {
  localStorage.setItem("hv.backend", "live");
  const bridge: FakeBridge = fakeBridge((call) => {
    if (call.name !== "api_stream") return serve(call);
    const { id, path, body } = call.args as { id: string; path: string; body: unknown };
    expect(path).toBe(`${base}/assistant`);
    hold(AssistantRequestSchema, body, "the question");
    return stream(bridge, id) ?? null;
  });
  const mods = await withBridge(bridge, () =>
    Promise.all([import("./ask"), import("./agents"), import("../review/actions"), import("../review/calls"), import("../../shell/stores/undo"), import("../../shell/stores/toasts")]),
  );
  const [ask, agents, actions, calls, undo, toasts] = mods;
  return { bridge, ask, agents, actions, calls, undo, toasts, sent: () => bridge.calls.map((c) => `${c.name} ${(c.args as { method?: string }).method ?? ""} ${String((c.args as { path?: string }).path).slice(base.length)}`) };
}

beforeEach(() => {
  localStorage.clear();
  breaches.length = 0;
  answers = () => null;
  failing = () => false;
});

const answer: AssistantAnswer = sampleAnswerFor("What is our best point?");
const fire = (bridge: FakeBridge, id: string, event: string, data: unknown) => bridge.fire("stream", { id, event, data });

describe("asking over the stream", () => {
  test("progress and the answer come from the call's own events; another window's events are ignored", async () => {
    const live = await loadLive((bridge, id) => {
      fire(bridge, "ask-other", "answer", { segments: [], missing: null, followUps: ["not ours"] });
      fire(bridge, id, "status", { type: "status", stage: "searching" });
      fire(bridge, "ask-other", "error", { error: "not ours" });
      fire(bridge, id, "draft", { type: "draft", texts: ["Meridian's strongest"] });
      fire(bridge, id, "answer", answer);
      fire(bridge, id, "end", null);
    });
    const progress: unknown[] = [];
    const got = await live.ask.askAssistant(m, "What is our best point?", { countId: "2", label: "Count II" }, "conv-1", (p) => progress.push(p));
    expect(got).toEqual(answer);
    expect(AssistantAnswerSchema.safeParse(got).success).toBe(true);
    expect(progress).toEqual([{ type: "status", stage: "searching" }, { type: "draft", texts: ["Meridian's strongest"] }]);
    const body = live.bridge.calls[0]!.args!.body;
    expect(body).toEqual({ question: "What is our best point?", conversationId: "conv-1", focus: { kind: "count", id: "2" } });
    expect(breaches).toEqual([]);
  });

  test.each<[string, Streamer, string | null]>([
    ["an end without an answer is a cut-off answer", (b, id) => fire(b, id, "end", null), "The answer was cut off."],
    ["the service's error message is shown", (b, id) => (fire(b, id, "error", { error: "Too many questions." }), fire(b, id, "end", null)), "Too many questions."],
    ["an error without a message has the panel's own", (b, id) => (fire(b, id, "error", {}), fire(b, id, "end", null)), "The assistant could not answer."],
    ["an end after the answer is no error", (b, id) => (fire(b, id, "answer", answer), fire(b, id, "end", null)), null],
    ["a stream that stops without an end is cut off too", () => {}, "The answer was cut off."],
  ])("%s", async (_, stream, message) => {
    const live = await loadLive(stream);
    const asked = live.ask.askAssistant(m, "Why?", null, null, () => {});
    if (message === null) await expect(asked).resolves.toEqual(answer);
    else await expect(asked).rejects.toMatchObject({ message });
  });

  test("the command failing rejects with its error, unless the answer had settled", async () => {
    const refused = { status: 401, code: "unauthorized", message: "Sign in again." };
    const live = await loadLive(() => {
      throw refused;
    });
    await expect(live.ask.askAssistant(m, "Why not?", null, null, () => {})).rejects.toBe(refused);
  });

  test("two questions at once each get only their own answer", async () => {
    const other: AssistantAnswer = sampleAnswerFor("What do we owe?");
    const pending: string[] = [];
    const running: (() => void)[] = [];
    const live = await loadLive((_, id) => {
      pending.push(id);
      return new Promise<null>((resolve) => running.push(() => resolve(null)));
    });
    const first = live.ask.askAssistant(m, "First question", null, null, () => {});
    const second = live.ask.askAssistant(m, "Second question", null, null, () => {});
    await Promise.resolve();
    expect(pending).toHaveLength(2);
    expect(pending[0]).not.toBe(pending[1]);
    fire(live.bridge, pending[1]!, "answer", other);
    fire(live.bridge, pending[0]!, "answer", answer);
    fire(live.bridge, pending[1]!, "end", null);
    fire(live.bridge, pending[0]!, "end", null);
    for (const finish of running) finish();
    await expect(first).resolves.toEqual(answer);
    await expect(second).resolves.toEqual(other);
  });

  test("local context is cut to ten items of 200,000 characters each", async () => {
    const live = await loadLive((b, id) => fire(b, id, "answer", answer));
    const item = { evidenceId: "msc-000300", sha256: "a".repeat(64), text: "x".repeat(200_005) };
    await live.ask.askAssistant(m, "What does it say?", { evidenceId: "msc-000300" }, null, () => {}, Array(11).fill(item));
    const body = live.bridge.calls[0]!.args!.body as { localContext: { text: string }[] };
    expect(body.localContext).toHaveLength(10);
    expect(body.localContext.every((c) => c.text.length === 200_000)).toBe(true);
    expect(breaches).toEqual([]);
  });
});

describe("agents", () => {
  test("a count given by its number is looked up and its id sent; a witness goes as personId; found null reads 0", async () => {
    const live = await loadLive();
    answers = (suffix) => {
      if (suffix === "/counts/2") return CountDetailSchema.parse(sampleCountDetail("meridian", 2));
      if (suffix === "/agents/run") return job("QUEUED", null);
      return job("DONE", null);
    };
    const started = await live.agents.runAgent(m, "ELEMENTS", "Elements agent on Count II", { countId: "2" });
    await live.agents.runAgent(m, "WITNESS", "Witness agent on Paul Iverson", { personId: "w-iverson" });
    const polled = await live.agents.pollAgentJob(m, { id: "job/1" });
    expect([started.found, polled.found]).toEqual([0, 0]);
    const bodies = live.bridge.calls.filter((c) => (c.args as { path: string }).path.endsWith("/agents/run")).map((c) => c.args!.body);
    expect(bodies).toEqual([
      { agent: "ELEMENTS", task: "Elements agent on Count II", countId: sampleCountDetail("meridian", 2)!.id },
      { agent: "WITNESS", task: "Witness agent on Paul Iverson", personId: "w-iverson" },
    ]);
    expect(live.sent()).toContain("api_request GET /agents/jobs/job%2F1");
    expect(breaches).toEqual([]);
  });
});

describe("review decisions", () => {
  const rows = (): ReviewRecord[] =>
    sampleSuggestionPage("meridian").items.slice(0, 2).map((s) => ({ ...s, rationale: s.rationale, evidenceId: null, hold: null }));

  test("the queue asks for pending suggestions; accepting two and undoing sends the decisions and the reopens", async () => {
    const live = await loadLive();
    const page = sampleSuggestionPage("meridian");
    answers = (suffix) => {
      if (suffix.startsWith("/suggestions?")) return page;
      if (suffix.endsWith("/accept")) return { suggestion: { ...page.items[0]!, status: "ACCEPTED" }, outcome: "ACCEPTED" };
      return null;
    };
    await live.calls.reviewCalls.pending(m);
    const decide = live.actions.decideSuggestions(new QueryClient(), m);
    expect(await decide(rows(), "accept")).toBe(true);
    await live.undo.undo();
    expect(live.sent()).toEqual([
      "api_request GET /suggestions?status=PENDING",
      "api_request POST /suggestions/s1/accept",
      "api_request POST /suggestions/s2/accept",
      "api_request POST /suggestions/s1/reopen",
      "api_request POST /suggestions/s2/reopen",
    ]);
    expect(live.bridge.calls.slice(1).map((c) => c.args!.body)).toEqual([{}, {}, {}, {}]);
    expect(breaches).toEqual([]);
  });

  test("a batch that fails in part refreshes at once and names the one that failed", async () => {
    const live = await loadLive();
    const page = sampleSuggestionPage("meridian");
    answers = () => ({ suggestion: { ...page.items[0]!, status: "REJECTED" }, outcome: "REJECTED" });
    failing = (suffix) => suffix === "/suggestions/s2/reject";
    const client = new QueryClient();
    let refreshed = 0;
    client.invalidateQueries = (async () => void refreshed++) as QueryClient["invalidateQueries"];
    const decide = live.actions.decideSuggestions(client, m);
    expect(await decide(rows(), "reject")).toBe(false);
    expect(refreshed).toBe(1);
    const [shown] = live.toasts.toasts.get();
    expect(shown).toMatchObject({ tone: "error", text: `“${page.items[1]!.title}” wasn’t rejected; the others were. No luck with /suggestions/s2/reject.` });
    expect(live.undo.undoStack.get()).toEqual([]);
  });
  test.each<[string, "accept" | "reject"]>([
    ["an accept", "accept"],
    ["a reject", "reject"],
  ])("undoing %s that puts back only some says which were not reopened, and it stays to undo", async (_, decision) => {
    const live = await loadLive();
    const page = sampleSuggestionPage("meridian");
    answers = (suffix) => (suffix.endsWith("/reopen") ? null : { suggestion: page.items[0]!, outcome: decision === "accept" ? "ACCEPTED" : "REJECTED" });
    failing = (suffix) => suffix === "/suggestions/s2/reopen";
    const decide = live.actions.decideSuggestions(new QueryClient(), m);
    expect(await decide(rows(), decision)).toBe(true);
    await live.undo.undo();
    const shown = live.toasts.toasts.get().at(-1);
    expect(shown).toMatchObject({ tone: "error", text: `“${page.items[1]!.title}” wasn’t reopened; the others were. No luck with /suggestions/s2/reopen.` });
    expect(live.undo.undoStack.get()).toHaveLength(1);
  });
});

describe("local context", () => {
  test("with AI off for firm-drive files the panel is told, and nothing is read", async () => {
    const live = await loadLive();
    const item = EvidenceDetailSchema.parse({ ...sampleEvidenceItem("meridian", "msc-000300"), location: "FIRM_DRIVE", path: "Email/MSC-000300.eml" });
    answers = (suffix) =>
      suffix.startsWith("/evidence/")
        ? item
        : { allowFirmDrive: true, defaultFileLocation: "FIRM_DRIVE", composerDraftLocation: "FIRM_DRIVE", aiOnLocalFiles: false, fingerprintCheck: "OPEN", shareLabel: null };
    const local = await withBridge(live.bridge, () => import("./localContext"));
    expect(await local.readLocalContext(m, { evidenceId: "msc-000300" })).toEqual({ context: [], blocked: true });
    expect(live.bridge.calls.some((c) => c.name === "drive_text" || c.name === "drive_fingerprint")).toBe(false);
    expect(breaches).toEqual([]);
  });
});
