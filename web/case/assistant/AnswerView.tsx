import { Copy, FileDown, HardDrive, Printer, TriangleAlert } from "lucide-react";
import type { AnswerAction, AnswerCitation, AnswerSegment, AssistantAnswer } from "../../api/assistant";
import type { ViewContext } from "../../shell/frame/viewContext";
import { Pill } from "../../shell/kit/bars";
import { agentEntry } from "./agents";
import { answerSections, headingShown, type AnswerPart } from "./answerLayout";
import { copyAnswer, printAnswer, saveAnswer } from "./answerActions";
import { chipLabel } from "./answerText";
import { assistantTexts as t } from "./texts";

// One answer in the conversation: its sections with citation chips, what the
// record lacks, proposals, the keep bar, follow-up questions.

/** The item kind a chip opens; other kinds open nothing. */
const chipKinds: Readonly<Record<string, string>> = {
  EVIDENCE: "evidence",
  FACT: "fact",
  PERSON: "witness",
  COUNT: "count",
  CONTRADICTION: "contradiction",
  TRANSACTION: "transaction",
  DAMAGE: "damage",
  PLEADING: "pleading",
};
export const chipItemKind = (kind: string): string | null => chipKinds[kind] ?? null;

interface Props {
  ctx: ViewContext;
  question: string;
  answer: AssistantAnswer;
  localRead: number;
  canRun: boolean;
  run: (agent: string, task: string) => void;
  ask: (question: string) => void;
}

export function AnswerView({ ctx, question, answer, localRead, canRun, run, ask }: Props) {
  const open = (c: AnswerCitation) => {
    const kind = chipItemKind(c.kind);
    if (kind) ctx.openItem(kind, c.id, c.label);
  };
  return (
    <div className="ai-turn">
      {answerSections(answer).map((section, i) => (
        <div key={i} className={`ai-seg ${section.role}`}>
          {headingShown(answer, section) && <h4>{section.heading}</h4>}
          {section.paragraphs.map((parts, p) => (
            <p key={p}>
              <Parts parts={parts} open={open} />
              {p === section.paragraphs.length - 1 && section.trailing.map((c) => <Chip key={`${c.kind}:${c.id}`} citation={c} open={open} />)}
            </p>
          ))}
          {section.paragraphs.length === 0 && section.trailing.length > 0 && (
            <p>
              {section.trailing.map((c) => (
                <Chip key={`${c.kind}:${c.id}`} citation={c} open={open} />
              ))}
            </p>
          )}
          <SegmentMeta segment={section.segment} />
        </div>
      ))}
      {answer.missing && (
        <div className="ai-missing">
          <TriangleAlert className="i" aria-hidden />
          <span>{answer.missing}</span>
        </div>
      )}
      {(answer.actions ?? []).map((action, i) => (
        <Proposal key={i} action={action} canRun={canRun} run={run} />
      ))}
      <div className="ai-keep">
        <span>{t.keepBar}</span>
        <span className="spacer" />
        <button type="button" className="icon-btn" title={t.copy} aria-label={t.copy} onClick={() => void copyAnswer(question, answer)}>
          <Copy className="i" />
        </button>
        <button type="button" className="icon-btn" title={t.saveWord} aria-label={t.saveWordLabel} onClick={() => void saveAnswer(question, answer)}>
          <FileDown className="i" />
        </button>
        <button type="button" className="icon-btn" title={t.print} aria-label={t.print} onClick={() => void printAnswer(question, answer)}>
          <Printer className="i" />
        </button>
      </div>
      {answer.followUps.length > 0 && (
        <div className="ai-follow">
          {answer.followUps.map((f) => (
            <button type="button" key={f} className="link-btn" onClick={() => ask(f)}>
              {f}
            </button>
          ))}
        </div>
      )}
      {localRead > 0 && (
        <div className="ai-note" title={t.filesReadTip}>
          <HardDrive className="i" aria-hidden />
          {t.filesRead(localRead)}
        </div>
      )}
    </div>
  );
}

function Parts({ parts, open }: { parts: readonly AnswerPart[]; open: (c: AnswerCitation) => void }) {
  return parts.map((part, i) =>
    part.kind === "text" ? <span key={i}>{part.text}</span> : <Chip key={i} citation={part.citation} open={open} />,
  );
}

function Chip({ citation, open }: { citation: AnswerCitation | null; open: (c: AnswerCitation) => void }) {
  if (!citation) {
    return (
      <span className="ai-cite none" title={t.sourceMissing}>
        {t.source}
      </span>
    );
  }
  return (
    <button type="button" className="ai-cite" title={citation.detail ?? citation.label} onClick={() => open(citation)}>
      {chipLabel(citation)}
    </button>
  );
}

function SegmentMeta({ segment }: { segment: AnswerSegment }) {
  const trust = segment.trust;
  if (!trust && !segment.inference) return null;
  return (
    <div className="ai-meta">
      {trust?.status === "VERIFIED" && (
        <span title={(trust.derived ?? []).join(" ")}>
          <Pill tone="green">{t.checked}</Pill>
        </span>
      )}
      {trust?.status === "FAILED" && (
        <span title={(trust.failures ?? []).map((f) => f.message).join(" ")}>
          <Pill tone="red">{t.failedCheck}</Pill>
        </span>
      )}
      {trust && trust.status !== "VERIFIED" && trust.status !== "FAILED" && (
        <span title={(trust.notes ?? []).join(" ")}>
          <Pill tone="amber">{t.notFullyChecked}</Pill>
        </span>
      )}
      {segment.inference && (
        <span title={t.inferenceTip}>
          <Pill tone="violet">{t.inference}</Pill>
        </span>
      )}
    </div>
  );
}

function Proposal({ action, canRun, run }: { action: AnswerAction; canRun: boolean; run: (agent: string, task: string) => void }) {
  const specialist = action.type === "run_specialist";
  const agent = action.agent ? agentEntry(action.agent) : undefined;
  return (
    <div className="ai-proposal">
      <div className="ai-proposal-head">{t.suggested}</div>
      <div>{specialist ? action.task : action.instruction}</div>
      {specialist ? (
        <button type="button" className="btn secondary" disabled={!canRun} onClick={() => run(action.agent ?? "", action.task ?? "")}>
          {t.runAgent(agent?.label ?? null)}
        </button>
      ) : (
        <div className="muted">{t.draftingLater}</div>
      )}
    </div>
  );
}
