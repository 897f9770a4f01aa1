import type { Editor } from "@tiptap/core";
import { useEditor } from "@tiptap/react";
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { Minus, Plus } from "lucide-react";
import { lazy, Suspense, useCallback, useEffect, useId, useMemo, useRef, useState } from "react";
import { backendKind } from "../../shell/backendChoice";
import { isApiError } from "../../shell/errors";
import type { ItemMode, ItemViewProps, ViewContext } from "../../shell/frame/viewContext";
import { matterQueries, userQueries } from "../../shell/queries";
import { toast } from "../../shell/stores/toasts";
import { performOperation } from "../../shell/stores/undo";
import { citationForms } from "../citations/forms";
import type { EvidenceRow } from "../../api/evidence";
import { addExhibit, removeExhibit } from "../data/panels";
import { InsertEvidenceDialog, type InsertMode } from "./InsertEvidenceDialog";
import { evidenceCiteAttrs } from "./insertCite";
import { deleteVersion, restoreVersion, saveDocument, saveVersion, updateDocument } from "../data/documents";
import type { OpenDocument, VersionEntry } from "../data/mapping";
import { composerQueries } from "../data/queries";
import { ComposerFindBar } from "../editor/ComposerFindBar";
import { ComposerToolbar } from "../editor/ComposerToolbar";
import { composerEditorOptions, editorTree } from "../editor/editor";
import { ComposerContextProvider } from "../editor/nodeViews/context";
import { composerNodeViews } from "../editor/nodeViews/register";
import { editorTexts } from "../editor/texts";
import { type TrackUser, trackingBlocked } from "../editor/trackChanges";
import { useUndoGuard } from "../editor/undoGuard";
import { citationSequence } from "../model/links";
import { countWords } from "../model/text";
import type { ComposerTree } from "../model/tree";
import { openCommentThread } from "../panels/focus";
import { offeredPanels } from "../panels/registry";
import { usePanelSelection } from "../panels/selection";
import { Desk } from "./Desk";
import { exportChoices, type ExportKind } from "./exportMenu";
import { stepZoom } from "./geometry";
import { exhibitRows, outlineRows, type ExhibitRow, type OutlineRow } from "./outline";
import { OutlineColumn } from "./OutlineColumn";
import { documentRights, isEditable, lockText, saveText } from "./permissions";
import { runExport } from "./runExport";
import { blockPosition, useTreeSnapshot } from "./snapshot";
import { viewTexts } from "./texts";
import { useDocumentSession } from "./useDocumentSession";
import { VersionsDialog } from "./VersionsDialog";
import { ViewHead } from "./ViewHead";
import "../editor/editor.css";
import "./view.css";

// The item view of kind "document": the page as the court format lays it
// out, with its lock, autosave, outline, versions, exports and panels. In
// the quick look it is the page alone, read only.

const ComposerPanels = lazy(() => import("../panels/ComposerPanels").then((m) => ({ default: m.ComposerPanels })));

const wordFormat = new Intl.NumberFormat();
/** Marks a transaction that loads text into the editor: it is not a change to save, nor a step to undo. */
const loadMeta = "composerLoad";

/** Puts a tree in place as the editor's text; the outline, the count and the panels follow it like any change. */
function loadTree(editor: Editor, tree: ComposerTree): void {
  editor.chain().setMeta("addToHistory", false).setMeta(loadMeta, true).setContent(tree).run();
}

function ViewState({ text }: { text: string }) {
  return <div className="grid-state">{text}</div>;
}

interface OpenProps {
  ctx: ViewContext;
  mode: ItemMode;
  document: OpenDocument;
  matterName: string | null;
  user: TrackUser;
  reload: () => void;
}

function OpenView({ ctx, mode, document, matterName, user, reload }: OpenProps) {
  const { matterId } = ctx;
  const docId = document.meta.id;
  const queryClient = useQueryClient();
  const live = backendKind() === "live";
  const compact = mode === "compact";
  const rights = documentRights(ctx, mode, { status: document.meta.status, restricted: document.restricted }, !live);
  const [tracking, setTracking] = useState(document.trackChanges);
  const [zoom, setZoom] = useState(1);
  const [outline, setOutline] = useState(true);
  const [findOpen, setFindOpen] = useState(false);
  const [versionsOpen, setVersionsOpen] = useState(false);
  const [pages, setPages] = useState({ page: 1, pages: 1 });
  const panelsOffered = !compact && offeredPanels(ctx.can).length > 0;
  const panels = usePanelSelection(ctx.can);
  const titleId = useId();
  const flags = useRef({ tracking, user, openPanel: panels.openPanel });
  flags.current = { tracking, user, openPanel: panels.openPanel };

  // Made once per opened document and read only until the lock is held.
  const editor = useEditor(
    {
      ...composerEditorOptions({
        content: document.content,
        editable: false,
        enabled: () => flags.current.tracking,
        user: () => flags.current.user,
        // Pressing a comment's highlight or pin opens the Review panel on its thread.
        onOpen: (threadId) => openCommentThread(docId, threadId, flags.current.openPanel),
        nodeViews: composerNodeViews,
        labelledBy: titleId,
      }),
      immediatelyRender: true,
      onCreate: ({ editor: made }) => made.commands.focus("start", { scrollIntoView: false }),
    },
    [docId],
  );
  useUndoGuard(editor);
  const [session, state] = useDocumentSession(matterId, document, editor, rights.canEdit, reload);
  const editable = isEditable(rights.canEdit, state);
  useEffect(() => {
    if (!editor.isDestroyed && editor.isEditable !== editable) editor.setEditable(editable);
  }, [editor, editable]);

  const snapshot = useTreeSnapshot(editor, document.content);
  const words = useMemo(() => countWords(snapshot), [snapshot]);
  const forms = useMemo(() => citationForms(citationSequence(snapshot)), [snapshot]);
  // The document's exhibits, then the exhibits query's answer as exhibits are added; the evidence cited so far.
  const exhibitList = useQuery(composerQueries.exhibits(matterId, docId)).data?.items;
  const exhibits = useMemo(() => exhibitList?.map(({ evidenceId, label }) => ({ evidenceId, label })) ?? document.exhibits, [exhibitList, document.exhibits]);
  const exhibitLabels = useMemo(() => new Map(exhibits.map((e) => [e.evidenceId, e.label])), [exhibits]);
  const [evidenceNow, setEvidenceNow] = useState(document.evidenceNow);
  const shown = useMemo(() => ({ ...document, exhibits, evidenceNow }), [document, exhibits, evidenceNow]);
  const [inserting, setInserting] = useState<InsertMode | null>(null);
  const setStatus = ctx.setStatus;
  useEffect(() => {
    if (mode === "tab") setStatus(viewTexts.status.words(wordFormat.format(words)));
  }, [mode, setStatus, words]);

  const flush = useCallback(() => session?.flush() ?? Promise.resolve(), [session]);
  const refresh = useCallback(() => void queryClient.invalidateQueries({ queryKey: composerQueries.all(matterId) }), [queryClient, matterId]);
  const openEvidence = useCallback(
    (evidenceId: string) => ctx.quickLook("evidence", evidenceId, evidenceNow[evidenceId]?.code ?? viewTexts.evidence),
    [ctx, evidenceNow],
  );
  const openAuthority = useCallback((authorityId: string) => ctx.openItem("authority", authorityId, viewTexts.authority), [ctx]);

  // Window-wide keys while this view is shown: save and find.
  useEffect(() => {
    if (compact) return undefined;
    const onKey = (event: KeyboardEvent) => {
      if (!(event.metaKey || event.ctrlKey) || event.altKey || event.shiftKey) return;
      if (window.document.querySelector(".sheet-scrim") || !editor.view.dom.isConnected || editor.view.dom.closest("[hidden]")) return;
      const key = event.key.toLowerCase();
      if (key === "s") {
        event.preventDefault();
        void flush().then(() => session && session.state().saveState === "saved" && toast(viewTexts.savedToast));
      } else if (key === "f") {
        event.preventDefault();
        setFindOpen(true);
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [compact, editor, flush, session]);

  const toggleTracking = (on: boolean) =>
    void performOperation({
      label: on ? viewTexts.tracking.on : viewTexts.tracking.off,
      run: () => updateDocument(matterId, docId, { trackChanges: on }).then(() => setTracking(on)),
      undo: () => updateDocument(matterId, docId, { trackChanges: !on }).then(() => setTracking(!on)),
      refresh,
    });

  const saveNamed = async (name: string): Promise<boolean> => {
    await flush();
    let saved: VersionEntry | null = null;
    return performOperation({
      label: viewTexts.versions.saved(name),
      run: async () => {
        saved = await saveVersion(matterId, docId, name);
      },
      undo: () => (saved ? deleteVersion(matterId, docId, saved.id) : Promise.resolve()),
      refresh,
    });
  };

  const restore = async (version: VersionEntry) => {
    await flush();
    const kept = editorTree(editor);
    setVersionsOpen(false);
    await performOperation({
      label: viewTexts.versions.restored(version.label),
      run: async () => {
        const answer = await restoreVersion(matterId, docId, version.id);
        loadTree(editor, answer.content);
        session?.rebase(answer.versionId);
      },
      undo: async () => {
        await flush();
        const answer = await saveDocument(matterId, docId, session?.base() ?? document.meta.currentVersionId, kept);
        loadTree(editor, kept);
        session?.rebase(answer.versionId, answer.savedAt);
      },
      refresh,
    });
  };

  const insertEvidence = async (mode: InsertMode, row: EvidenceRow, page: string, pinCite: string): Promise<boolean> => {
    if (mode === "exhibit" && !exhibitLabels.has(row.id)) {
      const made = await performOperation({
        label: viewTexts.insert.madeExhibit(row.code),
        run: () => addExhibit(matterId, docId, row.id),
        undo: () => removeExhibit(matterId, docId, row.id),
        refresh,
      });
      // Without the exhibit there is nothing to cite as one.
      if (!made) return false;
    }
    const attrs = evidenceCiteAttrs(row, page, pinCite);
    setEvidenceNow((now) => ({ ...now, [row.id]: { ...attrs.snapshot, state: "present" } }));
    editor.chain().focus().insertContent({ type: "evidenceCite", attrs }).run();
    return true;
  };

  const exportAs = (kind: ExportKind) =>
    void runExport(kind, { matterId, document, title: document.meta.title, live, tree: () => editorTree(editor), exhibits: exhibitLabels, flush, refresh });

  const openWindow = () => void flush().then(() => ctx.openWindow("document", docId, document.meta.title));

  const goTo = (row: OutlineRow) => {
    const pos = blockPosition(editor, row.ordinal);
    if (pos === null) return;
    const dom = editor.view.nodeDOM(pos);
    if (dom instanceof HTMLElement) dom.scrollIntoView({ block: "center" });
    if (editable && row.hasText) editor.chain().focus().setTextSelection(pos + 1).run();
  };
  const openExhibit = (row: ExhibitRow) => openEvidence(row.evidenceId);

  const desk = (
    <Desk
      editor={editor}
      format={document.format}
      zoom={zoom}
      compact={compact}
      editable={editable}
      onPages={(page, count) => setPages((old) => (old.page === page && old.pages === count ? old : { page, pages: count }))}
      onCompactZoom={setZoom}
    />
  );
  const provider = (children: React.ReactNode) => (
    <ComposerContextProvider document={shown} editable={editable} citationForms={forms} openEvidence={openEvidence} openAuthority={openAuthority}>
      {children}
    </ComposerContextProvider>
  );
  if (compact) return provider(<div className="composer-view" data-mode={mode}>{desk}</div>);

  const conflict = state.saveState === "conflict";
  const mine = rights.canEdit && state.lock.known && state.lock.mine;
  const panelHost = {
    ctx,
    documentId: docId,
    meta: { ...document.meta, savedAt: state.savedAt || null },
    editor,
    doc: snapshot,
    format: document.format,
    caseData: document.caseData,
    canEdit: editable,
    save: flush,
    versions: queryClient.getQueryData(composerQueries.versions(matterId, docId).queryKey) ?? [],
    restore: (versionId: string) => {
      const version = queryClient.getQueryData(composerQueries.versions(matterId, docId).queryKey)?.find((v) => v.id === versionId);
      if (version) void restore(version);
    },
  };

  return provider(
    <div className="composer-view" data-mode={mode}>
      <ViewHead
        title={document.meta.title}
        titleId={titleId}
        matterName={matterName}
        status={document.meta.status}
        tracking={tracking}
        readOnly={!editable && (state.lock.known || state.lock.failed || !rights.canEdit)}
        exports={rights.canExport ? exportChoices(live, document.meta.location === "FIRM_DRIVE", document.meta.status) : null}
        onExport={exportAs}
        onVersions={() => setVersionsOpen(true)}
        outline={outline}
        onOutline={() => setOutline((on) => !on)}
        panels={panelsOffered ? panels.open : null}
        onPanels={() => panels.setOpen(!panels.open)}
        onOpenWindow={mode === "tab" ? openWindow : null}
      />
      {state.banner && (
        <div className={conflict ? "composer-banner conflict" : "composer-banner"} role="alert">
          <span className="grow">{state.banner}</span>
          {conflict && (
            <button type="button" className="btn secondary" onClick={reload}>
              {viewTexts.reload}
            </button>
          )}
        </div>
      )}
      <ComposerToolbar
        editor={editor}
        format={{ label: document.format.label, family: document.format.font.family, sizePt: document.format.font.sizePt }}
        editable={editable}
        trackChanges={tracking}
        trackingNote={trackingBlocked(user) ? editorTexts.trackingOffNoUser : null}
        onTrackChanges={editable ? toggleTracking : undefined}
        onFind={() => setFindOpen(true)}
        onComment={panelsOffered ? () => panels.openPanel(["review"]) : undefined}
        onInsertCitation={editable ? () => setInserting("citation") : undefined}
        onInsertExhibit={editable ? () => setInserting("exhibit") : undefined}
      />
      {findOpen && <ComposerFindBar editor={editor} editable={editable} onClose={() => setFindOpen(false)} />}
      <div className="composer-view-body">
        {outline && <OutlineColumn rows={outlineRows(snapshot)} exhibits={exhibitRows(snapshot, exhibits, evidenceNow)} onRow={goTo} onExhibit={openExhibit} />}
        <div className="composer-centre">
          {desk}
        </div>
        {panelsOffered && panels.open && (
          <Suspense fallback={<aside className="composer-panels" aria-busy="true" />}>
            <ComposerPanels host={panelHost} selected={panels.selected} onSelect={panels.select} can={ctx.can} />
          </Suspense>
        )}
      </div>
      <footer className="composer-statusbar">
        <span>{viewTexts.status.page(pages.page, pages.pages)}</span>
        <span>{viewTexts.status.words(wordFormat.format(words))}</span>
        <span className="composer-lock-text">
          <span className={mine ? "dot green" : "dot amber"} aria-hidden />
          {lockText(rights.canEdit, document.meta.status, state.lock)}
        </span>
        <span className="composer-save-text" role="status">
          {saveText(state.saveState, state.savedAt || document.meta.updatedAt)}
        </span>
        <span className="spacer" />
        <span title={document.format.sourceNote}>{document.format.label}</span>
        <button type="button" className="icon-btn" aria-label={viewTexts.status.zoomOut} title={viewTexts.status.zoomOut} onClick={() => setZoom((z) => stepZoom(z, -1))}>
          <Minus className="i" />
        </button>
        <span className="figures">{Math.round(zoom * 100)}%</span>
        <button type="button" className="icon-btn" aria-label={viewTexts.status.zoomIn} title={viewTexts.status.zoomIn} onClick={() => setZoom((z) => stepZoom(z, 1))}>
          <Plus className="i" />
        </button>
      </footer>
      {inserting && (
        <InsertEvidenceDialog matterId={matterId} mode={inserting} insert={(row, page, pin) => insertEvidence(inserting, row, page, pin)} close={() => setInserting(null)} />
      )}
      {versionsOpen && (
        <VersionsDialog matterId={matterId} docId={docId} canEdit={rights.canEdit} save={saveNamed} restore={(v) => void restore(v)} close={() => setVersionsOpen(false)} />
      )}
    </div>,
  );
}

/** The item view of kind "document". */
export function DocumentView({ ctx, id, mode }: ItemViewProps) {
  const queryClient = useQueryClient();
  const matter = useQuery(matterQueries.detail(ctx.matterId));
  const readable = matter.isSuccess && ctx.can("composer.read");
  const document = useQuery({ ...composerQueries.document(ctx.matterId, id), enabled: readable });
  const me = useQuery(userQueries.me());
  const [generation, setGeneration] = useState(0);
  const reload = useCallback(() => {
    void queryClient.refetchQueries({ queryKey: composerQueries.document(ctx.matterId, id).queryKey }).then(() => setGeneration((n) => n + 1));
  }, [queryClient, ctx.matterId, id]);

  if (!matter.data) return <ViewState text={viewTexts.opening} />;
  if (!readable) return <ViewState text={viewTexts.noAccess} />;
  if (document.error) return <ViewState text={isApiError(document.error) && document.error.status === 404 ? viewTexts.notFound : viewTexts.cantOpen} />;
  if (!document.data || me.isPending) return <ViewState text={viewTexts.opening} />;
  const user = { id: me.data?.id ?? "", name: me.data?.name ?? "" };
  return <OpenView key={`${id}:${generation}`} ctx={ctx} mode={mode} document={document.data} matterName={matter.data.name} user={user} reload={reload} />;
}
