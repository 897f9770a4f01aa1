import { useQuery } from "@tanstack/react-query";
import { BookOpenText, Upload } from "lucide-react";
import { useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { isDesktop } from "../../shell/desktop";
import { pickFiles } from "../../shell/commands";
import type { ListViewProps, ViewContext } from "../../shell/frame/viewContext";
import { ListToolbar } from "../../shell/kit/bars";
import { DataGrid } from "../../shell/kit/DataGrid";
import { matchesFilter } from "../../shell/kit/format";
import { EmptyInspector, Inspector } from "../../shell/kit/inspector";
import { evidenceTypeLabel } from "../../shell/kit/labels";
import { readInAvailable, requestReadInChooser } from "../../shell/stores/readIn";
import { useStore } from "../../shell/stores/store";
import { errorText } from "../../shell/stores/toasts";
import { AddFilesDialog } from "../../shell/uploads/AddFilesDialog";
import { useEvidenceActions } from "./actions";
import { evidenceColumns } from "./columns";
import { evidenceQueries } from "./data";
import { EvidenceDetails } from "./EvidenceDetails";
import { EvidenceEditSheet } from "./EvidenceEditSheet";
import { evidenceMenu } from "./menu";
import { evidencePermissions, type EvidencePermissions } from "./permissions";
import type { EvidenceItem } from "./records";
import { evidenceTexts, listMinWidth } from "./texts";

// The evidence section: the matter's items in a grid, the selected item's
// details beside it, and the ways to add files, edit, mark and flag.

const countFormat = new Intl.NumberFormat();

/** The status bar's text: the selection, else the whole list's total; nothing while loading. */
export function evidenceStatus(selected: number, total: number | undefined): string | null {
  if (selected > 0) return `${selected} selected`;
  return total === undefined ? null : `${countFormat.format(total)} items`;
}

const opened = (item: EvidenceItem) => `${item.code} · ${item.title}`;

function ItemInspector({ ctx, id, can, edit }: { ctx: ViewContext; id: string; can: EvidencePermissions; edit: (id: string) => void }) {
  const { data: record, isPlaceholderData } = useQuery(evidenceQueries.item(ctx.matterId, id));
  return <Inspector busy={isPlaceholderData}>{record && <EvidenceDetails record={record} ctx={ctx} can={can} onEdit={() => edit(record.id)} />}</Inspector>;
}

function EditItem({ ctx, id, can, close }: { ctx: ViewContext; id: string; can: EvidencePermissions; close: () => void }) {
  const record = useQuery(evidenceQueries.item(ctx.matterId, id)).data;
  return record && record.id === id ? <EvidenceEditSheet matterId={ctx.matterId} record={record} can={can} close={close} /> : null;
}

/** "Add files": the file dialog in the desktop shell, a hidden file input in a browser. */
function useAddFiles(): [paths: string[] | null, pick: () => void, close: () => void, input: ReactNode] {
  const [paths, setPaths] = useState<string[] | null>(null);
  const input = useRef<HTMLInputElement>(null);
  const pick = async () => {
    if (!isDesktop) return input.current?.click();
    const chosen = await pickFiles();
    if (chosen.length > 0) setPaths(chosen);
  };
  const element = (
    <input
      ref={input}
      type="file"
      multiple
      hidden
      data-testid="evidence-file-input"
      onChange={(e) => {
        const names = [...(e.target.files ?? [])].map((f) => f.name);
        e.target.value = "";
        if (names.length > 0) setPaths(names);
      }}
    />
  );
  return [paths, () => void pick(), () => setPaths(null), element];
}

export function EvidenceList({ ctx }: ListViewProps) {
  const { matterId } = ctx;
  const list = useQuery(evidenceQueries.list(matterId));
  const actions = useEvidenceActions(matterId);
  const readIn = useStore(readInAvailable);
  const can = evidencePermissions(ctx, readIn);
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const [editing, setEditing] = useState<string | null>(null);
  const [adding, pick, closeAdding, fileInput] = useAddFiles();

  const items = useMemo(() => list.data?.items ?? [], [list.data]);
  const shown = useMemo(
    () => items.filter((r) => matchesFilter(filter, r.code, r.title, r.custodian, evidenceTypeLabel(r.evidenceType))),
    [items, filter],
  );
  const total = list.data?.total;

  const status = evidenceStatus(selection.length, total);
  const setStatus = ctx.setStatus;
  useEffect(() => setStatus(status), [setStatus, status]);

  const single = selection.length === 1 ? selection[0]! : null;
  const env = { ctx, can, actions, edit: (row: EvidenceItem) => setEditing(row.id) };

  return (
    <div className="ev-list">
      <ListToolbar
        title={evidenceTexts.title}
        count={total}
        filter={filter}
        filterChange={setFilter}
        inspector={ctx.inspector}
        inspectorToggle={ctx.toggleInspector}
        extra={
          <>
            {can.upload && (
              <button type="button" className="btn secondary" onClick={pick}>
                <Upload className="i" aria-hidden />
                {evidenceTexts.addFiles}
              </button>
            )}
            {can.readIn && (
              <button type="button" className="btn secondary" onClick={requestReadInChooser}>
                <BookOpenText className="i" aria-hidden />
                {evidenceTexts.readInPleading}
              </button>
            )}
          </>
        }
      />
      {fileInput}
      <div className="split">
        <DataGrid
          rows={shown}
          getId={(r) => r.id}
          selection={selection}
          onSelection={setSelection}
          columns={evidenceColumns}
          defaultSort={{ key: "date", dir: "asc" }}
          label={evidenceTexts.title}
          minWidth={listMinWidth}
          loading={list.isPending}
          empty={list.isError ? errorText(list.error, evidenceTexts.cantLoad) : filter.trim() ? evidenceTexts.noMatches : evidenceTexts.noEvidence}
          onOpen={(r) => ctx.openItem("evidence", r.id, r.code)}
          onOpenWindow={(r) => ctx.openWindow("evidence", r.id, opened(r))}
          onQuickLook={(r) => ctx.quickLook("evidence", r.id, opened(r))}
          menu={(rows) => evidenceMenu(rows, env)}
        />
        {ctx.inspector && (single ? <ItemInspector ctx={ctx} id={single} can={can} edit={setEditing} /> : <EmptyInspector />)}
      </div>
      {editing && <EditItem ctx={ctx} id={editing} can={can} close={() => setEditing(null)} />}
      {adding && <AddFilesDialog matterId={matterId} paths={adding} close={closeAdding} />}
    </div>
  );
}
