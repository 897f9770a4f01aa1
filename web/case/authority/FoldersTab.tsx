import { Folder, Trash2 } from "lucide-react";
import { useMemo, useState } from "react";
import type { AuthorityFolder } from "../../api/authority";
import type { ViewContext } from "../../shell/frame/viewContext";
import { DataGrid, type Column } from "../../shell/kit/DataGrid";
import { formatDate, matchesFilter, missing } from "../../shell/kit/format";
import { Inspector, InspectorHead, KeyValueList } from "../../shell/kit/inspector";
import { plural, visibilityLabels } from "./format";
import { DeleteFolderConfirm, FolderSheet } from "./sheets";
import { researchTexts } from "./texts";

// The Folders tab: the matter's research folders, made, renamed and deleted here.

const columns: readonly Column<AuthorityFolder>[] = [
  {
    key: "folder",
    label: "Folder",
    width: "minmax(200px,1fr)",
    render: (f) => (
      <span className="authority-folder-name">
        <Folder size={14} aria-hidden /> {f.name}
      </span>
    ),
    sort: (f) => f.name,
  },
  { key: "items", label: "Items", width: "72px", align: "right", render: (f) => f.itemCount, sort: (f) => f.itemCount },
  { key: "visible", label: "Visible to", width: "140px", render: (f) => visibilityLabels[f.visibility], sort: (f) => visibilityLabels[f.visibility] },
  { key: "by", label: "Made by", width: "140px", render: (f) => f.createdBy ?? missing, sort: (f) => f.createdBy },
  { key: "updated", label: "Updated", width: "110px", render: (f) => formatDate(f.updatedAt), sort: (f) => f.updatedAt },
];

export const filterFolders = (folders: readonly AuthorityFolder[], filter: string) => folders.filter((f) => matchesFilter(filter, f.name, f.createdBy));

export function FoldersTab({ ctx, folders, loading, filter, selection, onSelection, canEdit }: {
  ctx: ViewContext;
  folders: readonly AuthorityFolder[];
  loading: boolean;
  filter: string;
  selection: string[];
  onSelection: (ids: string[]) => void;
  canEdit: boolean;
}) {
  const [sheet, setSheet] = useState<{ kind: "rename" | "delete"; folder: AuthorityFolder } | null>(null);
  const shown = useMemo(() => filterFolders(folders, filter), [folders, filter]);
  return (
    <>
      <DataGrid
        rows={shown}
        getId={(f) => f.id}
        selection={selection}
        onSelection={onSelection}
        columns={columns}
        defaultSort={{ key: "updated", dir: "desc" }}
        label="Folders"
        minWidth={640}
        loading={loading}
        empty={filter.trim() ? researchTexts.noMatches : researchTexts.noFolders}
        onOpen={(f) => ctx.openItem("folder", f.id, f.name)}
        onOpenWindow={(f) => ctx.openWindow("folder", f.id, f.name)}
        onQuickLook={(f) => ctx.quickLook("folder", f.id, f.name)}
        menu={(picked) =>
          canEdit && picked.length === 1
            ? [
                { label: "Rename…", onSelect: () => setSheet({ kind: "rename", folder: picked[0]! }) },
                { label: "Delete Folder…", danger: true, onSelect: () => setSheet({ kind: "delete", folder: picked[0]! }) },
              ]
            : []
        }
      />
      {sheet?.kind === "rename" && <FolderSheet ctx={ctx} folder={sheet.folder} close={() => setSheet(null)} />}
      {sheet?.kind === "delete" && <DeleteFolderConfirm ctx={ctx} folder={sheet.folder} close={() => setSheet(null)} deleted={() => onSelection([])} />}
    </>
  );
}

export function FolderInspector({ ctx, folder, canEdit, onSelection }: { ctx: ViewContext; folder: AuthorityFolder; canEdit: boolean; onSelection: (ids: string[]) => void }) {
  const [sheet, setSheet] = useState<"edit" | "delete" | null>(null);
  return (
    <Inspector label="Folder">
      <InspectorHead icon={Folder} title={folder.name} sub={plural(folder.itemCount, "item", "items")} />
      {canEdit && (
        <div className="authority-actions">
          <button type="button" className="btn secondary" onClick={() => setSheet("edit")}>
            Edit
          </button>
          <button type="button" className="icon-btn" aria-label="Delete Folder" title="Delete Folder" onClick={() => setSheet("delete")}>
            <Trash2 className="i" aria-hidden />
          </button>
        </div>
      )}
      <KeyValueList
        rows={[
          ["Visible to", visibilityLabels[folder.visibility]],
          ["Made by", folder.createdBy ?? missing],
          ["Created", formatDate(folder.createdAt)],
          ["Updated", formatDate(folder.updatedAt)],
        ]}
      />
      {sheet === "edit" && <FolderSheet ctx={ctx} folder={folder} close={() => setSheet(null)} />}
      {sheet === "delete" && <DeleteFolderConfirm ctx={ctx} folder={folder} close={() => setSheet(null)} deleted={() => onSelection([])} />}
    </Inspector>
  );
}
