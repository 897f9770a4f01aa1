import { Check, FileText, Hand, Sparkles, X } from "lucide-react";
import type { ViewContext } from "../../shell/frame/viewContext";
import { Pill } from "../../shell/kit/bars";
import { formatDate, formatDateTime } from "../../shell/kit/format";
import { Inspector, InspectorHead, InspectorSection, KeyValueList, Prose } from "../../shell/kit/inspector";
import { agentName } from "../assistant/agents";
import type { Decision } from "./calls";
import { kindLabel, sourceItemKind, suggestionDocument, type ReviewRecord } from "./model";
import { reviewTexts as t } from "./texts";

// One suggestion: why the agent proposes it, its sources, and (for a
// reviewer) Accept and Reject for this one, held or not.

export function ReviewInspector({ ctx, suggestion: s, decide }: { ctx: ViewContext; suggestion: ReviewRecord; decide?: (decision: Decision) => void }) {
  const doc = suggestionDocument(s);
  return (
    <Inspector>
      <InspectorHead icon={Sparkles} title={s.title} sub={t.sub(kindLabel(s.kind), agentName(s.agent))} />
      <div className="review-pill">
        <Pill tone="violet">{t.suggested}</Pill>
      </div>
      {s.rationale && <Prose>{s.rationale}</Prose>}
      <KeyValueList
        rows={[
          [t.proposed, formatDate(s.createdAt)],
          [t.held, s.hold ? <span className="review-wrap">{t.heldRow(formatDateTime(s.hold.at), s.hold.note)}</span> : null],
        ]}
      />
      {doc && (
        <div className="review-open">
          <button type="button" className="btn secondary" onClick={() => ctx.openItem("evidence", doc.id, doc.label)}>
            <FileText className="i" aria-hidden />
            {t.openDocument}
          </button>
        </div>
      )}
      <InspectorSection title={t.sources} count={s.citations.length}>
        <div className="review-chips">
          {s.citations.map((c) => {
            const kind = sourceItemKind(c.kind);
            return (
              <button
                type="button"
                key={`${c.kind}:${c.id}`}
                className="review-chip"
                disabled={!kind}
                onClick={() => kind && ctx.openItem(kind, c.id, c.label)}
              >
                {c.label}
              </button>
            );
          })}
        </div>
      </InspectorSection>
      {decide && (
        <div className="review-decide">
          <button type="button" className="btn" onClick={() => decide("accept")}>
            <Check className="i" aria-hidden />
            {t.accept(1)}
          </button>
          <button type="button" className="btn secondary" onClick={() => decide("reject")}>
            <X className="i" aria-hidden />
            {t.reject(1)}
          </button>
          {s.hold && <Hand className="i muted" aria-label={t.held} role="img" />}
        </div>
      )}
    </Inspector>
  );
}
