import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { saveTextFile } from "../../../shell/commands";
import type { ItemViewProps } from "../../../shell/frame/viewContext";
import { Pill, SubTabs } from "../../../shell/kit/bars";
import type { Column } from "../../../shell/kit/DataGrid";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { Inspector } from "../../../shell/kit/inspector";
import { errorText, toast } from "../../../shell/stores/toasts";
import { OpenWindowButton } from "../../claims/pieces/OpenWindowButton";
import { allowed } from "../../claims/pieces/permissions";
import { ItemState } from "../../claims/pieces/states";
import { discoveryQueries } from "../queries";
import { safeFileName } from "../shared";
import type { DisclosureView as Disclosure } from "./adapt";
import { disclosureCsv, insuranceLabels } from "./csv";
import { DisclosureDetails, usdText } from "./DisclosureDetails";

// One disclosure: its people, documents, damages and insurance, and its export.

type Tab = "people" | "documents" | "damages" | "insurance";
type Row = { id: string; cells: string[] };

const tabColumns: Readonly<Record<Tab, readonly [string, string][]>> = {
  people: [["Name", "170px"], ["Role", "200px"], ["Subjects of information", "minmax(200px,1fr)"], ["Contact", "170px"]],
  documents: [["Description", "minmax(200px,1fr)"], ["Category", "160px"], ["Custodian", "120px"], ["Range", "170px"], ["Evidence", "260px"]],
  damages: [["Category", "minmax(160px,1fr)"], ["Amount", "130px"], ["Computation", "280px"], ["Evidence", "140px"]],
  insurance: [["Agreement", "minmax(200px,1fr)"], ["Party", "220px"], ["Status", "120px"]],
};

const rowsOf = (d: Disclosure, tab: Tab): Row[] => {
  switch (tab) {
    case "people":
      return d.peopleList.map((p) => ({ id: p.id, cells: [p.name, p.role, p.subjects, p.contact ?? "—"] }));
    case "documents":
      return d.documentList.map((x) => ({ id: x.id, cells: [x.count === undefined ? x.description : `${x.description} (${x.count})`, x.category, x.custodian ?? "—", x.range ?? "—", x.evidence.join(" ")] }));
    case "damages":
      return d.damages.map((x) => ({ id: x.id, cells: [x.category, usdText(x.amount), x.computation, x.evidence.join(" ")] }));
    case "insurance":
      return d.insuranceList.map((x) => ({ id: x.id, cells: [x.description, x.party, insuranceLabels[x.status]] }));
  }
};

const columnsOf = (tab: Tab): Column<Row>[] =>
  tabColumns[tab].map(([label, width], i) => ({ key: label, label, width, render: (r) => (tab === "insurance" && i === 2 ? <Pill>{r.cells[i]}</Pill> : r.cells[i]), sort: (r) => r.cells[i] ?? null }));

export function DisclosureView({ ctx, id, mode }: ItemViewProps) {
  const query = useQuery(discoveryQueries.disclosure(ctx.matterId, id));
  const d = query.data?.id === id ? query.data : undefined;
  const [tab, setTab] = useState<Tab>("people");
  const [selection, setSelection] = useState<string[]>([]);
  if (!d) return <ItemState error={query.isError ? query.error : undefined} what="disclosure" />;
  const exportFile = async () => {
    try {
      if (await saveTextFile(disclosureCsv(d), `${safeFileName(d.title)}.csv`, "csv")) toast(`Exported ${d.title}`);
    } catch (error) {
      toast(errorText(error, "Couldn’t export the disclosures."), { tone: "error" });
    }
  };
  const counts: Record<Tab, number> = { people: d.peopleList.length, documents: d.documentList.length, damages: d.damages.length, insurance: d.insuranceList.length };
  return (
    <div className="discovery-item">
      <div className="item-head">
        <div className="claims-ph-title">
          <h1>{d.title}</h1>
          <div className="claims-ph-actions">
            {mode !== "compact" && allowed(ctx, "disclosure.export") && (
              <button type="button" className="btn secondary" onClick={() => void exportFile()}>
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
          <DataGrid rows={rowsOf(d, tab)} getId={(r) => r.id} selection={selection} onSelection={setSelection} columns={columnsOf(tab)} label={tab} minWidth={860} empty="None" />
        </div>
        {ctx.inspector && mode !== "compact" && (
          <Inspector>
            <DisclosureDetails disclosure={d} />
          </Inspector>
        )}
      </div>
    </div>
  );
}
