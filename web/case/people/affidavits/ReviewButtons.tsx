import type { AffidavitDetail } from "../../../api/people";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { useAffidavitActions } from "../data/hooks";
import { affidavitTexts } from "../texts";
import type { ReviewSheetState } from "./ReviewSheets";
import { reviewChoices } from "./review";

/** The review actions of the inspector and the item's toolbar; starting a review keeps the statement's current note. */
export function ReviewButtons({ ctx, a, openSheet }: { ctx: ViewContext; a: AffidavitDetail; openSheet: (sheet: ReviewSheetState) => void }) {
  const actions = useAffidavitActions(ctx.matterId);
  const can = reviewChoices(a.status, ctx);
  if (!can.start && !can.return && !can.accept) return null;
  return (
    <div className="claims-actions inset">
      {can.start && (
        <button type="button" className="btn secondary" onClick={() => void actions.review(a, "REVIEWING", a.reviewNote)}>
          {affidavitTexts.startReview}
        </button>
      )}
      {can.return && (
        <button type="button" className="btn secondary" onClick={() => openSheet({ kind: "return", id: a.id })}>
          {affidavitTexts.returnShort}
        </button>
      )}
      {can.accept && (
        <button type="button" className="btn" onClick={() => openSheet({ kind: "accept", id: a.id })}>
          {affidavitTexts.accept}
        </button>
      )}
    </div>
  );
}
