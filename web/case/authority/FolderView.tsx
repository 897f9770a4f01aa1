import { useQuery } from "@tanstack/react-query";
import { BookOpen, ExternalLink, FileText, Quote, Search, StickyNote } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import type { AuthorityFolderDetail, FolderItem } from "../../api/authority";
import type { ItemViewProps } from "../../shell/frame/viewContext";
import { ListToolbar } from "../../shell/kit/bars";
import { DataGrid, type Column } from "../../shell/kit/DataGrid";
import { formatDate, matchesFilter, missing } from "../../shell/kit/format";
import { EmptyInspector, Inspector, InspectorHead, InspectorSection, KeyValueList } from "../../shell/kit/inspector";
import { useSelectionKeptToRows } from "../../shell/kit/keptSelection";
import { researchQueries } from "../../shell/research/queries";
import { useResearchActions } from "./actions";
import { AuthorityCard } from "./AuthorityCard";
import { itemKindLabels, plural, shortCitation } from "./format";
import { ItemState, SourceCell } from "./pieces";
import { researchRights } from "./rights";
import { DeleteFolderConfirm, FolderSheet, NoteSheet } from "./sheets";
import { researchTexts } from "./texts";
import "./authority.css";
import { shownItem } from "../../shell/frame/shownItem";

// One research folder: its saved cases, passages, notes and searches.

const kindIcons = { AUTHORITY: BookOpen, PASSAGE: Quote, NOTE: StickyNote, QUERY: Search } as const;

const itemText = (i: FolderItem) => (i.kind === "PASSAGE" ? i.text : i.kind === "NOTE" ? i.note : i.kind === "QUERY" ? i.text : null);
const itemCitation = (i: FolderItem) => (i.citation ? shortCitation(i.citation) + (i.page ? `, ${i.page}` : "") : missing);

const columns: readonly Column<FolderItem>[] = [
  {
    key: "kind",
    label: "Kind",
    width: "104px",
    render: (i) => {
      const Icon = kindIcons[i.kind] ?? FileText;
      return (
        <span className="authority-folder-name">
          <Icon size={14} aria-hidden /> {itemKindLabels[i.kind]}
        </span>
      );
    },
    sort: (i) => itemKindLabels[i.kind],
  },
  {
    key: "item",
    label: "Item",
    width: "minmax(220px,1fr)",
    render: (i) =>
      i.title ? (
        <>
          <i>{i.title}</i>
          {i.kind === "PASSAGE" && i.text && <span className="muted"> · {i.text}</span>}
        </>
      ) : (
        itemText(i)
      ),
    sort: (i) => i.title ?? itemText(i),
  },
  { key: "citation", label: "Citation", width: "160px", render: itemCitation, sort: (i) => i.citation },
  { key: "source", label: "Source", width: "132px", render: (i) => <SourceCell sample={i.sample} />, sort: (i) => (i.sample ? 0 : 1) },
  { key: "by", label: "Added by", width: "132px", render: (i) => i.createdBy ?? missing, sort: (i) => i.createdBy },
  { key: "added", label: "Added", width: "108px", render: (i) => formatDate(i.createdAt), sort: (i) => i.createdAt },
];

export function FolderView({ ctx, id, mode }: ItemViewProps) {
  const folder = useQuery(researchQueries.folder(ctx.matterId, id));
  const shown = shownItem(folder, (found) => found.id === id);
  if (!shown) return <ItemState error={folder.error ?? undefined} cantOpen={researchTexts.cantOpenFolder} />;
  return <FolderBody ctx={ctx} folder={shown} mode={mode} />;
}

function FolderBody({ ctx, folder, mode }: { ctx: ItemViewProps["ctx"]; folder: AuthorityFolderDetail; mode: ItemViewProps["mode"] }) {
  const compact = mode === "compact";
  const rights = researchRights(ctx);
  const actions = useResearchActions(ctx.matterId);
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const [sheet, setSheet] = useState<"note" | "rename" | "delete" | null>(null);
  const shown = useMemo(() => folder.items.filter((i) => matchesFilter(filter, i.title, i.citation, i.text, i.note, i.createdBy)), [folder.items, filter]);
  // an item removed elsewhere or filtered out leaves the selection the status line counts
  useSelectionKeptToRows(shown, setSelection);
  const picked = folder.items.filter((i) => selection.includes(i.id));
  const { setStatus } = ctx;
  const status = selection.length > 0 ? researchTexts.selected(selection.length) : plural(folder.items.length, "item", "items");
  useEffect(() => setStatus(status), [setStatus, status]);

  const open = (how: "openItem" | "openWindow" | "quickLook") => (i: FolderItem) => i.authorityId && ctx[how]("authority", i.authorityId, i.title ?? "");
  const remove = (items: FolderItem[]) => {
    setSelection([]);
    void actions.removeItems(folder, items);
  };
  const single = picked.length === 1 ? picked[0]! : null;

  return (
    <div className="authority-section">
      <ListToolbar
        title={folder.name}
        count={folder.items.length}
        filter={compact ? undefined : filter}
        filterChange={compact ? undefined : setFilter}
        inspector={ctx.inspector}
        inspectorToggle={compact ? undefined : ctx.toggleInspector}
        extra={
          <>
            {rights.folders && !compact && (
              <>
                <button type="button" className="btn secondary" onClick={() => setSheet("note")}>
                  Add note
                </button>
                <button type="button" className="btn secondary" onClick={() => setSheet("rename")}>
                  Rename Folder
                </button>
                <button type="button" className="btn secondary" onClick={() => setSheet("delete")}>
                  Delete Folder
                </button>
              </>
            )}
            {mode === "tab" && (
              <button type="button" className="icon-btn" aria-label="Open in New Window" title="Open in New Window" onClick={() => ctx.openWindow("folder", folder.id, folder.name)}>
                <ExternalLink className="i" />
              </button>
            )}
          </>
        }
      />
      <div className="split">
        <DataGrid
          rows={shown}
          getId={(i) => i.id}
          selection={selection}
          onSelection={setSelection}
          columns={columns}
          defaultSort={{ key: "added", dir: "desc" }}
          label="Folder items"
          minWidth={760}
          empty={filter.trim() ? researchTexts.noMatches : researchTexts.nothingSaved}
          onOpen={open("openItem")}
          onOpenWindow={open("openWindow")}
          onQuickLook={open("quickLook")}
          menu={(items) => (rights.folders ? [{ label: items.length === 1 ? "Remove from Folder" : `Remove ${items.length} from Folder`, danger: true, onSelect: () => remove(items) }] : [])}
        />
        {ctx.inspector && !compact && (single ? <ItemInspector ctx={ctx} item={single} canRemove={rights.folders} remove={() => remove([single])} /> : <EmptyInspector />)}
      </div>
      {sheet === "note" && <NoteSheet ctx={ctx} folder={folder} close={() => setSheet(null)} />}
      {sheet === "rename" && <FolderSheet ctx={ctx} folder={folder} close={() => setSheet(null)} />}
      {sheet === "delete" && <DeleteFolderConfirm ctx={ctx} folder={folder} close={() => setSheet(null)} deleted={() => setSelection([])} />}
    </div>
  );
}

function ItemInspector({ ctx, item, canRemove, remove }: { ctx: ItemViewProps["ctx"]; item: FolderItem; canRemove: boolean; remove: () => void }) {
  const tail = (
    <>
      {canRemove && (
        <button type="button" className="btn secondary" onClick={remove}>
          Remove from folder
        </button>
      )}
      {item.kind === "PASSAGE" && item.text && (
        <InspectorSection title={`Passage${item.page ? ` · ${item.page}` : ""}`}>
          <blockquote className="authority-quote">{item.text}</blockquote>
        </InspectorSection>
      )}
      {item.note && (
        <InspectorSection title="Note">
          <div>{item.note}</div>
        </InspectorSection>
      )}
    </>
  );
  if (item.authorityId)
    return (
      <div className="authority-item-inspector">
        <AuthorityCard ctx={ctx} id={item.authorityId} />
        <div className="authority-item-tail">{tail}</div>
      </div>
    );
  return (
    <Inspector label="Folder item">
      <InspectorHead icon={kindIcons[item.kind]} title={itemKindLabels[item.kind]} sub={`${item.createdBy ?? missing} · ${formatDate(item.createdAt)}`} />
      {item.kind === "QUERY" && <KeyValueList rows={[["Search", item.text]]} />}
      {tail}
    </Inspector>
  );
}
