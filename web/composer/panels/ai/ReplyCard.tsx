import type { AiReply } from "../../../api/composer";
import { panelTexts } from "../texts";
import { isDimmed, readableSegment, trustPill } from "./modes";

const texts = panelTexts.ai;

/** The assistant's answer: each segment with its trust, citations and warnings. */
export function ReplyCard({
  reply,
  atomCodes,
  reason,
  dropped,
  openEvidence,
}: {
  reply: AiReply;
  atomCodes: readonly (string | null)[];
  reason: string;
  dropped: number;
  openEvidence: (evidenceId: string, code: string) => void;
}) {
  const empty = reply.segments.length === 0 && !reply.missing && !reply.notes;
  return (
    <div className="composer-card reply">
      {reply.proposes && <span className="pill violet">{texts.proposal}</span>}
      {empty && <p className="muted">{texts.nothingCame}</p>}
      {reply.segments.map((segment, index) => {
        const pill = trustPill(segment);
        return (
          <div key={index} className={isDimmed(segment, reason) ? "composer-segment is-dimmed" : "composer-segment"}>
            <div className="composer-card-meta">
              <span className={`pill ${pill.tone}`} title={pill.tip}>
                {pill.label}
              </span>
              {segment.inference && <span className="pill amber">{texts.inference}</span>}
            </div>
            <p>{readableSegment(segment.text, atomCodes)}</p>
            {segment.citations.length > 0 && (
              <div className="composer-card-meta">
                {segment.citations.map((citation, at) =>
                  citation.kind === "EVIDENCE" ? (
                    <button key={at} type="button" className="btn secondary" onClick={() => openEvidence(citation.id, citation.label)}>
                      {citation.label}
                      {citation.page != null && texts.at(citation.page)}
                    </button>
                  ) : (
                    <span key={at} className="pill slate">
                      {citation.label}
                    </span>
                  ),
                )}
              </div>
            )}
            {[...segment.trust.failures, ...segment.violations].map((each, at) => (
              <p key={at} className="composer-warning">
                {each.message}
              </p>
            ))}
          </div>
        );
      })}
      {reply.missing && <p className="composer-warning">{reply.missing}</p>}
      {dropped > 0 && <p className="composer-warning">{texts.dropped(dropped)}</p>}
      {reply.notes && <p className="muted">{reply.notes}</p>}
    </div>
  );
}
