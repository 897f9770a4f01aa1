import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import type { AgentJob } from "../../api/assistant";
import { agentName } from "./agents";
import { agentPollMs, agentRuns } from "./runs";

// Following agent runs with fake timers: one DONE is told once, polling stops
// when nothing runs or the panel closes, failed polls are tried again.

const job = (id: string, status: AgentJob["status"], found: number | null = 0): AgentJob => ({
  id,
  agent: "TIMELINE",
  status,
  found,
  nothingFound: null,
  error: null,
  queuedAt: "2024-10-01T10:00:00Z",
  finishedAt: null,
});

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

const tick = () => vi.advanceTimersByTimeAsync(agentPollMs);

describe("following runs", () => {
  test("a job is polled every 2 s until done, told once, and polling then stops", async () => {
    const answers: AgentJob["status"][] = ["RUNNING", "RUNNING", "DONE", "DONE"];
    const poll = vi.fn(async (j: AgentJob) => job(j.id, answers.shift() ?? "DONE", null));
    const finished = vi.fn();
    const runs = agentRuns(poll, finished);
    runs.add(job("j1", "QUEUED"));
    await vi.advanceTimersByTimeAsync(agentPollMs - 1);
    expect(poll).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(runs.jobs.get()[0]!.status).toBe("RUNNING");
    await tick();
    await tick();
    expect(finished).toHaveBeenCalledTimes(1);
    expect(finished.mock.calls[0]![0]).toMatchObject({ id: "j1", status: "DONE", found: null });
    await tick();
    await tick();
    expect(poll).toHaveBeenCalledTimes(3);
    expect(finished).toHaveBeenCalledTimes(1);
  });

  test("several jobs are polled one after another; a failed poll is ignored and tried again", async () => {
    const order: string[] = [];
    let failNext = true;
    const poll = async (j: AgentJob) => {
      order.push(j.id);
      if (j.id === "j2" && failNext) {
        failNext = false;
        throw new Error("offline");
      }
      return job(j.id, "FAILED");
    };
    const runs = agentRuns(poll, () => {});
    runs.add(job("j1", "RUNNING"));
    runs.add(job("j2", "RUNNING"));
    await tick();
    expect(order).toEqual(["j2", "j1"]);
    expect(runs.jobs.get().map((j) => j.status)).toEqual(["RUNNING", "FAILED"]);
    await tick();
    await tick();
    expect(order).toEqual(["j2", "j1", "j2"]);
  });

  test("closing the panel stops the timer; a view mounted anew follows its runs again", async () => {
    const poll = vi.fn(async (j: AgentJob) => j);
    const runs = agentRuns(poll, () => {});
    runs.add(job("j1", "RUNNING"));
    await tick();
    runs.close();
    await tick();
    await tick();
    expect(poll).toHaveBeenCalledTimes(1);
    runs.resume();
    await tick();
    expect(poll).toHaveBeenCalledTimes(2);
    runs.close();
  });
});

describe("the sample backend's jobs", () => {
  test("a job finishes 2.5 s after its first poll with 3 found, and its suggestions join the queue", async () => {
    const sample = await import("../../api/sample/assistant");
    const review = await import("../../api/sample/review");
    const matters = await import("../../api/sample/matters");
    const started = sample.sampleRunAgent("meridian", { agent: "GAP", task: "Gaps on the case" }, 1000);
    expect(started).toMatchObject({ id: "job-1000", status: "RUNNING", found: 0 });
    expect(sample.samplePollAgentJob("meridian", started.id, 5000)?.status).toBe("RUNNING");
    expect(sample.samplePollAgentJob("meridian", started.id, 7499)?.status).toBe("RUNNING");
    const before = review.sampleSuggestions.length;
    expect(sample.samplePollAgentJob("meridian", started.id, 7500)).toMatchObject({ status: "DONE", found: 3 });
    expect(review.sampleSuggestions.slice(0, 3).map((s) => [s.agent, s.kind, s.status])).toEqual([
      ["GAP", "FACT", "PENDING"],
      ["GAP", "ISSUE", "PENDING"],
      ["GAP", "LINK", "PENDING"],
    ]);
    expect(review.sampleSuggestions).toHaveLength(before + 3);
    expect(matters.sampleBadges.review).toBe(review.sampleSuggestions.filter((s) => s.status === "PENDING").length);
    sample.samplePollAgentJob("meridian", started.id, 9000);
    expect(review.sampleSuggestions).toHaveLength(before + 3);
    expect(sample.samplePollAgentJob("other", started.id, 9000)).toBeNull();
  });
});

test.each([
  ["TIMELINE", "Timeline"],
  ["GAP", "Unsupported-allegations"],
  ["FACT_FINDER", "Fact finder"],
])("agent %s is shown as %s", (key, name) => expect(agentName(key)).toBe(name));
