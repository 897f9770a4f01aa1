import type { AgentJob } from "../../api/assistant";
import { createStore } from "../../shell/stores/store";
import { jobRunning } from "./agents";

// The agent runs of one open panel, newest first. While any is queued or
// running, every 2,000 ms each such job is asked for, one after another; a
// changed job replaces the old one, and one that turned "DONE" is told once.
// A failed poll is tried again at the next tick. Closing stops the timer.

export const agentPollMs = 2000;

export function agentRuns(poll: (job: AgentJob) => Promise<AgentJob>, finished: (job: AgentJob) => void) {
  const jobs = createStore<AgentJob[]>([]);
  let timer: ReturnType<typeof setInterval> | null = null;
  let polling = false;
  let closed = false;

  const follow = () => {
    const running = !closed && jobs.get().some(jobRunning);
    if (running && timer === null) timer = setInterval(() => void tick(), agentPollMs);
    if (!running && timer !== null) {
      clearInterval(timer);
      timer = null;
    }
  };

  const tick = async () => {
    if (polling) return;
    polling = true;
    try {
      for (const job of jobs.get().filter(jobRunning)) {
        let now: AgentJob;
        try {
          now = await poll(job);
        } catch {
          continue;
        }
        if (closed) return;
        if (now.status === job.status) continue;
        jobs.set((list) => list.map((j) => (j.id === job.id ? now : j)));
        if (now.status === "DONE") finished(now);
      }
    } finally {
      polling = false;
      follow();
    }
  };

  return {
    jobs,
    add(job: AgentJob) {
      jobs.set((list) => [job, ...list]);
      follow();
    },
    /** Stops following: the panel closed. */
    close() {
      closed = true;
      follow();
    },
    /** Follows again after `close` (a view mounted anew keeps its runs). */
    resume() {
      closed = false;
      follow();
    },
  };
}

export type AgentRuns = ReturnType<typeof agentRuns>;
