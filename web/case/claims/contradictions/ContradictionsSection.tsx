import { useQuery } from "@tanstack/react-query";
import { useMemo, useState } from "react";
import type { ContradictionStatus } from "../../../api/enums";
import type { ListViewProps } from "../../../shell/frame/viewContext";
import type { MenuEntry } from "../../../shell/kit/ContextMenu";
import type { Column } from "../../../shell/kit/DataGrid";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { matchesFilter } from "../../../shell/kit/format";
import { useReopenActions } from "../data/actions";
import type { ContradictionView } from "../data/model";
import { claimsQueries } from "../data/reads";
import { contradictionStatusLabels, severityLabels, severityRank } from "../data/vocabulary";
import { copyText } from "../pieces/copy";
import { ListFrame, openers } from "../pieces/ListFrame";
import { LabelPill } from "../pieces/pills";
import { allowed } from "../pieces/permissions";
import { claimsTexts, contradictionTexts } from "../texts";
import { ContradictionInspector } from "./ContradictionInspector";
import { contradictionWindowTitle, copyStatements, peopleNames } from "./contradictionDisplay";
import { DecideLoader } from "./DecideSheet";

// The contradictions section: pairs of statements in the record that
// conflict, for counsel to decide.

const columns: readonly Column<ContradictionView>[] = [
  { key: "code", label: "Code", width: "64px", className: "mono", render: (c) => c.code, sort: (c) => c.code },
  { key: "a", label: "Statement A", width: "minmax(180px,1fr)", render: (c) => c.statementA },
  { key: "b", label: "Statement B", width: "minmax(180px,1fr)", render: (c) => c.statementB },
  { key: "people", label: "People", width: "150px", className: "muted", render: peopleNames, sort: (c) => c.people[0]?.name ?? null },
  { key: "severity", label: "Severity", width: "84px", render: (c) => <LabelPill of={severityLabels[c.severity]} />, sort: (c) => severityRank(c.severity) },
  { key: "status", label: "Status", width: "100px", render: (c) => <LabelPill of={contradictionStatusLabels[c.status]} />, sort: (c) => c.status },
];

const decisions: readonly { label: string; status: ContradictionStatus }[] = [
  { label: "Mark Explained…", status: "EXPLAINED" },
  { label: "Mark Confirmed…", status: "CONFIRMED" },
  { label: "Dismiss…", status: "DISMISSED" },
];

export function contradictionMenu(
  picked: readonly ContradictionView[],
  canDecide: boolean,
  decide: (c: ContradictionView, status: ContradictionStatus) => void,
  reopen: (c: ContradictionView) => void,
): MenuEntry[] {
  const one = picked.length === 1 ? picked[0]! : null;
  const entries: MenuEntry[] = [];
  if (canDecide && one) {
    for (const d of decisions) entries.push({ label: d.label, disabled: one.status === d.status, onSelect: () => decide(one, d.status) });
    if (one.status !== "OPEN") entries.push({ label: contradictionTexts.reopen, onSelect: () => reopen(one) });
    entries.push("sep");
  }
  entries.push({ label: "Copy Statements", onSelect: () => copyText(copyStatements(picked)) });
  return entries;
}

export function ContradictionsSection({ ctx }: ListViewProps) {
  const list = useQuery(claimsQueries.contradictions(ctx.matterId));
  const reopening = useReopenActions(ctx.matterId);
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const [deciding, setDeciding] = useState<{ id: string; initial: ContradictionStatus | null } | null>(null);
  const canDecide = allowed(ctx, "flag.resolve");

  const rows = useMemo(() => list.data?.items ?? [], [list.data]);
  const total = list.data?.total ?? 0;
  const shown = useMemo(
    () => rows.filter((c) => matchesFilter(filter, c.code, c.statementA, c.statementB, contradictionStatusLabels[c.status].label, ...c.people.map((p) => p.name))),
    [rows, filter],
  );

  const single = selection.length === 1 ? selection[0]! : null;

  return (
    <ListFrame
      ctx={ctx}
      title={contradictionTexts.contradictions}
      total={total}
      filter={filter}
      onFilter={setFilter}
      totalText={contradictionTexts.total(total)}
      selected={selection.length}
      grid={
        <DataGrid
          rows={shown}
          getId={(c) => c.id}
          selection={selection}
          onSelection={setSelection}
          columns={columns}
          defaultSort={{ key: "code", dir: "asc" }}
          label={contradictionTexts.contradictions}
          minWidth={860}
          loading={list.isPending}
          empty={filter.trim() ? claimsTexts.noMatches : contradictionTexts.noneRecorded}
          {...openers(ctx, "contradiction", (c: ContradictionView) => c.id, (c) => c.code, contradictionWindowTitle)}
          menu={(picked) => contradictionMenu(picked, canDecide, (c, status) => setDeciding({ id: c.id, initial: status }), (c) => void reopening.reopenContradiction(c))}
        />
      }
      inspector={single ? <ContradictionInspector ctx={ctx} id={single} onDecide={(c) => setDeciding({ id: c.id, initial: null })} /> : null}
    >
      {deciding && <DecideLoader matterId={ctx.matterId} id={deciding.id} initial={deciding.initial} close={() => setDeciding(null)} />}
    </ListFrame>
  );
}
