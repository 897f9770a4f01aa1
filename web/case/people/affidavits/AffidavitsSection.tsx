import { useQuery } from "@tanstack/react-query";
import { useMemo, useState } from "react";
import type { Affidavit } from "../../../api/people";
import type { ListViewProps } from "../../../shell/frame/viewContext";
import type { MenuEntry } from "../../../shell/kit/ContextMenu";
import { DataGrid, type Column } from "../../../shell/kit/DataGrid";
import { useSelectionKeptToRows } from "../../../shell/kit/keptSelection";
import { formatDate, matchesFilter, missing } from "../../../shell/kit/format";
import { ListFrame, openers } from "../../claims/pieces/ListFrame";
import { LabelPill } from "../../claims/pieces/pills";
import { useAffidavitActions } from "../data/hooks";
import { affidavitStatusLabels } from "../data/vocabulary";
import { affidavitQueries } from "../queries";
import { affidavitTexts, commonTexts } from "../texts";
import { AffidavitInspector } from "./AffidavitInspector";
import { ReviewSheets, type ReviewSheetState } from "./ReviewSheets";
import { reviewChoices } from "./review";

// The witnesses' written statements and their review by an attorney.

// One list for every render: the grid sorts its rows again only when they or these change.
const columns: readonly Column<Affidavit>[] = [
  { key: "title", label: "Statement", width: "minmax(240px,1fr)", render: (a) => a.title, sort: (a) => a.title },
  { key: "witness", label: "Witness", width: "130px", render: (a) => a.witnessName, sort: (a) => a.witnessName },
  { key: "status", label: "Status", width: "186px", render: (a) => <LabelPill of={affidavitStatusLabels[a.status]} />, sort: (a) => a.status },
  { key: "submitted", label: "Submitted", width: "120px", render: (a) => (a.submittedAt ? formatDate(a.submittedAt) : missing), sort: (a) => a.submittedAt },
  { key: "words", label: "Words", width: "60px", align: "right", render: (a) => a.words, sort: (a) => a.words },
  { key: "reviewed", label: "Reviewed by", width: "124px", render: (a) => a.reviewedBy ?? missing, sort: (a) => a.reviewedBy },
];

export function AffidavitsSection({ ctx }: ListViewProps) {
  const list = useQuery(affidavitQueries.list(ctx.matterId));
  const actions = useAffidavitActions(ctx.matterId);
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const [sheet, setSheet] = useState<ReviewSheetState>(null);

  const rows = useMemo(() => list.data?.items ?? [], [list.data]);
  const total = list.data?.total ?? 0;
  const shown = useMemo(() => rows.filter((a) => matchesFilter(filter, a.title, a.witnessName, affidavitStatusLabels[a.status].label)), [rows, filter]);

  useSelectionKeptToRows(list.data?.items, setSelection);

  const menu = (picked: Affidavit[]): MenuEntry[] => {
    const one = picked.length === 1 ? picked[0]! : null;
    if (!one) return [];
    const can = reviewChoices(one.status, ctx);
    const entries: MenuEntry[] = [];
    if (can.start) entries.push({ label: affidavitTexts.startReview, onSelect: () => void actions.review(one, "REVIEWING", null) });
    if (can.return) entries.push({ label: affidavitTexts.returnMenu, onSelect: () => setSheet({ kind: "return", id: one.id }) });
    if (can.accept) entries.push({ label: affidavitTexts.acceptMenu, onSelect: () => setSheet({ kind: "accept", id: one.id }) });
    const witnessId = one.witnessId;
    if (witnessId) {
      if (entries.length > 0) entries.push("sep");
      entries.push({ label: affidavitTexts.openWitness, onSelect: () => ctx.openItem("witness", witnessId, one.witnessName) });
    }
    return entries;
  };

  const single = selection.length === 1 ? selection[0]! : null;

  return (
    <ListFrame
      ctx={ctx}
      title={affidavitTexts.affidavits}
      total={total}
      filter={filter}
      onFilter={setFilter}
      totalText={affidavitTexts.total(total)}
      selected={selection.length}
      grid={
        <DataGrid
          rows={shown}
          getId={(a) => a.id}
          selection={selection}
          onSelection={setSelection}
          columns={columns}
          defaultSort={{ key: "title", dir: "asc" }}
          label={affidavitTexts.affidavits}
          minWidth={740}
          loading={list.isPending}
          empty={filter.trim() ? commonTexts.noMatches : affidavitTexts.noStatements}
          {...openers(ctx, "affidavit", (a: Affidavit) => a.id, (a) => a.title)}
          menu={menu}
        />
      }
      inspector={single ? <AffidavitInspector ctx={ctx} id={single} openSheet={setSheet} /> : null}
    >
      <ReviewSheets ctx={ctx} sheet={sheet} onClose={() => setSheet(null)} />
    </ListFrame>
  );
}
