import { HardDrive, Send, Sparkles, TriangleAlert, X } from "lucide-react";
import { useEffect, useRef, useState, type KeyboardEvent } from "react";
import type { AssistantAnswer, AssistantProgress } from "../../api/assistant";
import type { AssistantPanelProps } from "../../shell/frame/frameParts";
import { useFocusReturn } from "../../shell/kit/focusReturn";
import { errorText } from "../../shell/stores/toasts";
import { jobRunning } from "./agents";
import { AgentsTab } from "./AgentsTab";
import { splitParagraphs, stripCitationTokens } from "./answerLayout";
import { AnswerView } from "./AnswerView";
import { askAssistant } from "./ask";
import { readLocalContext } from "./localContext";
import { assistantTexts as t } from "./texts";
import { useAgentRuns } from "./useAgentRuns";

// The "Ask AI" side panel of the case window: a conversation with the
// assistant about the case or the focused item, and the agents. It lives
// while it is open; closing it forgets the conversation and the runs.

export type Entry =
  | { role: "user"; text: string }
  | { role: "note"; text: string }
  | { role: "assistant"; question: string; answer: AssistantAnswer; localRead: number }
  | { role: "error"; text: string };

type Tab = "ask" | "agents";

/** The progress line's text. */
export function stageText(progress: AssistantProgress | null): string {
  if (!progress) return t.stage.asking;
  if (progress.type === "draft") return t.stage.draft;
  if (progress.stage === "searching") return t.stage.searching;
  if (progress.stage === "writing") return t.stage.writing(progress.sources);
  return t.stage.checking;
}

export function AssistantPanel({ ctx, focus, onClose, pending, onPendingUsed }: AssistantPanelProps) {
  // closed by its own button, or by Ctrl+J while the focus is in it, the panel gives the focus back to where it was when it opened
  const panel = useRef<HTMLElement>(null);
  useFocusReturn(panel);
  const [tab, setTab] = useState<Tab>("ask");
  const [entries, setEntries] = useState<Entry[]>([]);
  const [input, setInput] = useState("");
  const [busy, setBusy] = useState(false);
  const [progress, setProgress] = useState<AssistantProgress | null>(null);
  const conversation = useRef<string | null>(null);
  const asking = useRef(false);
  const end = useRef<HTMLDivElement>(null);
  const { jobs, start } = useAgentRuns(ctx);
  const canRun = ctx.can("ai.query") && !ctx.readOnly;
  const label = focus?.label;

  const add = (entry: Entry) => setEntries((list) => [...list, entry]);

  const send = async (raw: string) => {
    const question = raw.trim();
    if (!question || asking.current) return;
    asking.current = true;
    setTab("ask");
    setInput("");
    add({ role: "user", text: question });
    setBusy(true);
    setProgress(null);
    try {
      const local = await readLocalContext(ctx.matterId, focus);
      if (local.blocked) add({ role: "note", text: t.drivePaused });
      const answer = await askAssistant(ctx.matterId, question, focus, conversation.current, setProgress, local.context);
      if (answer.conversationId) conversation.current = answer.conversationId;
      add({ role: "assistant", question, answer, localRead: local.context.length });
    } catch (error) {
      add({ role: "error", text: errorText(error, t.couldNotAnswer) });
    } finally {
      asking.current = false;
      setBusy(false);
      setProgress(null);
    }
  };

  // A question handed over by askAi is taken at once and sent as soon as no answer is coming: sent
  // while one is, it would be turned away and lost.
  const sendRef = useRef(send);
  sendRef.current = send;
  const handed = useRef<string | null>(null);
  useEffect(() => {
    if (pending === null) return;
    onPendingUsed();
    handed.current = pending;
  }, [pending, onPendingUsed]);
  useEffect(() => {
    const question = handed.current;
    if (question === null || busy) return;
    handed.current = null;
    void sendRef.current(question);
  }, [pending, busy]);

  // The conversation follows its newest entry (scrolling may answer a promise, which an effect must not return).
  useEffect(() => {
    void end.current?.scrollIntoView?.({ behavior: "smooth", block: "end" });
  }, [entries, progress]);

  const run = async (agent: string, task: string) => {
    if (await start(agent, task, focus)) setTab("agents");
  };

  const keyDown = (e: KeyboardEvent<HTMLTextAreaElement>) => {
    if (e.key === "Enter" && !e.shiftKey) {
      e.preventDefault();
      void send(input);
    }
  };

  const draft = progress?.type === "draft" ? splitParagraphs(stripCitationTokens(progress.texts.join("\n\n"))) : [];
  return (
    <aside ref={panel} className="ai-panel" aria-label={t.title}>
      <div className="ai-head">
        <Sparkles className="i" aria-hidden />
        <span className="ai-title">{t.title}</span>
        <span className="ai-scope" title={t.askingAbout(label)}>
          {label ?? t.thisCase}
        </span>
        <span className="spacer" />
        <button type="button" className="icon-btn" aria-label={t.close} title={t.close} onClick={onClose}>
          <X className="i" />
        </button>
      </div>
      <div className="ai-tabs" role="tablist">
        <button type="button" role="tab" aria-selected={tab === "ask"} className={tab === "ask" ? "on" : ""} onClick={() => setTab("ask")}>
          {t.askTab}
        </button>
        <button type="button" role="tab" aria-selected={tab === "agents"} className={tab === "agents" ? "on" : ""} onClick={() => setTab("agents")}>
          {t.agentsTab}
          {jobs.some(jobRunning) && <span className="ai-running">{t.running}</span>}
        </button>
      </div>
      {tab === "agents" ? (
        <div className="ai-body">
          <AgentsTab focus={focus} canRun={canRun} jobs={jobs} run={(a, task) => void run(a, task)} review={() => ctx.openArea("review")} />
        </div>
      ) : (
        <>
          <div className="ai-body" aria-live="polite">
            {entries.length === 0 && !busy && <div className="ai-empty">{t.emptyAbout(label)}</div>}
            {entries.map((entry, i) => (
              <EntryView key={i} entry={entry} ctx={ctx} canRun={canRun} run={(a, task) => void run(a, task)} ask={(q) => void send(q)} />
            ))}
            {busy && (
              <div className="ai-progress">
                <span className="spin" aria-hidden />
                {stageText(progress)}
              </div>
            )}
            {draft.length > 0 && (
              <div className="ai-draft">
                {draft.map((p, i) => (
                  <p key={i}>{p}</p>
                ))}
              </div>
            )}
            <div ref={end} />
          </div>
          <div className="ai-compose">
            <textarea
              rows={3}
              value={input}
              placeholder={t.emptyAbout(label)}
              aria-label={t.emptyAbout(label)}
              onChange={(e) => setInput(e.target.value)}
              onKeyDown={keyDown}
            />
            <button type="button" className="btn" disabled={busy || !input.trim()} onClick={() => void send(input)}>
              <Send className="i" aria-hidden />
              {t.send}
            </button>
          </div>
        </>
      )}
    </aside>
  );
}

function EntryView({ entry, ...rest }: { entry: Entry } & Omit<Parameters<typeof AnswerView>[0], "question" | "answer" | "localRead">) {
  if (entry.role === "user") return <div className="ai-q">{entry.text}</div>;
  if (entry.role === "note") {
    return (
      <div className="ai-note">
        <HardDrive className="i" aria-hidden />
        {entry.text}
      </div>
    );
  }
  if (entry.role === "error") {
    return (
      <div className="ai-err" role="alert">
        <TriangleAlert className="i" aria-hidden />
        {entry.text}
      </div>
    );
  }
  return <AnswerView {...rest} question={entry.question} answer={entry.answer} localRead={entry.localRead} />;
}
