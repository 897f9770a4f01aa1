import { useQuery } from "@tanstack/react-query";
import { Plus } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import type { DocumentMeta } from "../../composer/data/mapping";
import { backendKind } from "../../shell/backendChoice";
import { composerQueries } from "../../composer/data/queries";
import { documentStatusInfo } from "../../composer/model/status";
import type { ListViewProps } from "../../shell/frame/viewContext";
import { ListToolbar } from "../../shell/kit/bars";
import { DataGrid } from "../../shell/kit/DataGrid";
import { matchesFilter } from "../../shell/kit/format";
import { Inspector } from "../../shell/kit/inspector";
import { ConfirmSheet } from "../../shell/kit/Sheet";
import { KeyValueList } from "../../shell/kit/inspector";
import { errorText } from "../../shell/stores/toasts";
import { composerColumns, lockHolder, templateLabel } from "./columns";
import { ComposerInspector } from "./ComposerInspector";
import { composerMenu } from "./menu";
import { useComposerMutations } from "./mutations";
import { NewDocumentDialog } from "./NewDocumentDialog";
import { StatusDialog } from "./StatusDialog";
import { composerTexts } from "./texts";
import "./composer.css";

// The Composer section: the matter's documents, the inspector of the one
// selected, and the ways to make, open, duplicate, re-status and delete them.

const countFormat = new Intl.NumberFormat();

export function ComposerList({ ctx }: ListViewProps) {
  const { matterId } = ctx;
  const list = useQuery(composerQueries.documents(matterId));
  const formats = useQuery(composerQueries.formats(matterId)).data?.items;
  const mutations = useComposerMutations(matterId);
  const canEdit = ctx.can("composer.edit") && !ctx.readOnly;
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const [creating, setCreating] = useState(false);
  const [restatus, setRestatus] = useState<DocumentMeta | null>(null);
  const [deleting, setDeleting] = useState<DocumentMeta | null>(null);

  const formatLabel = useMemo(() => {
    const labels = new Map((formats ?? []).map((format) => [format.key, format.label]));
    return (key: string) => labels.get(key) ?? key;
  }, [formats]);
  const columns = useMemo(() => composerColumns(formatLabel), [formatLabel]);
  const items = useMemo(() => list.data?.items ?? [], [list.data]);
  const shown = useMemo(
    () => items.filter((m) => matchesFilter(filter, m.title, templateLabel(m.docType), documentStatusInfo[m.status].label, lockHolder(m))),
    [items, filter],
  );
  // Selected rows the filter hides leave the selection.
  useEffect(() => {
    const visible = new Set(shown.map((m) => m.id));
    setSelection((ids) => (ids.every((id) => visible.has(id)) ? ids : ids.filter((id) => visible.has(id))));
  }, [shown]);

  const status = composerTexts.status(selection.length, list.data?.total, (n) => countFormat.format(n));
  const setStatus = ctx.setStatus;
  useEffect(() => setStatus(status), [setStatus, status]);

  const open = (meta: DocumentMeta) => ctx.openWindow("document", meta.id, meta.title);
  const single = selection.length === 1 ? items.find((m) => m.id === selection[0]) : undefined;
  const actions = {
    canEdit,
    openTab: (meta: DocumentMeta) => ctx.openItem("document", meta.id, meta.title),
    duplicate: (meta: DocumentMeta) => void mutations.duplicate(meta),
    changeStatus: setRestatus,
    remove: setDeleting,
  };
  const create = async (request: Parameters<typeof mutations.create>[0]) => {
    const made = await mutations.create(request);
    if (!made) return false;
    setSelection([made.id]);
    // A sample document lives in this page's memory only: an item window, a page of its own, would not find it.
    if (backendKind() === "live") open(made);
    else ctx.openItem("document", made.id, made.title);
    return true;
  };

  const inspector = single ? (
    <ComposerInspector
      meta={single}
      matterId={matterId}
      canEdit={canEdit}
      formatLabel={formatLabel(single.formatKey)}
      onOpen={() => open(single)}
      onDuplicate={() => void mutations.duplicate(single)}
      onDelete={() => setDeleting(single)}
      onStatus={(next) => void mutations.status(single, next)}
    />
  ) : (
    <Inspector>
      <p className="muted composer-inspector-empty">{selection.length > 1 ? composerTexts.inspector.selected(selection.length) : composerTexts.inspector.noSelection}</p>
    </Inspector>
  );

  return (
    <div className="composer-section">
      <ListToolbar
        title={composerTexts.title}
        count={list.data?.total}
        filter={filter}
        filterChange={setFilter}
        inspector={ctx.inspector}
        inspectorToggle={ctx.toggleInspector}
        extra={
          canEdit && (
            <button type="button" className="btn" onClick={() => setCreating(true)}>
              <Plus className="i" aria-hidden />
              {composerTexts.newDocument}
            </button>
          )
        }
      />
      <div className="split">
        <DataGrid
          rows={shown}
          getId={(m) => m.id}
          selection={selection}
          onSelection={setSelection}
          columns={columns}
          defaultSort={{ key: "updated", dir: "desc" }}
          label={composerTexts.title}
          minWidth={560}
          loading={list.isPending}
          empty={list.isError ? errorText(list.error, composerTexts.cantLoad) : filter.trim() ? composerTexts.noMatches : composerTexts.noDocuments}
          onOpen={open}
          onOpenWindow={open}
          onQuickLook={(m) => ctx.quickLook("document", m.id, m.title)}
          menu={(rows) => composerMenu(rows, actions)}
        />
        {ctx.inspector && inspector}
      </div>
      {creating && <NewDocumentDialog matterId={matterId} onCancel={() => setCreating(false)} onCreate={create} />}
      {restatus && <StatusDialog meta={restatus} onCancel={() => setRestatus(null)} onSave={(next) => void mutations.status(restatus, next)} />}
      {deleting && (
        <ConfirmSheet
          title={composerTexts.confirmDelete.title(deleting.title)}
          confirmLabel={composerTexts.confirmDelete.confirm}
          cancel={() => setDeleting(null)}
          confirm={() => {
            setDeleting(null);
            void mutations.remove(deleting);
          }}
        >
          <KeyValueList
            rows={[
              [composerTexts.confirmDelete.versions, composerTexts.confirmDelete.versionsFate],
              [composerTexts.confirmDelete.exhibits, composerTexts.confirmDelete.exhibitsFate],
            ]}
          />
        </ConfirmSheet>
      )}
    </div>
  );
}
