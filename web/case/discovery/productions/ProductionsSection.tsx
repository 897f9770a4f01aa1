import { useQuery } from "@tanstack/react-query";
import { Package } from "lucide-react";
import { useMemo, useState } from "react";
import type { ListViewProps } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import type { Column } from "../../../shell/kit/DataGrid";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { formatDate, matchesFilter } from "../../../shell/kit/format";
import { Inspector, InspectorHead, KeyValueList } from "../../../shell/kit/inspector";
import { ListFrame, openers } from "../../claims/pieces/ListFrame";
import { discoveryQueries } from "../queries";
import type { ProductionRow } from "./adapt";
import { batesRange } from "./bates";

// The productions section: the sets produced to and received from the other side.

const columns: readonly Column<ProductionRow>[] = [
  { key: "name", label: "Volume", width: "minmax(180px,1fr)", render: (p) => <b>{p.name}</b>, sort: (p) => p.name },
  { key: "direction", label: "Direction", width: "104px", render: (p) => <Pill tone={p.direction === "PRODUCED" ? "brand" : "slate"}>{p.direction === "PRODUCED" ? "Produced" : "Received"}</Pill>, sort: (p) => p.direction },
  { key: "bates", label: "Bates range", width: "210px", className: "mono", render: (p) => batesRange(p.batesBegin, p.batesEnd), sort: (p) => p.batesBegin },
  { key: "date", label: "Date", width: "108px", render: (p) => (p.producedAt ? formatDate(p.producedAt) : <Pill tone="amber">Open</Pill>), sort: (p) => p.producedAt ?? "9999" },
  { key: "documents", label: "Documents", width: "92px", align: "right", render: (p) => p.documents, sort: (p) => p.documents },
  { key: "pages", label: "Pages", width: "72px", align: "right", render: (p) => p.pages, sort: (p) => p.pages },
  { key: "withheld", label: "Withheld", width: "84px", align: "right", render: (p) => (p.withheld ? <Pill tone="red">{p.withheld}</Pill> : "0"), sort: (p) => p.withheld },
];

export function ProductionsSection({ ctx }: ListViewProps) {
  const productions = useQuery(discoveryQueries.productions(ctx.matterId));
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const rows = useMemo(() => (productions.data?.items ?? []).filter((p) => matchesFilter(filter, p.name, p.batesBegin, p.batesEnd, p.recipient)), [productions.data, filter]);
  const single = selection.length === 1 ? (rows.find((p) => p.id === selection[0]) ?? null) : null;
  return (
    <ListFrame
      ctx={ctx}
      title="Productions"
      total={productions.data?.total ?? 0}
      filter={filter}
      onFilter={setFilter}
      totalText={`${rows.length} productions`}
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
            <KeyValueList
              rows={[
                ["To", single.recipient],
                ["Produced", single.producedAt ? formatDate(single.producedAt) : "Open"],
                ["Documents", String(single.documents)],
                ["Pages", String(single.pages)],
                ["Withheld", `${single.withheld} on privilege log`],
              ]}
            />
          </Inspector>
        )
      }
    />
  );
}
