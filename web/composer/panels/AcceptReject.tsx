import { panelTexts } from "./texts";

/** A card's "Accept" and "Reject" buttons; the choice is true for accept. */
export function AcceptReject({ decide }: { decide: (accept: boolean) => void }) {
  return (
    <div className="composer-card-actions">
      <button type="button" className="btn secondary" onClick={() => decide(true)}>
        {panelTexts.accept}
      </button>
      <button type="button" className="btn secondary" onClick={() => decide(false)}>
        {panelTexts.reject}
      </button>
    </div>
  );
}
