import type { ViewContext } from "../../../shell/frame/viewContext";
import type { PersonView } from "../data/model";
import { commonTexts, personTexts } from "../texts";
import type { PersonSheetState } from "./PersonSheets";
import { personActionsFor } from "./personDisplay";

/** The person actions of the inspector and the item header: Merge, Resolve and Edit, each when it applies. */
export function PersonActions({ ctx, p, openSheet }: { ctx: ViewContext; p: PersonView; openSheet: (sheet: PersonSheetState) => void }) {
  const can = personActionsFor(ctx, p);
  if (!can.edit) return null;
  return (
    <div className="claims-actions inset">
      {can.merge && (
        <button type="button" className="btn secondary" onClick={() => openSheet({ kind: "merge", id: p.id })}>
          {personTexts.merge}
        </button>
      )}
      {can.resolve && (
        <button type="button" className="btn secondary" onClick={() => openSheet({ kind: "resolve", id: p.id })}>
          {personTexts.resolve}
        </button>
      )}
      <button type="button" className="btn secondary" onClick={() => openSheet({ kind: "edit", id: p.id })}>
        {commonTexts.edit}
      </button>
    </div>
  );
}
