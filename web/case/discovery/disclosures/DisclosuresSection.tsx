import { useQuery } from "@tanstack/react-query";
import { FileText } from "lucide-react";
import { useMemo, useState } from "react";
import type { ListViewProps } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import type { Column } from "../../../shell/kit/DataGrid";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { formatDate, matchesFilter, missing } from "../../../shell/kit/format";
import { Inspector, InspectorHead } from "../../../shell/kit/inspector";
import { ListFrame, openers } from "../../claims/pieces/ListFrame";
import { discoveryQueries } from "../queries";
import type { DisclosureView } from "./adapt";
import { DisclosureDetails, disclosureKind, usdText } from "./DisclosureDetails";

// The disclosures section: the initial disclosures and their supplements, served and received.

const columns: readonly Column<DisclosureView>[] = [
  { key: "title", label: "Disclosures", width: "minmax(220px,1fr)", render: (d) => d.title, sort: (d) => d.title },
  { key: "party", label: "Party", width: "190px", render: (d) => d.party ?? missing, sort: (d) => d.party },
  { key: "served", label: "Served", width: "108px", render: (d) => formatDate(d.servedAt), sort: (d) => d.servedAt ?? "9999" },
  { key: "people", label: "People", width: "72px", align: "right", render: (d) => d.people, sort: (d) => d.people },
  { key: "documents", label: "Documents", width: "92px", align: "right", render: (d) => d.documents, sort: (d) => d.documents },
  { key: "damages", label: "Damages", width: "128px", align: "right", render: (d) => usdText(d.damagesTotal), sort: (d) => d.damagesTotal },
  { key: "kind", label: "Kind", width: "110px", render: (d) => <Pill tone={d.draft ? "amber" : "slate"}>{disclosureKind(d)}</Pill>, sort: (d) => disclosureKind(d) },
];

export function DisclosuresSection({ ctx }: ListViewProps) {
  const disclosures = useQuery(discoveryQueries.disclosures(ctx.matterId));
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const rows = useMemo(() => (disclosures.data?.items ?? []).filter((d) => matchesFilter(filter, d.title, d.party, d.rule)), [disclosures.data, filter]);
  const single = selection.length === 1 ? (rows.find((d) => d.id === selection[0]) ?? null) : null;
  return (
    <ListFrame
      ctx={ctx}
      title="Disclosures"
      total={disclosures.data?.total ?? 0}
      filter={filter}
      onFilter={setFilter}
      totalText={`${rows.length} items`}
      selected={selection.length}
      grid={
        <DataGrid
          rows={rows}
          getId={(d) => d.id}
          selection={selection}
          onSelection={setSelection}
          columns={columns}
          defaultSort={{ key: "served", dir: "asc" }}
          label="Disclosures"
          minWidth={860}
          loading={disclosures.isPending}
          empty={filter.trim() ? "No matches" : "No disclosures"}
          {...openers(ctx, "disclosure", (d: DisclosureView) => d.id, (d) => d.title)}
        />
      }
      inspector={
        single && (
          <Inspector>
            <InspectorHead icon={FileText} title={single.title} sub={`${single.rule} · ${single.draft ? "Draft" : single.direction === "SERVED" ? "Served by us" : "Served on us"}`} />
            <DisclosureDetails disclosure={single} />
          </Inspector>
        )
      }
    />
  );
}
