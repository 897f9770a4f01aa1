import { Bot, CircleCheck, CircleX } from "lucide-react";
import type { AgentJob } from "../../api/assistant";
import type { AssistantFocus } from "../../shell/frame/viewContext";
import { Pill } from "../../shell/kit/bars";
import { agentCatalogue, agentEntry, foundOf } from "./agents";
import { agentTexts as t } from "./texts";

// The "Agents" tab: the specialists a user may start on the focus, and the
// runs started in this panel.

interface Props {
  focus: AssistantFocus | null;
  canRun: boolean;
  jobs: readonly AgentJob[];
  run: (agent: string, task: string) => void;
  review: () => void;
}

export function AgentsTab({ focus, canRun, jobs, run, review }: Props) {
  return (
    <div className="ai-agents">
      <section aria-label={t.specialists}>
        <h4>{t.specialists}</h4>
        {agentCatalogue.map((agent) => {
          const missing = agent.needsPerson && !focus?.personId ? t.openWitness : agent.needsCount && !focus?.countId ? t.openCount : null;
          return (
            <div key={agent.key} className="ai-agent">
              <Bot className="i" aria-hidden />
              <span className="grow">{agent.label}</span>
              {missing ? (
                <span className="muted">{missing}</span>
              ) : (
                <button type="button" className="btn secondary" disabled={!canRun} onClick={() => run(agent.key, t.task(agent.label, focus?.label))}>
                  {t.run}
                </button>
              )}
            </div>
          );
        })}
      </section>
      {jobs.length > 0 && (
        <section aria-label={t.runs}>
          <h4>{t.runs}</h4>
          {jobs.map((job) => (
            <div key={job.id} className="ai-agent">
              {job.status === "DONE" ? (
                <CircleCheck className="i" aria-hidden />
              ) : job.status === "FAILED" ? (
                <CircleX className="i" aria-hidden />
              ) : (
                <Bot className="i" aria-hidden />
              )}
              <span className="grow">{agentEntry(job.agent)?.label ?? job.agent}</span>
              {job.status === "DONE" ? (
                <button type="button" className="btn secondary" onClick={review}>
                  {t.toReview(foundOf(job))}
                </button>
              ) : job.status === "FAILED" ? (
                <Pill tone="red">{t.failed}</Pill>
              ) : (
                <Pill tone="violet">
                  <span className="spin" aria-hidden />
                  {t.running}
                </Pill>
              )}
            </div>
          ))}
        </section>
      )}
    </div>
  );
}
