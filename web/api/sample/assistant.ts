import type { AgentJob, AgentRunRequest, AssistantAnswer, AssistantProgress } from "../assistant";
import { sampleDamages } from "./chronology";
import { sampleCaseMatterId } from "./matter-list";
import { addSampleAgentSuggestions } from "./review";

// The sample backend's assistant and agents: a streamed answer of the sample
// case, told in the same steps as the service's (searching, drafts, checking),
// and agent jobs that finish a while after they are first asked about.

/** The pauses of the sample answer: before writing, between drafts, while checking. */
export const sampleAnswerDelays = { searching: 500, draft: 90, checking: 450 } as const;
const draftWords = 6;
/** A sample job reports done this long after its first poll. */
export const sampleJobMs = 2500;
export const sampleJobFound = 3;

const pause = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

const sources = [
  { handle: "E:msc000300", label: "MSC-000300", kind: "EVIDENCE", id: "msc-000300" },
  { handle: "E:msc000210", label: "MSC-000210", kind: "EVIDENCE", id: "msc-000210" },
  { handle: "E:cfl000412", label: "CFL-000412", kind: "EVIDENCE", id: "cfl-000412" },
  { handle: "E:cfl000455", label: "CFL-000455", kind: "EVIDENCE", id: "cfl-000455" },
  { handle: "E:msc000220", label: "MSC-000220", kind: "EVIDENCE", id: "msc-000220" },
  { handle: "P:wiverson", label: "Paul Iverson", kind: "PERSON", id: "w-iverson" },
];

const dollars = (n: number) => `$${n.toLocaleString("en-US", { minimumFractionDigits: 2, maximumFractionDigits: 2 })}`;

function damagesAnswer(): AssistantAnswer {
  const claimed = sampleDamages.filter((d) => d.amountClaimed !== null);
  const total = claimed.reduce((sum, d) => sum + Number(d.amountClaimed), 0);
  const unpaid = sampleDamages[0]!;
  return {
    segments: [
      {
        role: "answer",
        text:
          `Meridian claims ${dollars(total)} across ${claimed.length} damages items. The largest is ${unpaid.code}, the unpaid invoices 114, 118 and 121 ` +
          `at ${dollars(Number(unpaid.amountClaimed))}, which the June statement of account carries as open (E:msc000210). Castellan's June 12 email asks when payment will be made, not whether it is owed (E:msc000300).`,
        citations: [],
        trust: { status: "VERIFIED", derived: [`Sum of the ${claimed.length} claimed items.`] },
      },
    ],
    missing: "The cold-store invoices behind the storage charges are not yet in the record.",
    followUps: ["Which damages items still lack documents?", "How are the late fees computed?"],
    actions: [{ type: "run_specialist", agent: "DAMAGES", task: "Check every damages input against its documents", reason: "Two items rest on estimates." }],
    sources,
  };
}

function witnessAnswer(): AssistantAnswer {
  return {
    segments: [
      {
        role: "answer",
        text:
          "Paul Iverson is Castellan's purchasing manager. He signed for lot 22 in the receiving log without noting an exception (E:cfl000412), " +
          "and on June 12 he wrote to Lena Marsh about payment timing without disputing the amount (E:msc000300).",
        citations: [{ kind: "PERSON", id: "w-iverson", label: "Paul Iverson", detail: "Purchasing Manager, Castellan Foods" }],
      },
      {
        role: "contradicting",
        text: "He will likely say the QA hold of April 10 put payment on pause (E:cfl000455).",
        citations: [],
        inference: true,
      },
    ],
    missing: null,
    followUps: ["What should we ask Iverson about the receiving log?"],
    actions: [{ type: "run_specialist", agent: "INTERVIEW", task: "Prepare interview questions for Paul Iverson", reason: "He is an adverse trial witness." }],
    sources,
    conversationId: "conv-sample-iverson",
  };
}

function generalAnswer(): AssistantAnswer {
  return {
    segments: [
      {
        role: "answer",
        text:
          "Meridian's strongest point is that Castellan accepted the goods and never disputed the invoiced amount. The receiving log records lot 22 " +
          "accepted without exception (E:cfl000412), and Castellan's purchasing manager asked only about payment timing (E:msc000300; E:msc000210).",
        citations: [{ kind: "EVIDENCE", id: "msc-000220", label: "MSC-000220", detail: "Bills of lading, March–May 2024" }],
        trust: { status: "VERIFIED", derived: ["Every statement matched its source."] },
      },
      {
        role: "supporting",
        text: "The bills of lading show each delivery on the agreed dates (E:msc000220).",
        citations: [],
      },
      {
        role: "contradicting",
        text: "Castellan will rely on its QA hold notice of April 10, which names moisture in lot 22 as the reason for the hold (E:cfl000455).",
        citations: [],
        inference: true,
        trust: { status: "PARTIAL", notes: ["The moisture reading itself is not in the record."] },
      },
    ],
    missing: "No document shows where the April 9 moisture sample was taken.",
    followUps: ["What does the QA hold notice say?", "Which witnesses can speak to the sampling?"],
    actions: [{ type: "run_specialist", agent: "CONTRADICTION", task: "Compare the QA hold notice with the receiving log", reason: "They disagree on lot 22." }],
    sources,
    conversationId: "conv-sample-case",
  };
}

/** One of the sample case's answers to a question: damages, one witness, or the case as a whole. */
export function sampleAnswerFor(question: string): AssistantAnswer {
  const q = question.toLowerCase();
  if (q.includes("damage") || q.includes("owe") || q.includes("$")) return damagesAnswer();
  if (q.includes("iverson")) return witnessAnswer();
  return generalAnswer();
}

/** The sample answer, streamed as the service streams: searching, writing with drafts, checking, then the answer. */
export async function sampleAnswer(question: string, progress: (value: AssistantProgress) => void): Promise<AssistantAnswer> {
  const answer = sampleAnswerFor(question);
  progress({ type: "status", stage: "searching" });
  await pause(sampleAnswerDelays.searching);
  progress({ type: "status", stage: "writing", sources: 14 });
  const words = answer.segments[0]!.text.split(/\s+/);
  for (let n = draftWords; n <= words.length; n += draftWords) {
    progress({ type: "draft", texts: [words.slice(0, n).join(" ")] });
    await pause(sampleAnswerDelays.draft);
  }
  progress({ type: "status", stage: "checking" });
  await pause(sampleAnswerDelays.checking);
  return answer;
}

// ── Agent jobs ──

interface SampleJob {
  matterId: string;
  job: AgentJob;
  firstPoll: number | null;
}

const jobs = new Map<string, SampleJob>();
const isoNow = (ms: number) => new Date(ms).toISOString().replace(/\.\d{3}Z$/, "Z");

/** Starts a sample agent job; it runs until a while after its first poll. */
export function sampleRunAgent(matterId: string, body: AgentRunRequest, now = Date.now()): AgentJob {
  const job: AgentJob = {
    id: `job-${now}`,
    agent: body.agent,
    status: "RUNNING",
    found: 0,
    nothingFound: null,
    error: null,
    queuedAt: isoNow(now),
    finishedAt: null,
  };
  jobs.set(job.id, { matterId, job, firstPoll: null });
  return job;
}

/** A sample job as it stands; when it finishes, its suggestions join the review queue. Null when unknown. */
export function samplePollAgentJob(matterId: string, jobId: string, now = Date.now()): AgentJob | null {
  const entry = jobs.get(jobId);
  if (!entry || entry.matterId !== matterId) return null;
  if (entry.job.status === "RUNNING") {
    if (entry.firstPoll === null) entry.firstPoll = now;
    else if (now - entry.firstPoll >= sampleJobMs) {
      entry.job = { ...entry.job, status: "DONE", found: sampleJobFound, finishedAt: isoNow(now) };
      if (entry.matterId === sampleCaseMatterId) addSampleAgentSuggestions(entry.job.agent, new Date(now));
      else entry.job = { ...entry.job, found: 0 };
    }
  }
  return entry.job;
}
