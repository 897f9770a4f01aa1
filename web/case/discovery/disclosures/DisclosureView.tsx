import { useQuery } from "@tanstack/react-query";
import { FileText } from "lucide-react";
import { useEffect, useState } from "react";
import type { ItemViewProps, ViewContext } from "../../../shell/frame/viewContext";
import { Pill, SubTabs } from "../../../shell/kit/bars";
import type { Column } from "../../../shell/kit/DataGrid";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { Inspector, InspectorHead } from "../../../shell/kit/inspector";
import { OpenWindowButton } from "../../claims/pieces/OpenWindowButton";
import { allowed } from "../../claims/pieces/permissions";
import { ItemState } from "../../claims/pieces/states";
import { discoveryQueries } from "../queries";
import { useDiscoveryOperations } from "../useOperations";
import type { DisclosureView as Disclosure } from "./adapt";
import { insuranceLabels } from "./csv";
import { DisclosureDetails, disclosureSub, usdText } from "./DisclosureDetails";
import { documentsOf, peopleOf } from "./entries";
import { DocumentsGrid, PeopleGrid } from "./EntryGrids";
import { canAddEntry } from "./entryMenu";
import { AddDocumentSheet, AddPersonSheet } from "./EntrySheets";
import { disclosureTexts as t } from "./texts";
import { useEvidenceIds } from "./useEvidenceIds";
import { shownItem } from "../../../shell/frame/shownItem";

// One disclosure: its people, documents, damages and insurance, and its export.

type Tab = "people" | "documents" | "damages" | "insurance";
type Damage = Disclosure["damages"][number];
type Insurance = Disclosure["insuranceList"][number];

const damageColumns: readonly Column<Damage>[] = [
  { key: "category", label: "Category", width: "minmax(160px,1fr)", render: (x) => x.category, sort: (x) => x.category },
  { key: "amount", label: "Amount", width: "130px", align: "right", render: (x) => usdText(x.amount), sort: (x) => x.amount },
  { key: "computation", label: "Computation", width: "280px", render: (x) => x.computation },
  { key: "evidence", label: "Evidence", width: "140px", className: "mono", render: (x) => x.evidence.join(" ") },
];

const insuranceTone = { LOCATED: "green", NONE: "slate", NOT_LOCATED: "amber", ATTORNEY_REVIEWING: "violet" } as const;
const insuranceColumns: readonly Column<Insurance>[] = [
  { key: "description", label: "Agreement", width: "minmax(200px,1fr)", render: (x) => x.description, sort: (x) => x.description },
  { key: "party", label: "Party", width: "220px", render: (x) => x.party, sort: (x) => x.party },
  { key: "status", label: "Status", width: "120px", render: (x) => <Pill tone={insuranceTone[x.status]}>{insuranceLabels[x.status]}</Pill>, sort: (x) => insuranceLabels[x.status] },
];

export function DisclosureView({ ctx, id, mode }: ItemViewProps) {
  const query = useQuery(discoveryQueries.disclosure(ctx.matterId, id));
  const d = shownItem(query, (found) => found.id === id);
  if (!d) return <ItemState error={query.isError ? query.error : undefined} what="disclosure" />;
  return <Loaded ctx={ctx} disclosure={d} mode={mode} />;
}

function Loaded({ ctx, disclosure: d, mode }: { ctx: ViewContext; disclosure: Disclosure; mode: ItemViewProps["mode"] }) {
  const operations = useDiscoveryOperations(ctx.matterId);
  const ids = useEvidenceIds(ctx.matterId);
  const [tab, setTab] = useState<Tab>("people");
  const [selection, setSelection] = useState<string[]>([]);
  const [adding, setAdding] = useState(false);
  const full = mode !== "compact";
  const people = peopleOf([d]);
  const documents = documentsOf([d]);
  const counts: Record<Tab, number> = { people: d.peopleList.length, documents: d.documentList.length, damages: d.damages.length, insurance: d.insuranceList.length };
  const { setStatus } = ctx;
  const status = tab === "people" ? t.counts.people(counts.people) : tab === "documents" ? t.counts.documents(counts.documents) : t.counts.items(counts[tab]);
  useEffect(() => setStatus(status), [setStatus, status]);

  const addable = full && (tab === "people" || tab === "documents") && canAddEntry(ctx, tab, d);

  const grid = {
    people: <PeopleGrid ctx={ctx} operations={operations.disclosures} rows={people} across={false} selection={selection} onSelection={setSelection} empty={t.none} editable={full} />,
    documents: <DocumentsGrid ctx={ctx} operations={operations.disclosures} rows={documents} across={false} selection={selection} onSelection={setSelection} empty={t.none} editable={full} ids={ids} />,
    damages: <DataGrid rows={d.damages} getId={(x) => x.id} selection={selection} onSelection={setSelection} columns={damageColumns} label="Damages" minWidth={860} empty={t.none} />,
    insurance: <DataGrid rows={d.insuranceList} getId={(x) => x.id} selection={selection} onSelection={setSelection} columns={insuranceColumns} label="Insurance" minWidth={860} empty={t.none} />,
  }[tab];

  return (
    <div className="discovery-item">
      <div className="item-head">
        <div className="claims-ph-title">
          <h1>{d.title}</h1>
          <div className="claims-ph-actions">
            {addable && (
              <button type="button" className="btn secondary" onClick={() => setAdding(true)}>
                {tab === "people" ? t.addPerson : t.addDocument}
              </button>
            )}
            {full && allowed(ctx, "disclosure.export") && (
              <button type="button" className="btn secondary" onClick={() => void operations.disclosures.export(d)}>
                Export
              </button>
            )}
            {mode === "tab" && <OpenWindowButton open={() => ctx.openWindow("disclosure", d.id, d.title)} />}
          </div>
        </div>
      </div>
      <div className="split">
        <div className="discovery-col">
          <SubTabs
            tabs={(["people", "documents", "damages", "insurance"] as const).map((key) => ({ key, label: key.charAt(0).toUpperCase() + key.slice(1), count: counts[key] }))}
            active={tab}
            change={(key) => {
              setTab(key as Tab);
              setSelection([]);
            }}
          />
          {grid}
        </div>
        {ctx.inspector && full && (
          <Inspector>
            <InspectorHead icon={FileText} title={d.title} sub={disclosureSub(d)} />
            <DisclosureDetails disclosure={d} />
          </Inspector>
        )}
      </div>
      {adding && tab === "people" && <AddPersonSheet matterId={ctx.matterId} disclosure={d} close={() => setAdding(false)} />}
      {adding && tab === "documents" && <AddDocumentSheet matterId={ctx.matterId} disclosure={d} close={() => setAdding(false)} />}
    </div>
  );
}
