import { FileText } from "lucide-react";
import { useMemo, useState } from "react";
import { DataGrid, type Column } from "../shell/kit/DataGrid";
import { ListToolbar } from "../shell/kit/bars";
import { formatBytes, formatDate, matchesFilter } from "../shell/kit/format";
import { Inspector, EmptyInspector, InspectorHead, InspectorSection, KeyValueList, LinkRow, Prose } from "../shell/kit/inspector";
import { productionStatusLabels } from "../shell/kit/labels";
import { Pill } from "../shell/kit/bars";
import { toast } from "../shell/stores/toasts";
import { galleryRows, type GalleryRow } from "./sampleRows";

const columns: Column<GalleryRow>[] = [
  { key: "code", label: "Code", width: "120px", render: (r) => <span className="mono">{r.code}</span>, sort: (r) => r.code },
  { key: "title", label: "Title", width: "minmax(220px,1fr)", render: (r) => r.title, sort: (r) => r.title },
  { key: "custodian", label: "Custodian", width: "150px", render: (r) => r.custodian ?? "—", sort: (r) => r.custodian },
  { key: "date", label: "Date", width: "120px", render: (r) => formatDate(r.date), sort: (r) => (r.date ? Date.parse(r.date) : null) },
  { key: "size", label: "Size", width: "90px", align: "right", render: (r) => formatBytes(r.bytes), sort: (r) => r.bytes },
  {
    key: "status",
    label: "Status",
    width: "150px",
    render: (r) => <Pill tone={productionStatusLabels[r.status].tone}>{productionStatusLabels[r.status].label}</Pill>,
    sort: (r) => r.status,
  },
];

export function GridDemo({ count, withInspector = true }: { count: number; withInspector?: boolean }) {
  const rows = useMemo(() => galleryRows(count), [count]);
  const [selection, setSelection] = useState<string[]>([]);
  const [filter, setFilter] = useState("");
  const [inspector, setInspector] = useState(withInspector);
  const [opened, setOpened] = useState("");
  const shown = useMemo(() => rows.filter((r) => matchesFilter(filter, r.code, r.title, r.custodian)), [rows, filter]);
  const single = selection.length === 1 ? rows.find((r) => r.id === selection[0]) : undefined;

  return (
    <div className="demo-grid" data-testid="grid-demo">
      <ListToolbar
        title="Evidence"
        count={shown.length}
        filter={filter}
        filterChange={setFilter}
        inspector={inspector}
        inspectorToggle={() => setInspector(!inspector)}
      />
      <div className="split">
        <DataGrid
          rows={shown}
          getId={(r) => r.id}
          selection={selection}
          onSelection={setSelection}
          columns={columns}
          defaultSort={{ key: "code", dir: "asc" }}
          label="Evidence"
          minWidth={760}
          onOpen={(r) => setOpened(`open ${r.code}`)}
          onOpenWindow={(r) => setOpened(`window ${r.code}`)}
          onQuickLook={(r) => setOpened(`quick look ${r.code}`)}
          menu={(picked) => [
            { label: `Mark ${picked.length} as privileged`, onSelect: () => toast(`Marked ${picked.length} privileged`) },
            { label: "Delete", danger: true, onSelect: () => toast("Deleted", { tone: "error" }) },
          ]}
        />
        {inspector &&
          (single ? (
            <Inspector>
              <InspectorHead icon={FileText} title={single.title} sub={single.code} />
              <KeyValueList
                rows={[
                  ["Custodian", single.custodian],
                  ["Date", formatDate(single.date)],
                  ["Size", formatBytes(single.bytes)],
                  ["Status", productionStatusLabels[single.status].label],
                ]}
              />
              <InspectorSection title="Facts" count={2}>
                <LinkRow icon={FileText} label="Castellan accepted the March deliveries without objection" detail="F-12" click={() => toast("Opened F-12")} />
                <LinkRow icon={FileText} label="Batch 22 tested outside the agreed range" detail="F-19" />
              </InspectorSection>
              <InspectorSection title="Notes">
                <Prose>Produced by the client from the accounts-payable share. The March invoice carries a handwritten note.</Prose>
              </InspectorSection>
            </Inspector>
          ) : (
            <EmptyInspector />
          ))}
      </div>
      <div className="demo-note muted">
        <span data-testid="grid-opened">{opened}</span> <span data-testid="grid-selected">{selection.length} selected</span>
      </div>
    </div>
  );
}
