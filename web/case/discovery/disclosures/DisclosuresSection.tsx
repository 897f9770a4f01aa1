import { useQueries, useQuery } from "@tanstack/react-query";
import { FileText } from "lucide-react";
import { useMemo, useState, type ReactNode } from "react";
import type { ListViewProps } from "../../../shell/frame/viewContext";
import { Pill, SubTabs } from "../../../shell/kit/bars";
import type { Column } from "../../../shell/kit/DataGrid";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { formatDate, matchesFilter, missing } from "../../../shell/kit/format";
import { Inspector, InspectorHead } from "../../../shell/kit/inspector";
import { ListFrame, openers } from "../../claims/pieces/ListFrame";
import { allowed } from "../../claims/pieces/permissions";
import { discoveryQueries } from "../queries";
import { useDiscoveryOperations } from "../useOperations";
import type { DisclosureView } from "./adapt";
import { DisclosureDetails, disclosureKind, disclosureSub, usdText } from "./DisclosureDetails";
import { documentsOf, peopleOf } from "./entries";
import { DocumentsGrid, PeopleGrid } from "./EntryGrids";
import { DocumentInspector, PersonInspector } from "./EntryInspectors";
import { disclosureTexts as t } from "./texts";
import { useEvidenceIds } from "./useEvidenceIds";

// The disclosures section: the initial disclosures and their supplements,
// served and received, and everyone and everything they disclose.

type Tab = "disclosures" | "people" | "documents";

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
  const operations = useDiscoveryOperations(ctx.matterId);
  const ids = useEvidenceIds(ctx.matterId);
  const [tab, setTab] = useState<Tab>("disclosures");
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const list = useMemo(() => disclosures.data?.items ?? [], [disclosures.data]);
  // the cross lists read every disclosure's detail at once
  const details = useQueries({
    queries: tab === "disclosures" ? [] : list.map((d) => discoveryQueries.disclosure(ctx.matterId, d.id)),
    combine: (results) => results.flatMap((r) => (r.data ? [r.data] : [])),
  });
  const rows = useMemo(() => list.filter((d) => matchesFilter(filter, d.title, d.party, d.rule)), [list, filter]);
  const people = useMemo(() => peopleOf(details).filter((p) => matchesFilter(filter, p.name, p.role, p.subjects, p.contact, p.disclosure.title)), [details, filter]);
  const documents = useMemo(
    () => documentsOf(details).filter((d) => matchesFilter(filter, d.description, d.category, d.custodian, d.range, d.disclosure.title, ...d.evidence)),
    [details, filter],
  );
  // a removed entry leaves the selection: only what the tab still lists counts as selected
  const listed = useMemo(() => new Set<string>(tab === "people" ? people.map((p) => p.key) : tab === "documents" ? documents.map((d) => d.key) : rows.map((d) => d.id)), [tab, people, documents, rows]);
  const selected = selection.filter((id) => listed.has(id));
  const single = selected.length === 1 ? selected[0]! : null;
  const empty = (none: string) => (filter.trim() ? t.noMatches : none);

  const grids: Record<Tab, ReactNode> = {
    disclosures: (
      <DataGrid
        rows={rows}
        getId={(d) => d.id}
        selection={selection}
        onSelection={setSelection}
        columns={columns}
        defaultSort={{ key: "served", dir: "asc" }}
        label={t.disclosures}
        minWidth={860}
        loading={disclosures.isPending}
        empty={empty("No disclosures")}
        {...openers(ctx, "disclosure", (d: DisclosureView) => d.id, (d) => d.title)}
        menu={(picked) => (picked.length === 1 && allowed(ctx, "disclosure.export") ? [{ label: t.exportMenu, onSelect: () => void operations.disclosures.export(picked[0]!) }] : [])}
      />
    ),
    people: <PeopleGrid ctx={ctx} operations={operations.disclosures} rows={people} across selection={selection} onSelection={setSelection} empty={empty(t.none)} editable />,
    documents: <DocumentsGrid ctx={ctx} operations={operations.disclosures} rows={documents} across selection={selection} onSelection={setSelection} empty={empty(t.none)} editable ids={ids} />,
  };

  const inspector = (() => {
    if (!single) return null;
    if (tab === "people") {
      const p = people.find((x) => x.key === single);
      return p ? <PersonInspector ctx={ctx} person={p} /> : null;
    }
    if (tab === "documents") {
      const d = documents.find((x) => x.key === single);
      return d ? <DocumentInspector ctx={ctx} document={d} ids={ids} /> : null;
    }
    const d = rows.find((x) => x.id === single);
    return d ? (
      <Inspector>
        <InspectorHead icon={FileText} title={d.title} sub={disclosureSub(d)} />
        <DisclosureDetails disclosure={d} />
      </Inspector>
    ) : null;
  })();

  const status = tab === "disclosures" ? t.counts.items(rows.length) : tab === "people" ? t.counts.people(people.length) : t.counts.documents(documents.length);
  return (
    <ListFrame
      ctx={ctx}
      title={t.disclosures}
      total={disclosures.data?.total ?? 0}
      filter={filter}
      onFilter={setFilter}
      totalText={status}
      selected={selected.length}
      grid={
        <div className="discovery-col">
          <SubTabs
            tabs={[
              { key: "disclosures", label: t.disclosures, count: disclosures.data?.total },
              { key: "people", label: t.people },
              { key: "documents", label: t.documents },
            ]}
            active={tab}
            change={(key) => {
              setTab(key as Tab);
              setSelection([]);
            }}
          />
          {grids[tab]}
        </div>
      }
      inspector={inspector}
    />
  );
}
