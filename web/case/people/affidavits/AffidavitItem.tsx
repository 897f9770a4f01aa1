import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import type { AffidavitDetail } from "../../../api/people";
import type { ItemViewProps, ViewContext } from "../../../shell/frame/viewContext";
import { formatDateTime } from "../../../shell/kit/format";
import { OpenWindowButton } from "../../claims/pieces/OpenWindowButton";
import { LabelPill } from "../../claims/pieces/pills";
import { ItemState } from "../../claims/pieces/states";
import { affidavitStatusLabels } from "../data/vocabulary";
import { affidavitQueries } from "../queries";
import { affidavitTexts } from "../texts";
import { AffidavitDetails } from "./AffidavitInspector";
import { ReviewButtons } from "./ReviewButtons";
import { ReviewSheets, type ReviewSheetState } from "./ReviewSheets";
import { shownItem } from "../../../shell/frame/shownItem";

// One statement as a page, with its signature block, beside its details.

export function AffidavitItem({ ctx, id, mode }: ItemViewProps) {
  const detail = useQuery(affidavitQueries.item(ctx.matterId, id));
  const a = shownItem(detail, (found) => found.id === id);
  if (!a) return <ItemState error={detail.isError ? detail.error : undefined} what="item" />;
  return <LoadedAffidavit ctx={ctx} a={a} mode={mode} />;
}

function Signature({ a }: { a: AffidavitDetail }) {
  if (a.status !== "SIGNED" || !a.signedName) {
    return (
      <div className="people-signature">
        <div className="line unsigned">{affidavitTexts.unsigned(affidavitStatusLabels[a.status].label)}</div>
      </div>
    );
  }
  return (
    <div className="people-signature">
      {a.signedClause && <div className="clause">{a.signedClause}</div>}
      <div className="signed">/s/ {a.signedName}</div>
      <div className="line">{[a.signedName, a.signedPlace, a.signedAt && formatDateTime(a.signedAt)].filter((x) => x).join(" · ")}</div>
    </div>
  );
}

function LoadedAffidavit({ ctx, a, mode }: { ctx: ViewContext; a: AffidavitDetail; mode: ItemViewProps["mode"] }) {
  const compact = mode === "compact";
  const [sheet, setSheet] = useState<ReviewSheetState>(null);
  return (
    <div className="people-item">
      <div className="toolbar">
        <span className="h">{a.title}</span>
        <LabelPill of={affidavitStatusLabels[a.status]} />
        <span className="spacer" />
        {!compact && <ReviewButtons ctx={ctx} a={a} openSheet={setSheet} />}
        {mode === "tab" && <OpenWindowButton open={() => ctx.openWindow("affidavit", a.id, a.title)} />}
      </div>
      <div className="item-body">
        <div className={compact ? "people-statement compact" : "people-statement"}>
          <article className="people-page">
            <h2>{a.title}</h2>
            {a.body.length === 0 ? (
              <p className="muted">{affidavitTexts.nothingWritten}</p>
            ) : (
              <ol>
                {a.body.map((paragraph, i) => (
                  <li key={i}>{paragraph}</li>
                ))}
              </ol>
            )}
            <Signature a={a} />
          </article>
          {!compact && <AffidavitDetails ctx={ctx} a={a} openSheet={setSheet} />}
        </div>
      </div>
      <ReviewSheets ctx={ctx} sheet={sheet} onClose={() => setSheet(null)} />
    </div>
  );
}
