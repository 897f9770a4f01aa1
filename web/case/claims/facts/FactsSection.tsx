import { useQuery } from "@tanstack/react-query";
import { Plus } from "lucide-react";
import { useMemo, useState } from "react";
import type { ListViewProps } from "../../../shell/frame/viewContext";
import { modKey } from "../../../shell/environment";
import type { MenuEntry } from "../../../shell/kit/ContextMenu";
import type { Column } from "../../../shell/kit/DataGrid";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { useSelectionKeptToRows } from "../../../shell/kit/keptSelection";
import { Pill } from "../../../shell/kit/bars";
import { formatDate, matchesFilter, missing } from "../../../shell/kit/format";
import type { FactSummaryView } from "../data/model";
import { claimsQueries } from "../data/reads";
import { factStatusLabels } from "../data/vocabulary";
import { copyText } from "../pieces/copy";
import { CellEvidenceChips } from "../pieces/EvidenceChip";
import { ListFrame, openers } from "../pieces/ListFrame";
import { LabelPill } from "../pieces/pills";
import { allowed } from "../pieces/permissions";
import { claimsTexts, factTexts } from "../texts";
import { askAboutFact } from "./askAboutFact";
import { countNumerals, type FactSheetState } from "./factDisplay";
import { FactInspector } from "./FactInspector";
import { FactSheets } from "./FactSheets";

// The facts section: every fact of the matter with its status, date,
// counts, evidence and witnesses; adding, editing, linking and deleting.

export function FactsSection({ ctx }: ListViewProps) {
  const facts = useQuery(claimsQueries.facts(ctx.matterId));
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const [sheet, setSheet] = useState<FactSheetState>(null);
  const edit = allowed(ctx, "fact.edit");
  const ask = ctx.can("assistant.panel");

  const rows = useMemo(() => facts.data?.items ?? [], [facts.data]);
  const total = facts.data?.total ?? 0;
  const shown = useMemo(
    () =>
      rows.filter((f) =>
        matchesFilter(filter, `fact ${f.number}`, f.statement, factStatusLabels[f.status].label, ...f.evidence.map((e) => e.code), ...f.witnesses.map((w) => w.name)),
      ),
    [rows, filter],
  );

  useSelectionKeptToRows(facts.data?.items, setSelection);

  const columns: Column<FactSummaryView>[] = [
    { key: "number", label: "Fact", width: "56px", className: "mono", render: (f) => f.number, sort: (f) => f.number },
    { key: "statement", label: "Statement", width: "minmax(240px,1fr)", render: (f) => f.statement, sort: (f) => f.statement },
    { key: "date", label: "Date", width: "100px", align: "right", className: "claims-num", render: (f) => (f.occurredAt ? formatDate(f.occurredAt) : missing), sort: (f) => f.occurredAt },
    { key: "status", label: "Status", width: "112px", render: (f) => <LabelPill of={factStatusLabels[f.status]} />, sort: (f) => f.status },
    { key: "counts", label: "Counts", width: "64px", className: "mono", render: (f) => countNumerals(f.counts), sort: (f) => f.counts[0] ?? 0 },
    {
      key: "evidence",
      label: "Evidence",
      width: "176px",
      render: (f) =>
        f.evidence.length === 0 ? (
          <Pill tone="red">{factTexts.none}</Pill>
        ) : (
          <CellEvidenceChips ctx={ctx} evidence={f.evidence} />
        ),
      sort: (f) => f.evidence.length,
    },
    { key: "witnesses", label: "Witnesses", width: "76px", align: "right", render: (f) => (f.witnesses.length > 0 ? f.witnesses.length : missing), sort: (f) => f.witnesses.length },
  ];

  const menu = (picked: FactSummaryView[]): MenuEntry[] => {
    const one = picked.length === 1 ? picked[0]! : null;
    const entries: MenuEntry[] = [];
    if (one && edit) {
      entries.push(
        { label: factTexts.editFact, onSelect: () => setSheet({ kind: "edit", id: one.id }) },
        { label: factTexts.linkEvidence, onSelect: () => setSheet({ kind: "evidence", id: one.id }) },
        { label: factTexts.linkWitness, onSelect: () => setSheet({ kind: "witness", id: one.id }) },
      );
    }
    if (one && ask) entries.push({ label: claimsTexts.askAiAbout, shortcut: `${modKey}J`, onSelect: () => askAboutFact(ctx, one) });
    if (one && edit) entries.push("sep", { label: factTexts.deleteFact, danger: true, onSelect: () => setSheet({ kind: "delete", id: one.id }) });
    if (entries.length > 0) entries.push("sep");
    entries.push({ label: factTexts.copyFacts(picked.length), onSelect: () => copyText(picked.map((f) => `Fact ${f.number}: ${f.statement}`).join("\n")) });
    return entries;
  };

  const single = selection.length === 1 ? selection[0]! : null;

  return (
    <ListFrame
      ctx={ctx}
      title={factTexts.facts}
      total={total}
      extra={
        edit && (
          <button type="button" className="btn" onClick={() => setSheet({ kind: "add" })}>
            <Plus className="i" aria-hidden />
            {factTexts.addFact}
          </button>
        )
      }
      filter={filter}
      onFilter={setFilter}
      totalText={factTexts.total(total)}
      selected={selection.length}
      grid={
        <DataGrid
          rows={shown}
          getId={(f) => f.id}
          selection={selection}
          onSelection={setSelection}
          columns={columns}
          defaultSort={{ key: "number", dir: "asc" }}
          label={factTexts.facts}
          minWidth={860}
          loading={facts.isPending}
          empty={filter.trim() ? claimsTexts.noMatches : factTexts.noFacts}
          {...openers(ctx, "fact", (f: FactSummaryView) => f.id, (f) => factTexts.fact(f.number))}
          menu={menu}
        />
      }
      inspector={single ? <FactInspector ctx={ctx} id={single} openSheet={setSheet} /> : null}
    >
      <FactSheets ctx={ctx} sheet={sheet} onClose={() => setSheet(null)} onCreated={(id) => setSelection([id])} onDeleted={() => setSelection([])} />
    </ListFrame>
  );
}
