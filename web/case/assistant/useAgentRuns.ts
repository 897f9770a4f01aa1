import { useQueryClient } from "@tanstack/react-query";
import { useEffect, useRef, useState } from "react";
import type { AgentJob } from "../../api/assistant";
import type { AssistantFocus, ViewContext } from "../../shell/frame/viewContext";
import { detailKeys } from "../../shell/queryKeys";
import { notifyIfAway } from "../../shell/stores/notify";
import { useStore } from "../../shell/stores/store";
import { errorText, toast } from "../../shell/stores/toasts";
import { reviewKeys } from "../review/queries";
import { agentEntry, foundOf, pollAgentJob, runAgent } from "./agents";
import { agentRuns } from "./runs";
import { agentTexts as t } from "./texts";

// The agent runs of the open panel: starting one, following them while the
// panel is open, and telling the user (toast, notification, fresh queue and
// badge) when one is done.

export function useAgentRuns(ctx: ViewContext) {
  const client = useQueryClient();
  const { matterId } = ctx;
  // The runs live as long as the panel; the window's context may be rebuilt meanwhile (a refetched matter).
  const latest = useRef(ctx);
  latest.current = ctx;
  const [runs] = useState(() =>
    agentRuns(
      (job) => pollAgentJob(latest.current.matterId, job),
      (job: AgentJob) => {
        const label = agentEntry(job.agent)?.label ?? t.fallbackLabel;
        const found = foundOf(job);
        const id = latest.current.matterId;
        toast(t.finished(label, found), { action: { label: t.review, run: () => latest.current.openArea("review") } });
        void notifyIfAway(t.notifyTitle(label), t.notifyBody(found), "ai");
        void client.invalidateQueries({ queryKey: reviewKeys.all(id) });
        void client.invalidateQueries({ queryKey: detailKeys.all(id) });
      },
    ),
  );
  useEffect(() => {
    runs.resume();
    return () => runs.close();
  }, [runs]);
  const jobs = useStore(runs.jobs);

  /** Starts the agent on the focus: a witness only for agents that need one, a count likewise. */
  const start = async (agent: string, task: string, focus: AssistantFocus | null): Promise<boolean> => {
    const entry = agentEntry(agent);
    try {
      const job = await runAgent(matterId, agent, task, {
        personId: entry?.needsPerson ? focus?.personId : undefined,
        countId: entry?.needsCount ? focus?.countId : undefined,
      });
      runs.add(job);
      return true;
    } catch (error) {
      toast(errorText(error, t.notStarted), { tone: "error" });
      return false;
    }
  };
  return { jobs, start };
}
