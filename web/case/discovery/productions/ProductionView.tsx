import { useQueries, useQuery } from "@tanstack/react-query";
import { FileText, Package, ShieldAlert } from "lucide-react";
import { useEffect, useState } from "react";
import { batesRange } from "../../../api/bates";
import type { PrivilegeLogEntry, ProductionItem } from "../../../api/production-sets";
import { backendKind } from "../../../shell/backendChoice";
import type { ItemViewProps, ViewContext } from "../../../shell/frame/viewContext";
import { Pill, SubTabs } from "../../../shell/kit/bars";
import type { MenuEntry } from "../../../shell/kit/ContextMenu";
import type { Column } from "../../../shell/kit/DataGrid";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { formatDate, matchesFilter } from "../../../shell/kit/format";
import { Inspector, InspectorHead, InspectorSection, KeyValueList, LinkRow, Prose } from "../../../shell/kit/inspector";
import { copyText } from "../../claims/pieces/copy";
import { OpenWindowButton } from "../../claims/pieces/OpenWindowButton";
import { ItemState } from "../../claims/pieces/states";
import { allowed } from "../../claims/pieces/permissions";
import { discoveryQueries } from "../queries";
import { useDiscoveryOperations } from "../useOperations";
import type { ProductionView as Production } from "./adapt";
import { documentActions } from "./documentActions";
import { LogEntrySheet, WithholdSheet } from "./EditSheets";
import { ProductionDetails } from "./ProductionDetails";
import { AddDocumentsSheet, ProduceSheet, StampSheet } from "./ProductionSheets";
import { itemName, productionTexts as t } from "./texts";
import { logPrivilegeLabels } from "./vocabulary";
import { shownItem } from "../../../shell/frame/shownItem";

// One production: its documents with their Bates ranges, and its privilege log.

type Status = keyof typeof t.status;
const statusOf = (item: ProductionItem, open: boolean): Status => (item.withheld ? "withheld" : open && item.evidenceId ? "inVault" : "produced");
const statusTone: Readonly<Record<Status, "red" | "green" | "slate">> = { withheld: "red", inVault: "green", produced: "slate" };
const statusRank: Readonly<Record<Status, number>> = { withheld: 0, inVault: 1, produced: 2 };

const documentColumns = (open: boolean): readonly Column<ProductionItem>[] => [
  { key: "bates", label: "Bates", width: "210px", className: "mono", render: (i) => (i.batesBegin ? batesRange(i.batesBegin, i.batesEnd) : <span className="muted">{i.code}</span>), sort: (i) => i.batesBegin ?? i.code },
  { key: "description", label: "Description", width: "minmax(200px,1fr)", render: (i) => i.description, sort: (i) => i.description },
  { key: "date", label: "Date", width: "108px", render: (i) => formatDate(i.date), sort: (i) => i.date },
  { key: "custodian", label: "Custodian", width: "110px", render: (i) => i.custodian ?? "—", sort: (i) => i.custodian },
  { key: "type", label: "Type", width: "72px", render: (i) => i.type, sort: (i) => i.type },
  { key: "pages", label: "Pages", width: "64px", align: "right", render: (i) => i.pages ?? "—", sort: (i) => i.pages },
  {
    key: "status",
    label: "Status",
    width: "104px",
    render: (i) => {
      const status = statusOf(i, open);
      return <Pill tone={statusTone[status]}>{t.status[status]}</Pill>;
    },
    sort: (i) => statusRank[statusOf(i, open)],
  },
];

const logColumns: readonly Column<PrivilegeLogEntry>[] = [
  { key: "bates", label: "Bates", width: "112px", className: "mono", render: (e) => e.bates, sort: (e) => e.bates },
  { key: "date", label: "Date", width: "108px", render: (e) => formatDate(e.date || null), sort: (e) => e.date },
  { key: "author", label: "Author", width: "150px", render: (e) => e.author, sort: (e) => e.author },
  { key: "recipients", label: "Recipients", width: "200px", render: (e) => e.recipients },
  { key: "privilege", label: "Privilege", width: "150px", render: (e) => <Pill tone="red">{logPrivilegeLabels[e.privilege]}</Pill>, sort: (e) => e.privilege },
  { key: "description", label: "Description", width: "minmax(200px,1fr)", render: (e) => e.description },
];

export function ProductionView({ ctx, id, mode }: ItemViewProps) {
  const query = useQuery(discoveryQueries.production(ctx.matterId, id));
  const production = shownItem(query, (found) => found.id === id);
  if (!production) return <ItemState error={query.isError ? query.error : undefined} what="production" />;
  return <Loaded ctx={ctx} production={production} mode={mode} />;
}

type Sheet = null | "add" | "stamp" | "produce" | { withhold: ProductionItem } | { log: PrivilegeLogEntry };

function Loaded({ ctx, production, mode }: { ctx: ViewContext; production: Production; mode: ItemViewProps["mode"] }) {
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
  const open = production.direction === "PRODUCED" && production.producedAt === null;
  const full = mode !== "compact";
  const canApprove = full && allowed(ctx, "production.approve");
  const canEdit = full && allowed(ctx, "evidence.edit");
  const canEditLog = canEdit && backendKind() !== "live" && production.direction === "PRODUCED";
  const canExportLog = full && allowed(ctx, "disclosure.export");
  const items = production.items.filter((i) => matchesFilter(filter, i.code, i.batesBegin, i.batesEnd, i.description, i.custodian));
  const log = production.privilegeLog.filter((e) => matchesFilter(filter, e.bates, e.description, e.author));
  const range = production.batesBegin ? `${batesRange(production.batesBegin, production.batesEnd)} · ` : "";
  const { setStatus } = ctx;
  const status = tab === "documents" ? t.documents(items.length) : t.entries(log.length);
  useEffect(() => setStatus(status), [setStatus, status]);

  const actionsOf = (picked: readonly ProductionItem[]) => documentActions(picked, open, canEdit);
  const release = (i: ProductionItem) => void operations.productions.release(production, i);
  const documentMenu = (picked: ProductionItem[]): MenuEntry[] => {
    const can = actionsOf(picked);
    const edits: MenuEntry[] = [
      ...(can.withhold ? [{ label: t.menu.withhold, onSelect: () => setSheet({ withhold: can.withhold! }) }] : []),
      ...(can.release ? [{ label: t.menu.stopWithholding, onSelect: () => release(can.release!) }] : []),
      ...(can.removable.length ? [{ label: t.menu.remove(can.removable.length), onSelect: () => void operations.productions.removeDocuments(production, can.removable) }] : []),
    ];
    const copies: MenuEntry[] = can.ranges.length ? [{ label: t.menu.copyRanges(can.ranges.length), onSelect: () => copyText(can.ranges.join("\n")) }] : [];
    return [...edits, ...(edits.length && copies.length ? (["sep"] as const) : []), ...copies];
  };
  const logMenu = (picked: PrivilegeLogEntry[]): MenuEntry[] => (canEditLog && picked.length === 1 ? [{ label: t.menu.editEntry, onSelect: () => setSheet({ log: picked[0]! }) }] : []);

  const single = selection.length === 1 ? selection[0]! : null;
  const item = tab === "documents" && single ? production.items.find((i) => i.id === single) : undefined;
  const entry = tab === "log" && single ? production.privilegeLog.find((e) => e.id === single) : undefined;
  const itemActions = item ? actionsOf([item]) : null;
  const openEvidence = (evidenceId: string | null, title: string) => evidenceId && ctx.openItem("evidence", evidenceId, title);

  const inspector = item ? (
    <Inspector>
      <InspectorHead icon={FileText} title={item.batesBegin ? batesRange(item.batesBegin, item.batesEnd) : itemName(item)} sub={item.description} />
      {itemActions && (itemActions.withhold || itemActions.release) && (
        <div className="discovery-head-actions">
          <button type="button" className="btn secondary" onClick={() => (itemActions.release ? release(itemActions.release) : setSheet({ withhold: item }))}>
            {itemActions.release ? t.stopWithholding : t.withhold}
          </button>
        </div>
      )}
      <KeyValueList
        rows={[
          ["Date", item.date ? formatDate(item.date) : null],
          ["Custodian", item.custodian],
          ["Type", item.type],
          ["Pages", item.pages === null ? null : String(item.pages)],
          ["Status", t.status[statusOf(item, open)]],
        ]}
      />
      {item.evidenceId && (
        <InspectorSection title="Evidence">
          <LinkRow icon={FileText} label={item.code} detail={item.description} click={() => openEvidence(item.evidenceId, item.batesBegin ?? item.code)} />
        </InspectorSection>
      )}
    </Inspector>
  ) : entry ? (
    <Inspector>
      <InspectorHead icon={ShieldAlert} title={entry.bates} sub={<Pill tone="red">{logPrivilegeLabels[entry.privilege]}</Pill>} />
      {canEditLog && (
        <div className="discovery-head-actions">
          <button type="button" className="btn secondary" onClick={() => setSheet({ log: entry })}>
            {t.edit}
          </button>
        </div>
      )}
      <KeyValueList
        rows={[
          ["Date", entry.date ? formatDate(entry.date) : null],
          ["Author", entry.author || null],
          ["Recipients", entry.recipients || null],
        ]}
      />
      <InspectorSection title={t.description}>
        <Prose>{entry.description}</Prose>
      </InspectorSection>
      {entry.evidenceId && (
        <InspectorSection title="Evidence">
          <LinkRow icon={FileText} label={entry.code} click={() => openEvidence(entry.evidenceId, entry.code)} />
        </InspectorSection>
      )}
    </Inspector>
  ) : (
    <Inspector>
      <InspectorHead icon={Package} title={production.name} sub={batesRange(production.batesBegin, production.batesEnd)} />
      <ProductionDetails ctx={ctx} production={production} />
      {production.notes && (
        <InspectorSection title={t.notes}>
          <Prose>{production.notes}</Prose>
        </InspectorSection>
      )}
    </Inspector>
  );

  return (
    <div className="discovery-item">
      <div className="item-head">
        <div className="claims-ph-title">
          <h1>
            {range}
            {production.name}
          </h1>
          <div className="claims-ph-actions">
            {full && <input className="input discovery-filter" type="search" placeholder="Filter" aria-label="Filter" value={filter} onChange={(e) => setFilter(e.target.value)} />}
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
      <div className="split">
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
              columns={documentColumns(open)}
              defaultSort={{ key: "bates", dir: "asc" }}
              label="Documents"
              minWidth={860}
              empty={filter.trim() ? "No matches" : "No documents"}
              onOpen={(i) => openEvidence(i.evidenceId, i.batesBegin ?? (i.code || i.description))}
              menu={documentMenu}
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
              empty={t.nothingWithheld}
              menu={logMenu}
            />
          )}
        </div>
        {ctx.inspector && full && inspector}
      </div>
      {sheet === "add" && <AddDocumentsSheet matterId={ctx.matterId} production={production} close={() => setSheet(null)} />}
      {sheet === "stamp" && <StampSheet matterId={ctx.matterId} production={production} all={all} close={() => setSheet(null)} />}
      {sheet === "produce" && <ProduceSheet matterId={ctx.matterId} production={production} close={() => setSheet(null)} />}
      {sheet && typeof sheet === "object" && "withhold" in sheet && <WithholdSheet matterId={ctx.matterId} production={production} item={sheet.withhold} close={() => setSheet(null)} />}
      {sheet && typeof sheet === "object" && "log" in sheet && <LogEntrySheet matterId={ctx.matterId} production={production} entry={sheet.log} close={() => setSheet(null)} />}
    </div>
  );
}
