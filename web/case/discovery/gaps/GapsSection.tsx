import { useQuery } from "@tanstack/react-query";
import { Plus } from "lucide-react";
import { useMemo, useState } from "react";
import type { ListViewProps } from "../../../shell/frame/viewContext";
import type { Column } from "../../../shell/kit/DataGrid";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { useSelectionKeptToRows } from "../../../shell/kit/keptSelection";
import { matchesFilter, missing } from "../../../shell/kit/format";
import { copyText } from "../../claims/pieces/copy";
import { ListFrame } from "../../claims/pieces/ListFrame";
import { LabelPill } from "../../claims/pieces/pills";
import { allowed } from "../../claims/pieces/permissions";
import type { GapRow } from "../model";
import { discoveryQueries } from "../queries";
import { numberOfDigits } from "../shared";
import { gapTexts } from "../texts";
import { useDiscoveryOperations } from "../useOperations";
import { gapKindLabels, gapSeverities, gapStatuses } from "../vocabulary";
import { GapInspector } from "./GapInspector";
import { gapMenu } from "./gapMenu";
import { GapSheet, RemoveGapSheet } from "./GapSheet";

// The gaps section: the register of what the case still lacks.

const shortCount = (label: string) => label.split(" ·")[0]!;

const columns: readonly Column<GapRow>[] = [
  { key: "severity", label: "Severity", width: "88px", render: (g) => <LabelPill of={gapSeverities[g.severity]} />, sort: (g) => gapSeverities[g.severity].rank },
  { key: "title", label: "Gap", width: "minmax(220px,1fr)", render: (g) => g.title, sort: (g) => g.title },
  { key: "kind", label: "Kind", width: "160px", className: "muted", render: (g) => gapKindLabels[g.kind], sort: (g) => gapKindLabels[g.kind] },
  {
    key: "count",
    label: "Count",
    width: "84px",
    render: (g) => (g.count ? <span title={g.count.label}>{shortCount(g.count.label)}</span> : missing),
    sort: (g) => g.count?.id ?? null,
  },
  { key: "element", label: "Element", width: "170px", render: (g) => g.element?.label ?? missing, sort: (g) => g.element?.label ?? null },
  { key: "fact", label: "Fact", width: "72px", render: (g) => g.fact?.label ?? missing, sort: (g) => (g.fact ? numberOfDigits(g.fact.label) : null) },
  { key: "status", label: "Status", width: "100px", render: (g) => <LabelPill of={gapStatuses[g.status]} />, sort: (g) => g.status },
];

type Sheet = null | { kind: "add" } | { kind: "edit" | "remove"; gap: GapRow };

export function GapsSection({ ctx }: ListViewProps) {
  const gaps = useQuery(discoveryQueries.gaps(ctx.matterId));
  const operations = useDiscoveryOperations(ctx.matterId);
  // The editor's count options, read ahead so an edited gap's count is chosen when the sheet opens.
  useQuery(discoveryQueries.counts(ctx.matterId));
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const [sheet, setSheet] = useState<Sheet>(null);
  const canEdit = allowed(ctx, "gap.edit");

  const rows = useMemo(() => gaps.data?.items ?? [], [gaps.data]);
  const shown = useMemo(
    () =>
      rows.filter((g) =>
        matchesFilter(filter, g.title, g.description, gapKindLabels[g.kind], g.count?.label, g.element?.label, g.fact?.label, g.person?.label, ...g.evidence),
      ),
    [rows, filter],
  );
  useSelectionKeptToRows(gaps.data?.items, setSelection);
  const total = gaps.data?.total ?? 0;
  const single = selection.length === 1 ? (rows.find((g) => g.id === selection[0]) ?? null) : null;

  const menu = (picked: GapRow[]) =>
    gapMenu(picked, {
      canEdit,
      canAsk: ctx.can("assistant.panel"),
      setStatus: (chosen, status) => void operations.gaps.setStatus(chosen, status),
      edit: (gap) => setSheet({ kind: "edit", gap }),
      remove: (gap) => setSheet({ kind: "remove", gap }),
      ask: (gap) =>
        ctx.askAi(gapTexts.askQuestion(gap.title), {
          label: gap.title,
          ...(gap.fact ? { factId: gap.fact.id } : gap.count ? { countId: gap.count.id } : {}),
        }),
      copy: copyText,
    });

  return (
    <ListFrame
      ctx={ctx}
      title={gapTexts.gaps}
      total={total}
      extra={
        canEdit && (
          <button type="button" className="btn" onClick={() => setSheet({ kind: "add" })}>
            <Plus className="i" aria-hidden />
            {gapTexts.addGap}
          </button>
        )
      }
      filter={filter}
      onFilter={setFilter}
      totalText={gapTexts.total(total)}
      selected={selection.length}
      grid={
        <DataGrid
          rows={shown}
          getId={(g) => g.id}
          selection={selection}
          onSelection={setSelection}
          columns={columns}
          defaultSort={{ key: "severity", dir: "asc" }}
          label={gapTexts.gaps}
          minWidth={860}
          loading={gaps.isPending}
          empty={filter.trim() ? "No matches" : gapTexts.noGaps}
          menu={menu}
        />
      }
      inspector={single ? <GapInspector ctx={ctx} gap={single} canEdit={canEdit} onEdit={() => setSheet({ kind: "edit", gap: single })} /> : null}
    >
      {sheet?.kind === "add" && <GapSheet ctx={ctx} gap={null} close={() => setSheet(null)} onSaved={(id) => setSelection([id])} />}
      {sheet?.kind === "edit" && <GapSheet ctx={ctx} gap={sheet.gap} close={() => setSheet(null)} onSaved={() => undefined} />}
      {sheet?.kind === "remove" && <RemoveGapSheet ctx={ctx} gap={sheet.gap} close={() => setSheet(null)} />}
    </ListFrame>
  );
}
