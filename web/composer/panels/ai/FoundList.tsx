import type { Editor } from "@tiptap/core";
import type { DeepSearchReply } from "../../../api/composer";
import { PanelSection } from "../PanelSection";
import { insertEvidence } from "../editorActions";
import { panelTexts } from "../texts";

const relationPills = {
  supports: { label: panelTexts.evidence.relations.supports, tone: "green" },
  contradicts: { label: panelTexts.evidence.relations.contradicts, tone: "red" },
  related: { label: panelTexts.ai.related, tone: "slate" },
} as const;

/** What a deep search found in the record, each with why. */
export function FoundList({ found, editor, open }: { found: DeepSearchReply; editor: Editor | null; open: (evidenceId: string, code: string | undefined) => void }) {
  return (
    <PanelSection title={panelTexts.ai.found} count={found.results.length}>
      <ul className="composer-cards">
        {found.results.map((result) => {
          const pill = relationPills[result.relation];
          const hit = { id: result.evidenceId, snapshot: result.snapshot };
          return (
            <li key={result.evidenceId} className="composer-card hit">
              <div className="composer-card-meta">
                <span className="mono">{result.snapshot?.code}</span>
                <span className={`pill ${pill.tone}`}>{pill.label}</span>
              </div>
              <div className="composer-card-title">{result.snapshot?.title}</div>
              <div className="muted">{result.reason}</div>
              <div className="composer-card-actions">
                {editor && (
                  <>
                    <button type="button" className="btn secondary" onClick={() => insertEvidence(editor, hit, "cite", null)}>
                      {panelTexts.evidence.cite}
                    </button>
                    <button type="button" className="btn secondary" onClick={() => insertEvidence(editor, hit, "footnote", null)}>
                      {panelTexts.evidence.footnote}
                    </button>
                  </>
                )}
                <button type="button" className="btn secondary" onClick={() => open(result.evidenceId, result.snapshot?.code)}>
                  {panelTexts.open}
                </button>
              </div>
            </li>
          );
        })}
      </ul>
      {found.missing && <p className="composer-warning">{found.missing}</p>}
    </PanelSection>
  );
}
