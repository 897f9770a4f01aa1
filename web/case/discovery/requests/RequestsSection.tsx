import { useQuery } from "@tanstack/react-query";
import { Inbox, Plus } from "lucide-react";
import { useMemo, useState } from "react";
import type { ListViewProps, ViewContext } from "../../../shell/frame/viewContext";
import { SubTabs } from "../../../shell/kit/bars";
import type { Column } from "../../../shell/kit/DataGrid";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { formatDate, matchesFilter } from "../../../shell/kit/format";
import { useSelectionKeptToRows } from "../../../shell/kit/keptSelection";
import { Inspector, InspectorHead } from "../../../shell/kit/inspector";
import { ListFrame, openers } from "../../claims/pieces/ListFrame";
import { LabelPill } from "../../claims/pieces/pills";
import { allowed } from "../../claims/pieces/permissions";
import type { RequestSet } from "../model";
import { discoveryQueries } from "../queries";
import { discoveryTexts, requestTexts } from "../texts";
import { useDiscoveryOperations } from "../useOperations";
import { setKinds, setStatuses } from "../vocabulary";
import { SetDetails } from "./SetDetails";
import { directionText } from "./setDisplay";
import { SetSheet } from "./SetSheet";

// The requests section: discovery sets served by the firm and on it.

const columns: readonly Column<RequestSet>[] = [
  { key: "title", label: "Set", width: "minmax(220px,1fr)", render: (s) => s.title, sort: (s) => s.title },
  { key: "kind", label: "Kind", width: "112px", className: "muted", render: (s) => setKinds[s.kind].label, sort: (s) => setKinds[s.kind].label },
  { key: "direction", label: "Direction", width: "88px", render: (s) => (s.direction === "SERVED" ? requestTexts.served : requestTexts.received), sort: (s) => s.direction },
  { key: "items", label: "Requests", width: "76px", align: "right", render: (s) => s.itemCount, sort: (s) => s.itemCount },
  { key: "served", label: "Served", width: "100px", render: (s) => formatDate(s.servedAt), sort: (s) => s.servedAt },
  { key: "due", label: "Due", width: "100px", render: (s) => formatDate(s.dueAt), sort: (s) => s.dueAt },
  { key: "response", label: "Response", width: "100px", render: (s) => formatDate(s.respondedAt), sort: (s) => s.respondedAt },
  { key: "status", label: "Status", width: "140px", render: (s) => <LabelPill of={setStatuses[s.status]} />, sort: (s) => s.status },
];

type Tab = "all" | "SERVED" | "RECEIVED";

export function RequestsSection({ ctx }: ListViewProps) {
  const sets = useQuery(discoveryQueries.requests(ctx.matterId));
  const operations = useDiscoveryOperations(ctx.matterId);
  const [tab, setTab] = useState<Tab>("all");
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const [sheet, setSheet] = useState<null | { set: RequestSet | null }>(null);
  const canEdit = allowed(ctx, "composer.edit");

  const rows = useMemo(() => sets.data?.items ?? [], [sets.data]);
  // a set that leaves the list (an added one undone) leaves the selection too
  useSelectionKeptToRows(sets.data?.items, setSelection);
  const shown = useMemo(
    () =>
      rows.filter(
        (s) => (tab === "all" || s.direction === tab) && matchesFilter(filter, s.title, s.otherParty, setKinds[s.kind].label, setStatuses[s.status].label),
      ),
    [rows, tab, filter],
  );
  const single = selection.length === 1 ? (rows.find((s) => s.id === selection[0]) ?? null) : null;
  const count = (direction: Tab) => rows.filter((s) => direction === "all" || s.direction === direction).length;

  const menu = (picked: RequestSet[]) => {
    const one = picked.length === 1 ? picked[0]! : null;
    if (!canEdit || !one) return [];
    return [
      ...(one.respondedAt ? [] : [{ label: requestTexts.markAnsweredMenu, onSelect: () => void operations.requests.markAnswered(one) }]),
      { label: requestTexts.editSetMenu, onSelect: () => setSheet({ set: one }) },
    ];
  };

  return (
    <ListFrame
      ctx={ctx}
      title={requestTexts.requests}
      total={sets.data?.total ?? 0}
      extra={
        canEdit && (
          <button type="button" className="btn" onClick={() => setSheet({ set: null })}>
            <Plus className="i" aria-hidden />
            {requestTexts.addSet}
          </button>
        )
      }
      filter={filter}
      onFilter={setFilter}
      totalText={requestTexts.sets(shown.length)}
      selected={selection.length}
      grid={
        <div className="discovery-col">
          <SubTabs
            tabs={[
              { key: "all", label: requestTexts.all, count: count("all") },
              { key: "SERVED", label: requestTexts.servedByUs, count: count("SERVED") },
              { key: "RECEIVED", label: requestTexts.servedOnUs, count: count("RECEIVED") },
            ]}
            active={tab}
            change={(key) => {
              setTab(key as Tab);
              setSelection([]);
            }}
          />
          <DataGrid
            rows={shown}
            getId={(s) => s.id}
            selection={selection}
            onSelection={setSelection}
            columns={columns}
            defaultSort={{ key: "served", dir: "asc" }}
            label={requestTexts.requests}
            minWidth={880}
            loading={sets.isPending}
            empty={filter.trim() ? "No matches" : requestTexts.noRequests}
            {...openers(ctx, "request", (s: RequestSet) => s.id, (s) => s.title)}
            menu={menu}
          />
        </div>
      }
      inspector={single ? <SetInspector ctx={ctx} set={single} canEdit={canEdit} onEdit={() => setSheet({ set: single })} /> : null}
    >
      {sheet && <SetSheet ctx={ctx} set={sheet.set} close={() => setSheet(null)} onSaved={(id) => setSelection([id])} />}
    </ListFrame>
  );
}

function SetInspector({ ctx, set, canEdit, onEdit }: { ctx: ViewContext; set: RequestSet; canEdit: boolean; onEdit: () => void }) {
  const operations = useDiscoveryOperations(ctx.matterId);
  return (
    <Inspector>
      <div className="claims-head-actions">
        <InspectorHead icon={Inbox} title={set.title} sub={directionText(set)} />
        {canEdit && (
          <div className="claims-actions">
            {!set.respondedAt && (
              <button type="button" className="btn secondary" onClick={() => void operations.requests.markAnswered(set)}>
                {requestTexts.markAnswered}
              </button>
            )}
            <button type="button" className="btn secondary" onClick={onEdit}>
              {discoveryTexts.edit}
            </button>
          </div>
        )}
      </div>
      <SetDetails ctx={ctx} set={set} />
    </Inspector>
  );
}
