import { useClaimsActions } from "../data/actions";
import type { ContradictionDetailView } from "../data/model";
import { contradictionTexts } from "../texts";

/** "Decide" while open; otherwise "Change" and "Reopen" (whose undo restores the old status and note). */
export function DecideButtons({ matterId, contradiction, decide }: { matterId: string; contradiction: ContradictionDetailView; decide: () => void }) {
  const actions = useClaimsActions(matterId);
  if (contradiction.status === "OPEN") {
    return (
      <button type="button" className="btn" onClick={decide}>
        {contradictionTexts.decide}
      </button>
    );
  }
  return (
    <>
      <button type="button" className="btn secondary" onClick={decide}>
        {contradictionTexts.change}
      </button>
      <button type="button" className="btn secondary" onClick={() => void actions.setContradiction(contradiction, { status: "OPEN", attorneyNote: null })}>
        {contradictionTexts.reopen}
      </button>
    </>
  );
}
