import { useQuery } from "@tanstack/react-query";
import { Plus } from "lucide-react";
import { useMemo, useState } from "react";
import type { ListViewProps } from "../../../shell/frame/viewContext";
import type { MenuEntry } from "../../../shell/kit/ContextMenu";
import type { Column } from "../../../shell/kit/DataGrid";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { useSelectionKeptToRows } from "../../../shell/kit/keptSelection";
import { formatDate, matchesFilter, missing } from "../../../shell/kit/format";
import { useReopenActions } from "../data/actions";
import type { IssueView } from "../data/model";
import { claimsQueries } from "../data/reads";
import { issueKindLabels, severityLabels, severityRank, workStatusLabels } from "../data/vocabulary";
import { copyText } from "../pieces/copy";
import { ListFrame, openers } from "../pieces/ListFrame";
import { LabelPill } from "../pieces/pills";
import { allowed } from "../pieces/permissions";
import { claimsTexts, issueTexts } from "../texts";
import { AddIssueSheet } from "./AddIssueSheet";
import { IssueInspector } from "./IssueInspector";
import { isOpenIssue, issueTabTitle, issueWindowTitle } from "./issueDisplay";
import { ResolveIssuesSheet } from "./ResolveIssuesSheet";

// The issues section: points that need a lawyer's attention, raised by
// people or by AI agents, resolved or closed here.

const columns: readonly Column<IssueView>[] = [
  { key: "code", label: "Issue", width: "76px", className: "mono", render: (i) => i.code || missing, sort: (i) => i.code },
  { key: "severity", label: "Severity", width: "84px", render: (i) => <LabelPill of={severityLabels[i.severity]} />, sort: (i) => severityRank(i.severity) },
  { key: "title", label: "Title", width: "minmax(240px,1fr)", render: (i) => i.title, sort: (i) => i.title },
  { key: "kind", label: "Kind", width: "120px", className: "muted", render: (i) => issueKindLabels[i.kind], sort: (i) => issueKindLabels[i.kind] },
  { key: "entity", label: "Concerning", width: "140px", render: (i) => i.entityLabel ?? missing, sort: (i) => i.entityLabel },
  { key: "raised", label: "Raised", width: "108px", align: "right", className: "claims-num", render: (i) => formatDate(i.createdAt), sort: (i) => i.createdAt },
  { key: "status", label: "Status", width: "100px", render: (i) => <LabelPill of={workStatusLabels[i.status]} />, sort: (i) => i.status },
];

/** The issues menu: resolve the open ones, reopen the others, copy all. */
export function issueMenu(picked: readonly IssueView[], canResolve: boolean, resolve: (issues: IssueView[]) => void, reopen: (issues: IssueView[]) => void): MenuEntry[] {
  const entries: MenuEntry[] = [];
  if (canResolve) {
    const open = picked.filter(isOpenIssue);
    const closed = picked.filter((i) => !isOpenIssue(i));
    if (open.length > 0) entries.push({ label: open.length === 1 ? "Resolve…" : `Resolve ${open.length}…`, onSelect: () => resolve(open) });
    if (closed.length > 0) entries.push({ label: closed.length === 1 ? "Reopen" : `Reopen ${closed.length}`, onSelect: () => reopen(closed) });
    entries.push("sep");
  }
  entries.push({
    label: picked.length === 1 ? "Copy Issue" : `Copy ${picked.length} Issues`,
    onSelect: () => copyText(picked.map(issueWindowTitle).join("\n")),
  });
  return entries;
}

export function IssuesSection({ ctx }: ListViewProps) {
  const issues = useQuery(claimsQueries.issues(ctx.matterId));
  const reopening = useReopenActions(ctx.matterId);
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const [adding, setAdding] = useState(false);
  const [resolving, setResolving] = useState<IssueView[] | null>(null);
  const canRaise = allowed(ctx, "gap.edit");
  const canResolve = allowed(ctx, "flag.resolve");

  const rows = useMemo(() => issues.data?.items ?? [], [issues.data]);
  const total = issues.data?.total ?? 0;
  const shown = useMemo(
    () =>
      rows.filter((i) =>
        matchesFilter(filter, i.code, i.title, issueKindLabels[i.kind], i.entityLabel, severityLabels[i.severity].label, workStatusLabels[i.status].label, i.raisedBy),
      ),
    [rows, filter],
  );

  // an issue raised and then undone is gone from the list: so is it from the selection and the inspector
  useSelectionKeptToRows(issues.data?.items, setSelection);

  const reopen = (picked: IssueView[]) => void reopening.reopenIssues(picked);
  const single = selection.length === 1 ? selection[0]! : null;

  return (
    <ListFrame
      ctx={ctx}
      title={issueTexts.issues}
      total={total}
      extra={
        canRaise && (
          <button type="button" className="btn" onClick={() => setAdding(true)}>
            <Plus className="i" aria-hidden />
            {issueTexts.addIssue}
          </button>
        )
      }
      filter={filter}
      onFilter={setFilter}
      totalText={issueTexts.total(total)}
      selected={selection.length}
      grid={
        <DataGrid
          rows={shown}
          getId={(i) => i.id}
          selection={selection}
          onSelection={setSelection}
          columns={columns}
          defaultSort={{ key: "severity", dir: "asc" }}
          label={issueTexts.issues}
          minWidth={860}
          loading={issues.isPending}
          empty={filter.trim() ? claimsTexts.noMatches : issueTexts.noIssues}
          {...openers(ctx, "issue", (i: IssueView) => i.id, issueTabTitle, issueWindowTitle)}
          menu={(picked) => issueMenu(picked, canResolve, setResolving, reopen)}
        />
      }
      inspector={single ? <IssueInspector ctx={ctx} id={single} onResolve={(i) => setResolving([i])} /> : null}
    >
      {adding && <AddIssueSheet matterId={ctx.matterId} close={() => setAdding(false)} onCreated={(id) => setSelection([id])} />}
      {resolving && <ResolveIssuesSheet matterId={ctx.matterId} issues={resolving} close={() => setResolving(null)} />}
    </ListFrame>
  );
}
