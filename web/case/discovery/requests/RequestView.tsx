import { useQuery } from "@tanstack/react-query";
import { Plus } from "lucide-react";
import { useEffect, useState } from "react";
import type { RequestItem } from "../../../api/discovery";
import type { ItemViewProps, ViewContext } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import { matchesFilter } from "../../../shell/kit/format";
import { Inspector, InspectorSection, Prose } from "../../../shell/kit/inspector";
import { OpenWindowButton } from "../../claims/pieces/OpenWindowButton";
import { ItemState } from "../../claims/pieces/states";
import { LabelPill } from "../../claims/pieces/pills";
import { allowed } from "../../claims/pieces/permissions";
import { isAnswered, type RequestSetDetail } from "../model";
import { discoveryQueries } from "../queries";
import { requestTexts } from "../texts";
import { admissionLabels, setKinds, setStatuses } from "../vocabulary";
import { AddRequestsSheet, DeleteRequestSheet, RequestItemSheet } from "./ItemSheets";
import { SetDetails } from "./SetDetails";
import { shownItem } from "../../../shell/frame/shownItem";

// One discovery set: its numbered requests with their objections and
// responses, and the set's details beside them.

export function RequestView({ ctx, id, mode }: ItemViewProps) {
  const query = useQuery(discoveryQueries.request(ctx.matterId, id));
  const set = shownItem(query, (found) => found.id === id);
  if (!set) return <ItemState error={query.isError ? query.error : undefined} what="set" />;
  return <LoadedSet ctx={ctx} set={set} mode={mode} />;
}

type Sheet = null | { kind: "add" } | { kind: "edit" | "delete"; item: RequestItem };

function LoadedSet({ ctx, set, mode }: { ctx: ViewContext; set: RequestSetDetail; mode: ItemViewProps["mode"] }) {
  const [filter, setFilter] = useState("");
  const [sheet, setSheet] = useState<Sheet>(null);
  const canEdit = mode !== "compact" && allowed(ctx, "composer.edit");
  const noun = setKinds[set.kind].noun;
  const items = set.items.filter((i) => matchesFilter(filter, String(i.number), i.text, i.objections, i.response));
  const { setStatus } = ctx;
  useEffect(() => setStatus(requestTexts.quickLine(set.itemCount, set.objectedCount)), [setStatus, set.itemCount, set.objectedCount]);

  return (
    <div className="discovery-item">
      <div className="item-head">
        <div className="claims-ph-title">
          <h1>{set.title}</h1>
          <div className="claims-ph-actions">
            {mode !== "compact" && <input className="input discovery-filter" type="search" placeholder="Filter" aria-label="Filter" value={filter} onChange={(e) => setFilter(e.target.value)} />}
            {canEdit && (
              <button type="button" className="btn" onClick={() => setSheet({ kind: "add" })}>
                <Plus className="i" aria-hidden />
                {requestTexts.addRequest}
              </button>
            )}
            {mode === "tab" && <OpenWindowButton open={() => ctx.openWindow("request", set.id, set.title)} />}
          </div>
        </div>
        {mode === "compact" && (
          <div className="meta">
            <LabelPill of={setStatuses[set.status]} />
            <span className="muted">{requestTexts.quickLine(set.itemCount, set.objectedCount)}</span>
          </div>
        )}
      </div>
      <div className="split">
        <div className="item-body discovery-requests">
          {items.map((item) => (
            <section key={item.id} className="panel discovery-request" onDoubleClick={canEdit ? () => setSheet({ kind: "edit", item }) : undefined}>
              <div className="ph">
                <span className="grow">{requestTexts.heading(noun, item.number)}</span>
                {item.objections !== null && <Pill tone="red">{requestTexts.objection}</Pill>}
                {item.admission && <LabelPill of={admissionLabels[item.admission]} />}
                {!isAnswered(item) && <Pill tone="slate">{requestTexts.noResponse}</Pill>}
                {canEdit && (
                  <>
                    <button type="button" className="btn secondary" onClick={() => setSheet({ kind: "edit", item })}>
                      {requestTexts.recordResponse}
                    </button>
                    <button type="button" className="btn secondary" onClick={() => setSheet({ kind: "delete", item })}>
                      {requestTexts.deleteRequest}
                    </button>
                  </>
                )}
              </div>
              <div className="pr">{item.text}</div>
              {item.objections !== null && (
                <div className="discovery-answer">
                  <div className="discovery-answer-h">{requestTexts.objections}</div>
                  {item.objections}
                </div>
              )}
              {item.response !== null && (
                <div className="discovery-answer">
                  <div className="discovery-answer-h">{requestTexts.response}</div>
                  {item.response}
                </div>
              )}
            </section>
          ))}
        </div>
        {ctx.inspector && mode !== "compact" && (
          <Inspector>
            <SetDetails ctx={ctx} set={set} />
            {set.notes && (
              <InspectorSection title={requestTexts.notes}>
                <Prose>{set.notes}</Prose>
              </InspectorSection>
            )}
          </Inspector>
        )}
      </div>
      {sheet?.kind === "add" && <AddRequestsSheet matterId={ctx.matterId} set={set} close={() => setSheet(null)} />}
      {sheet?.kind === "edit" && <RequestItemSheet matterId={ctx.matterId} set={set} item={sheet.item} close={() => setSheet(null)} />}
      {sheet?.kind === "delete" && <DeleteRequestSheet matterId={ctx.matterId} set={set} item={sheet.item} close={() => setSheet(null)} />}
    </div>
  );
}
