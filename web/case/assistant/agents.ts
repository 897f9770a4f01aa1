import type { AgentJob, AgentRunRequest } from "../../api/assistant";
import type { CountDetail } from "../../api/claims";
import { backendKind } from "../../shell/backendChoice";
import { apiGet, apiWrite, matterPath } from "../../shell/request";

// The agents a user may start, and their jobs: started with POST
// "/agents/run", followed with GET "/agents/jobs/{id}".

export interface AgentEntry {
  key: string;
  label: string;
  needsPerson?: boolean;
  needsCount?: boolean;
}

export const agentCatalogue: readonly AgentEntry[] = [
  { key: "TIMELINE", label: "Timeline agent" },
  { key: "CONTRADICTION", label: "Contradiction agent" },
  { key: "DAMAGES", label: "Damages agent" },
  { key: "DISCOVERY", label: "Discovery agent" },
  { key: "GAP", label: "Unsupported-allegations agent" },
  { key: "TRANSACTION", label: "Transaction agent" },
  { key: "WITNESS", label: "Witness agent", needsPerson: true },
  { key: "INTERVIEW", label: "Interview-questions agent", needsPerson: true },
  { key: "TESTIMONY", label: "Expected-testimony agent", needsPerson: true },
  { key: "ELEMENTS", label: "Elements agent", needsCount: true },
];

export const agentEntry = (key: string): AgentEntry | undefined => agentCatalogue.find((a) => a.key === key);

/** An enumeration value in sentence case: "FACT_FINDER" reads "Fact finder". */
export const sentenceCase = (value: string): string => {
  const spaced = value.replace(/_/g, " ");
  return spaced.charAt(0) + spaced.slice(1).toLowerCase();
};

/** An agent's name: its label without " agent", or a key outside the catalogue in sentence case. */
export function agentName(key: string): string {
  const entry = agentEntry(key);
  return entry ? entry.label.replace(/ agent$/, "") : sentenceCase(key);
}

/** A job's `found`, with null or missing read as 0. */
export const foundOf = (job: Pick<AgentJob, "found">): number => job.found ?? 0;

const sample = () => import("../../api/sample/assistant");

/** In live mode a count given by its number is looked up first, and its id sent. */
async function countIdFor(matterId: string, countId: string): Promise<string> {
  if (backendKind() !== "live" || !/^\d+$/.test(countId)) return countId;
  const count = await apiGet<CountDetail>(matterPath(matterId, `/counts/${countId}`), () => null);
  return count.id;
}

/** Starts an agent; the job comes back with `found` read as 0 when missing. */
export async function runAgent(matterId: string, agent: string, task: string, ids: { personId?: string; countId?: string } = {}): Promise<AgentJob> {
  const body: AgentRunRequest = { agent, task };
  if (ids.personId) body.personId = ids.personId;
  if (ids.countId) body.countId = await countIdFor(matterId, ids.countId);
  const job = await apiWrite<AgentJob>("POST", matterPath(matterId, "/agents/run"), body, () => sample().then((s) => s.sampleRunAgent(matterId, body)));
  return { ...job, found: foundOf(job) };
}

/** A job as it stands now. */
export async function pollAgentJob(matterId: string, job: Pick<AgentJob, "id">): Promise<AgentJob> {
  const now = await apiGet<AgentJob>(matterPath(matterId, `/agents/jobs/${encodeURIComponent(job.id)}`), () =>
    sample().then((s) => s.samplePollAgentJob(matterId, job.id)),
  );
  return { ...now, found: foundOf(now) };
}

export const jobRunning = (job: Pick<AgentJob, "status">): boolean => job.status === "QUEUED" || job.status === "RUNNING";
