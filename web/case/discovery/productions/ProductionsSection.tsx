import { useQuery } from "@tanstack/react-query";
import { Package } from "lucide-react";
import { useMemo, useState } from "react";
import { batesRange } from "../../../api/bates";
import type { ListViewProps } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import type { Column } from "../../../shell/kit/DataGrid";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { formatDate, matchesFilter, missing } from "../../../shell/kit/format";
import { Inspector, InspectorHead } from "../../../shell/kit/inspector";
import { useSelectionKeptToRows } from "../../../shell/kit/keptSelection";
import { allowed } from "../../claims/pieces/permissions";
import { ListFrame, openers } from "../../claims/pieces/ListFrame";
import { discoveryQueries } from "../queries";
import type { ProductionRow } from "./adapt";
import { NewProductionSheet } from "./EditSheets";
import { ProductionDetails } from "./ProductionDetails";
import { productionTexts as t } from "./texts";

// The productions section: the sets produced to and received from the other side.

const columns: readonly Column<ProductionRow>[] = [
  { key: "name", label: "Volume", width: "120px", render: (p) => <b title={p.name}>{p.name}</b>, sort: (p) => p.name },
  { key: "producedBy", label: "Produced by", width: "minmax(140px,1fr)", render: (p) => p.producedBy ?? missing, sort: (p) => p.producedBy },
  { key: "direction", label: "Direction", width: "104px", render: (p) => <Pill tone={p.direction === "PRODUCED" ? "brand" : "slate"}>{p.direction === "PRODUCED" ? "Produced" : "Received"}</Pill>, sort: (p) => p.direction },
  { key: "bates", label: "Bates range", width: "210px", className: "mono", render: (p) => batesRange(p.batesBegin, p.batesEnd), sort: (p) => p.batesBegin },
  { key: "date", label: "Date", width: "108px", render: (p) => (p.producedAt ? formatDate(p.producedAt) : <Pill tone="amber">{t.open}</Pill>), sort: (p) => p.producedAt ?? "9999" },
  { key: "documents", label: "Documents", width: "92px", align: "right", render: (p) => p.documents, sort: (p) => p.documents },
  { key: "pages", label: "Pages", width: "72px", align: "right", render: (p) => p.pages, sort: (p) => p.pages },
  { key: "withheld", label: "Withheld", width: "84px", align: "right", render: (p) => (p.withheld ? <Pill tone="red">{p.withheld}</Pill> : "0"), sort: (p) => p.withheld },
];

export function ProductionsSection({ ctx }: ListViewProps) {
  const productions = useQuery(discoveryQueries.productions(ctx.matterId));
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const [creating, setCreating] = useState(false);
  const rows = useMemo(() => (productions.data?.items ?? []).filter((p) => matchesFilter(filter, p.name, p.producedBy, p.batesBegin, p.batesEnd, p.recipient)), [productions.data, filter]);
  // a set deleted (an opened one undone, here or in another window) or filtered out leaves the selection, which the status line counts
  useSelectionKeptToRows(productions.data ? rows : undefined, setSelection);
  const single = selection.length === 1 ? (rows.find((p) => p.id === selection[0]) ?? null) : null;
  return (
    <ListFrame
      ctx={ctx}
      title="Productions"
      total={productions.data?.total ?? 0}
      filter={filter}
      onFilter={setFilter}
      extra={
        allowed(ctx, "evidence.edit") && (
          <button type="button" className="btn secondary" onClick={() => setCreating(true)}>
            {t.newProduction}
          </button>
        )
      }
      totalText={t.productions(rows.length)}
      selected={selection.length}
      grid={
        <DataGrid
          rows={rows}
          getId={(p) => p.id}
          selection={selection}
          onSelection={setSelection}
          columns={columns}
          defaultSort={{ key: "date", dir: "asc" }}
          label="Productions"
          minWidth={900}
          loading={productions.isPending}
          empty={filter.trim() ? "No matches" : "No productions"}
          {...openers(ctx, "production", (p: ProductionRow) => p.id, (p) => p.name)}
        />
      }
      inspector={
        single && (
          <Inspector>
            <InspectorHead icon={Package} title={single.name} sub={batesRange(single.batesBegin, single.batesEnd)} />
            <ProductionDetails ctx={ctx} production={single} />
          </Inspector>
        )
      }
    >
      {creating && <NewProductionSheet matterId={ctx.matterId} close={() => setCreating(false)} opened={(id, name) => ctx.openItem("production", id, name)} />}
    </ListFrame>
  );
}
