import type { EvidenceHit } from "../../../api/composer";
import type { Tone } from "../../../shell/kit/labels";
import { panelTexts } from "../texts";

const texts = panelTexts.evidence;
export const relationTones: Readonly<Record<EvidenceHit["reason"]["kind"], Tone>> = {
  supports: "green",
  contradicts: "red",
  context: "slate",
  words: "brand",
};

export interface HitActions {
  cite?: () => void;
  footnote?: () => void;
  makeExhibit?: () => void;
  open: () => void;
}

/** One piece of evidence found for the paragraph, with what can be done with it. */
export function HitCard({ hit, exhibit, citedHere, actions }: { hit: EvidenceHit; exhibit: string | null; citedHere: boolean; actions: HitActions }) {
  return (
    <li className="composer-card hit">
      <div className="composer-card-meta">
        <span className="mono">{hit.code}</span>
        <span className={`pill ${relationTones[hit.reason.kind]}`}>{texts.relations[hit.reason.kind]}</span>
        {exhibit && <span className="pill slate">{texts.exhibitPill(exhibit)}</span>}
        {citedHere && <span className="pill green">{texts.citedHerePill}</span>}
      </div>
      <div className="composer-card-title">{hit.title}</div>
      {hit.reason.factCode && hit.reason.fact && <div className="muted">{texts.fact(hit.reason.factCode, hit.reason.fact)}</div>}
      {hit.snippet && <div className="composer-snippet">{hit.snippet}</div>}
      <div className="composer-card-actions">
        {actions.cite && (
          <button type="button" className="btn secondary" onClick={actions.cite}>
            {texts.cite}
          </button>
        )}
        {actions.footnote && (
          <button type="button" className="btn secondary" onClick={actions.footnote}>
            {texts.footnote}
          </button>
        )}
        {actions.makeExhibit && (
          <button type="button" className="btn secondary" onClick={actions.makeExhibit}>
            {texts.makeExhibit}
          </button>
        )}
        <button type="button" className="btn secondary" onClick={actions.open}>
          {panelTexts.open}
        </button>
      </div>
    </li>
  );
}
