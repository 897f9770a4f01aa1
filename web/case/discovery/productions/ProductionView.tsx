import { useQueries, useQuery } from "@tanstack/react-query";
import { useState } from "react";
import type { ItemViewProps, ViewContext } from "../../../shell/frame/viewContext";
import { Pill, SubTabs } from "../../../shell/kit/bars";
import type { Column } from "../../../shell/kit/DataGrid";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { formatDate, matchesFilter } from "../../../shell/kit/format";
import { privilegeLabels } from "../../../shell/kit/labels";
import { OpenWindowButton } from "../../claims/pieces/OpenWindowButton";
import { ItemState } from "../../claims/pieces/states";
import { allowed } from "../../claims/pieces/permissions";
import { discoveryQueries } from "../queries";
import { useDiscoveryOperations } from "../useOperations";
import { batesRange } from "./bates";
import type { PrivilegeLogEntry, ProductionItem, ProductionSet } from "./model";
import { AddDocumentsSheet, ProduceSheet, StampSheet } from "./ProductionSheets";

// One production: its documents with their Bates ranges, and its privilege log.

const documentColumns: readonly Column<ProductionItem>[] = [
  { key: "bates", label: "Bates", width: "210px", className: "mono", render: (i) => (i.batesBegin ? batesRange(i.batesBegin, i.batesEnd) : <span className="muted">{i.code}</span>), sort: (i) => i.batesBegin ?? i.code },
  { key: "description", label: "Description", width: "minmax(200px,1fr)", render: (i) => i.description, sort: (i) => i.description },
  { key: "date", label: "Date", width: "108px", render: (i) => formatDate(i.date), sort: (i) => i.date },
  { key: "custodian", label: "Custodian", width: "110px", render: (i) => i.custodian ?? "—", sort: (i) => i.custodian },
  { key: "type", label: "Type", width: "72px", render: (i) => i.type, sort: (i) => i.type },
  { key: "pages", label: "Pages", width: "64px", align: "right", render: (i) => i.pages ?? "—", sort: (i) => i.pages },
  { key: "status", label: "Status", width: "104px", render: (i) => (i.withheld ? <Pill tone="red">Withheld</Pill> : <Pill tone="green">Produced</Pill>), sort: (i) => (i.withheld ? 0 : 1) },
];

const privilegeText = (p: PrivilegeLogEntry["privilege"]) => (p === "WORK_PRODUCT" ? privilegeLabels.ATTORNEY_WORK_PRODUCT : privilegeLabels[p]);

const logColumns: readonly Column<PrivilegeLogEntry>[] = [
  { key: "bates", label: "Bates", width: "112px", className: "mono", render: (e) => e.bates, sort: (e) => e.bates },
  { key: "date", label: "Date", width: "108px", render: (e) => formatDate(e.date || null), sort: (e) => e.date },
  { key: "author", label: "Author", width: "150px", render: (e) => e.author, sort: (e) => e.author },
  { key: "recipients", label: "Recipients", width: "200px", render: (e) => e.recipients },
  { key: "privilege", label: "Privilege", width: "150px", render: (e) => <Pill tone="red">{privilegeText(e.privilege)}</Pill>, sort: (e) => e.privilege },
  { key: "description", label: "Description", width: "minmax(200px,1fr)", render: (e) => e.description },
];

export function ProductionView({ ctx, id, mode }: ItemViewProps) {
  const query = useQuery(discoveryQueries.production(ctx.matterId, id));
  const production = query.data?.id === id ? query.data : undefined;
  if (!production) return <ItemState error={query.isError ? query.error : undefined} what="production" />;
  return <Loaded ctx={ctx} production={production} mode={mode} />;
}

type Sheet = null | "add" | "stamp" | "produce";

function Loaded({ ctx, production, mode }: { ctx: ViewContext; production: ProductionSet; mode: ItemViewProps["mode"] }) {
  const operations = useDiscoveryOperations(ctx.matterId);
  const list = useQuery(discoveryQueries.productions(ctx.matterId));
  const all = useQueries({
    queries: (list.data?.items ?? []).map((p) => discoveryQueries.production(ctx.matterId, p.id)),
    combine: (results) => results.flatMap((r) => (r.data ? [r.data] : [])),
  });
  const [tab, setTab] = useState<"documents" | "log">("documents");
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const [sheet, setSheet] = useState<Sheet>(null);
  const open = production.producedAt === null;
  const canApprove = mode !== "compact" && allowed(ctx, "production.approve");
  const canEdit = mode !== "compact" && allowed(ctx, "evidence.edit");
  const canExportLog = mode !== "compact" && allowed(ctx, "disclosure.export");
  const items = production.items.filter((i) => matchesFilter(filter, i.code, i.batesBegin, i.batesEnd, i.description, i.custodian));
  const log = production.privilegeLog.filter((e) => matchesFilter(filter, e.bates, e.description, e.author));
  const range = production.batesBegin ? `${batesRange(production.batesBegin, production.batesEnd)} · ` : "";

  return (
    <div className="discovery-item">
      <div className="item-head">
        <div className="claims-ph-title">
          <h1>
            {range}
            {production.name}
          </h1>
          <div className="claims-ph-actions">
            {mode !== "compact" && <input className="input discovery-filter" type="search" placeholder="Filter" aria-label="Filter" value={filter} onChange={(e) => setFilter(e.target.value)} />}
            {canEdit && open && (
              <button type="button" className="btn secondary" onClick={() => setSheet("add")}>
                Add documents
              </button>
            )}
            {canApprove && open && (
              <>
                <button type="button" className="btn secondary" onClick={() => setSheet("stamp")}>
                  Assign Bates
                </button>
                <button type="button" className="btn secondary" onClick={() => setSheet("produce")}>
                  Mark produced
                </button>
              </>
            )}
            {canExportLog && (
              <button type="button" className="btn secondary" onClick={() => void operations.productions.exportLog(production)}>
                Export log
              </button>
            )}
            {canApprove && !open && (
              <button type="button" className="btn secondary" onClick={() => void operations.productions.exportProduction(production)}>
                Export production
              </button>
            )}
            {mode === "tab" && <OpenWindowButton open={() => ctx.openWindow("production", production.id, production.name)} />}
          </div>
        </div>
      </div>
      <div className="discovery-col">
        <SubTabs
          tabs={[
            { key: "documents", label: "Documents", count: production.items.length },
            { key: "log", label: "Privilege log", count: production.privilegeLog.length },
          ]}
          active={tab}
          change={(key) => {
            setTab(key as "documents" | "log");
            setSelection([]);
          }}
        />
        {tab === "documents" ? (
          <DataGrid
            rows={items}
            getId={(i) => i.id}
            selection={selection}
            onSelection={setSelection}
            columns={documentColumns}
            defaultSort={{ key: "bates", dir: "asc" }}
            label="Documents"
            minWidth={860}
            empty={filter.trim() ? "No matches" : "No documents"}
            onOpen={(i) => i.evidenceId && ctx.openItem("evidence", i.evidenceId, i.batesBegin ?? i.code)}
          />
        ) : (
          <DataGrid
            rows={log}
            getId={(e) => e.id}
            selection={selection}
            onSelection={setSelection}
            columns={logColumns}
            defaultSort={{ key: "bates", dir: "asc" }}
            label="Privilege log"
            minWidth={960}
            empty="Nothing withheld"
          />
        )}
      </div>
      {sheet === "add" && <AddDocumentsSheet matterId={ctx.matterId} production={production} close={() => setSheet(null)} />}
      {sheet === "stamp" && <StampSheet matterId={ctx.matterId} production={production} all={all} close={() => setSheet(null)} />}
      {sheet === "produce" && <ProduceSheet matterId={ctx.matterId} production={production} close={() => setSheet(null)} />}
    </div>
  );
}
