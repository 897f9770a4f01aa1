import type { Editor } from "@tiptap/core";
import { EditorContent, useEditor, useEditorState } from "@tiptap/react";
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useEffect, useMemo, useRef, useState } from "react";
import { userQueries } from "../../shell/queries";
import { installCloseGuard, registerPendingSave } from "../data/closeGuard";
import { lockDocument, saveDocument, unlockDocument, updateDocument } from "../data/documents";
import type { OpenDocument } from "../data/mapping";
import { composerQueries } from "../data/queries";
import { ComposerFindBar } from "./ComposerFindBar";
import { ComposerToolbar } from "./ComposerToolbar";
import { listChanges } from "./changes";
import { composerEditorOptions, editorTree } from "./editor";
import { ComposerContextProvider } from "./nodeViews/context";
import { composerNodeViews } from "./nodeViews/register";
import { saveQueue } from "./saveQueue";
import { editorTexts, hostTexts } from "./texts";
import { type TrackUser, trackingBlocked } from "./trackChanges";
import { useUndoGuard } from "./undoGuard";
import "./editor.css";

// A plain host of one document: the toolbar, the find bar and the editor on
// a page, loading and saving through the data layer. It holds the document's
// lock while it is open and saves a second after the last change.

const saveDelayMs = 1_000;

type SaveState = "saved" | "unsaved" | "saving" | { error: string };

function ChangesStrip({ editor, editable }: { editor: Editor; editable: boolean }) {
  const changes = useEditorState({ editor, selector: ({ editor: current }) => listChanges(current.state.doc) });
  return (
    <div className="composer-changes" aria-label={hostTexts.changes(changes.length)}>
      <span className="muted">{changes.length ? hostTexts.changes(changes.length) : hostTexts.noChanges}</span>
      {editable && changes.length > 0 && (
        <>
          <button type="button" className="btn secondary" onClick={() => editor.commands.acceptChanges(changes)}>
            {hostTexts.acceptAll}
          </button>
          <button type="button" className="btn secondary" onClick={() => editor.commands.rejectChanges(changes)}>
            {hostTexts.rejectAll}
          </button>
        </>
      )}
      <ul className="composer-change-list">
        {changes.map((change) => (
          <li key={`${change.kind}-${change.ranges[0]!.from}`} className={`composer-change ${change.kind}`}>
            <span className="composer-change-text">{change.text}</span>
            <span className="muted">{change.author}</span>
            {editable && (
              <>
                <button type="button" className="btn secondary" onClick={() => editor.commands.acceptChanges([change])}>
                  {hostTexts.accept}
                </button>
                <button type="button" className="btn secondary" onClick={() => editor.commands.rejectChanges([change])}>
                  {hostTexts.reject}
                </button>
              </>
            )}
          </li>
        ))}
      </ul>
    </div>
  );
}

function OpenEditor({ matterId, docId, document, user }: { matterId: string; docId: string; document: OpenDocument; user: TrackUser }) {
  const queryClient = useQueryClient();
  const [tracking, setTracking] = useState(document.trackChanges);
  const [editable, setEditable] = useState(false);
  const [lockNote, setLockNote] = useState<string | null>(null);
  const [findOpen, setFindOpen] = useState(false);
  const [saveState, setSaveState] = useState<SaveState>("saved");
  const live = useRef({ tracking, user, base: document.meta.currentVersionId });
  live.current.tracking = tracking;
  live.current.user = user;

  // The editor is made once per opened document; later answers never replace the text being edited.
  const editor = useEditor(
    {
      ...composerEditorOptions({
        content: document.content,
        editable: false,
        enabled: () => live.current.tracking,
        user: () => live.current.user,
        nodeViews: composerNodeViews,
      }),
      immediatelyRender: true,
    },
    [docId],
  );
  useUndoGuard(editor);

  const queue = useMemo(
    () =>
      saveQueue(async () => {
        setSaveState("saving");
        try {
          const content = editorTree(editor);
          const saved = await saveDocument(matterId, docId, live.current.base, content);
          live.current.base = saved.versionId;
          // The cached document follows the saved text, so opening it again shows what was saved.
          queryClient.setQueryData(composerQueries.document(matterId, docId).queryKey, (old) =>
            old && { ...old, content, meta: { ...old.meta, currentVersionId: saved.versionId, words: saved.words } },
          );
          setSaveState("saved");
        } catch (error) {
          setSaveState({ error: (error as { message?: string }).message ?? String(error) });
          throw error;
        }
      }, saveDelayMs),
    [editor, matterId, docId, queryClient],
  );

  useEffect(() => {
    let held = false;
    lockDocument(matterId, docId)
      .then(({ lock }) => {
        held = lock.mine;
        setEditable(lock.mine);
        editor.setEditable(lock.mine);
        setLockNote(lock.mine ? null : hostTexts.lockedBy(lock.name));
      })
      .catch((error: { message?: string }) => setLockNote(error.message ?? hostTexts.readOnly));
    return () => {
      if (held) void queue.flush().finally(() => void unlockDocument(matterId, docId).catch(() => undefined));
    };
  }, [editor, queue, matterId, docId]);

  useEffect(() => {
    if (!editable) return undefined;
    // Once per page; a window with an editor in it must let its saves finish before it closes.
    installCloseGuard();
    const onUpdate = () => {
      setSaveState("unsaved");
      queue.request();
    };
    editor.on("update", onUpdate);
    const unregister = registerPendingSave(() => queue.flush().then(() => unlockDocument(matterId, docId)));
    return () => {
      editor.off("update", onUpdate);
      unregister();
    };
  }, [editor, editable, queue, matterId, docId]);

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if ((event.metaKey || event.ctrlKey) && !event.altKey && event.key.toLowerCase() === "f") {
        event.preventDefault();
        setFindOpen(true);
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);

  const toggleTracking = (on: boolean) => {
    setTracking(on);
    void updateDocument(matterId, docId, { trackChanges: on })
      .then(() => queryClient.invalidateQueries({ queryKey: composerQueries.documents(matterId).queryKey }))
      .catch(() => setTracking(!on));
  };
  const status = typeof saveState === "object" ? saveState.error : hostTexts[saveState];

  return (
    <ComposerContextProvider document={document} editable={editable}>
      <div className="composer-host">
        <header className="composer-host-head">
          <h1>{document.meta.title}</h1>
          <span className={typeof saveState === "object" ? "pill red" : "pill slate"} role="status">
            {lockNote ?? status}
          </span>
        </header>
        <ComposerToolbar
          editor={editor}
          format={{ label: document.format.label, family: document.format.font.family, sizePt: document.format.font.sizePt }}
          editable={editable}
          trackChanges={tracking}
          trackingNote={trackingBlocked(user) ? editorTexts.trackingOffNoUser : null}
          onTrackChanges={toggleTracking}
          onFind={() => setFindOpen(true)}
        />
        {findOpen && <ComposerFindBar editor={editor} editable={editable} onClose={() => setFindOpen(false)} />}
        <div className="composer-body">
          <div className="composer-page" style={{ fontFamily: document.format.font.family }}>
            <EditorContent editor={editor} />
          </div>
          <ChangesStrip editor={editor} editable={editable} />
        </div>
      </div>
    </ComposerContextProvider>
  );
}

/** The editor host of the item kind "document". */
export function DocumentEditorHost({ matterId, docId }: { matterId: string; docId: string }) {
  const document = useQuery(composerQueries.document(matterId, docId));
  const me = useQuery(userQueries.me());
  if (document.error) return <div className="grid-state">{(document.error as { message?: string }).message}</div>;
  if (!document.data || me.isPending) return <div className="grid-state">{hostTexts.loading}</div>;
  const user = { id: me.data?.id ?? "", name: me.data?.name ?? "" };
  return <OpenEditor key={docId} matterId={matterId} docId={docId} document={document.data} user={user} />;
}
