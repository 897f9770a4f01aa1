import { describe, expect, test } from "vitest";
import {
  AgentRunRequestSchema,
  AgentSuggestionSubmitSchema,
  AssistantAnswerSchema,
  AssistantRequestSchema,
  SuggestionPageSchema,
  SuggestionQuerySchema,
} from "./assistant";
import { sampleAnswer, sampleAnswerFor } from "./sample/assistant";
import { sampleSuggestionPage } from "./sample/review";

// The assistant, agents and review contract, and the sample answers held to it.

const ok = (schema: { safeParse: (v: unknown) => { success: boolean } }, value: unknown) => schema.safeParse(value).success;
const context = { evidenceId: "e1", sha256: "ab".repeat(32), text: "Text" };

describe("requests", () => {
  test.each<[string, unknown, boolean]>([
    ["a question of three characters", { question: " Why " }, true],
    ["a question of two characters after trimming", { question: "  ok  " }, false],
    ["ten context items", { question: "What now?", localContext: Array(10).fill(context) }, true],
    ["eleven context items", { question: "What now?", localContext: Array(11).fill(context) }, false],
    ["a fingerprint that is not 64 hex digits", { question: "What now?", localContext: [{ ...context, sha256: "xyz" }] }, false],
    ["a focus of another kind", { question: "What now?", focus: { kind: "person", id: "w1" } }, false],
    ["an unknown member", { question: "What now?", extra: 1 }, false],
  ])("an assistant request with %s passes: %s", (_, body, passes) => expect(ok(AssistantRequestSchema, body)).toBe(passes));

  test.each<[string, unknown, boolean]>([
    ["a task of four characters", { agent: "GAP", task: " Gaps " }, true],
    ["a task of three characters after trimming", { agent: "GAP", task: "  abc " }, false],
    ["an agent name over 40 characters", { agent: "A".repeat(41), task: "Gaps on the case" }, false],
  ])("an agent run with %s passes: %s", (_, body, passes) => expect(ok(AgentRunRequestSchema, body)).toBe(passes));

  test("a suggestion query without status lists pending ones, 100 at a time", () =>
    expect(SuggestionQuerySchema.parse({})).toEqual({ status: "PENDING", limit: 100 }));
});

describe("an agent's submission", () => {
  const citation = { kind: "EVIDENCE", id: "msc-000300", label: "MSC-000300" };
  const fact = (over: object) => ({ kind: "FACT_CANDIDATE", externalRef: "r1", title: "A fact", citations: [citation], payload: {}, ...over });
  test.each<[string, unknown, boolean]>([
    ["one citation", fact({}), true],
    ["no citation", fact({ citations: [] }), false],
    ["21 citations", fact({ citations: Array(21).fill(citation) }), false],
    ["a confidence above 1", fact({ payload: { confidence: 1.2 } }), false],
    ["a contradiction's sources as E: and W: handles", {
      kind: "CONTRADICTION", externalRef: "c1", title: "Dates differ", citations: [citation],
      payload: { statementA: "April 9", sourcesA: ["E:msc-000301"], statementB: "April 10", sourcesB: ["W:w-delacroix"], whyConflict: "One day apart" },
    }, true],
    ["a source that is neither", {
      kind: "CONTRADICTION", externalRef: "c1", title: "Dates differ", citations: [citation],
      payload: { statementA: "April 9", sourcesA: ["X:1"], statementB: "April 10", sourcesB: [], whyConflict: "One day apart" },
    }, false],
  ])("with %s passes: %s", (_, body, passes) => expect(ok(AgentSuggestionSubmitSchema, body)).toBe(passes));
});

describe("sample answers", () => {
  test.each(["What is our best point?", "What do they owe?", "What will Iverson say?"])("the answer to %j fits the contract", (q) =>
    expect(AssistantAnswerSchema.safeParse(sampleAnswerFor(q)).success).toBe(true),
  );

  test("the review queue's sample page fits the contract", () => expect(SuggestionPageSchema.safeParse(sampleSuggestionPage("meridian")).success).toBe(true));

  test("the sample answer streams searching, writing, drafts of six words more each, checking", async () => {
    const { vi } = await import("vitest");
    vi.useFakeTimers();
    const steps: string[] = [];
    const answered = sampleAnswer("What do they owe?", (p) => steps.push(p.type === "draft" ? `draft ${p.texts[0]!.split(" ").length}` : `${p.stage}`));
    await vi.runAllTimersAsync();
    const answer = await answered;
    vi.useRealTimers();
    const words = answer.segments[0]!.text.split(/\s+/).length;
    const drafts = Array.from({ length: Math.floor(words / 6) }, (_, i) => `draft ${(i + 1) * 6}`);
    expect(steps).toEqual(["searching", "writing", ...drafts, "checking"]);
  });
});
