import type { Editor } from "@tiptap/core";
import { useQueryClient } from "@tanstack/react-query";
import { useEffect, useRef, useState, useSyncExternalStore } from "react";
import { installCloseGuard, registerPendingSave } from "../data/closeGuard";
import { unlockDocument } from "../data/documents";
import type { OpenDocument } from "../data/mapping";
import { composerQueries } from "../data/queries";
import { editorTree } from "../editor/editor";
import { type DocumentSession, type SessionSetup, type SessionState, documentSession } from "./session";

/** What the view shows before its session exists: nothing held, nothing unsaved; the view shows the document's own time. */
const idleSnapshot: SessionState = { lock: { mine: false, holder: null, known: false, failed: false }, saveState: "saved", banner: null, savedAt: "" };
const idle = { subscribe: () => () => undefined, state: () => idleSnapshot };

// The session of one open document, tied to the view's life: the lock loop
// runs while the view is shown, the text is saved on every change, on the
// window losing the focus, on a visibility change and when the page is
// hidden for good; the close guard waits for the save.

export function useDocumentSession(
  matterId: string,
  document: OpenDocument,
  editor: Editor,
  canEdit: boolean,
  reload: () => void,
): [DocumentSession | null, SessionState] {
  const queryClient = useQueryClient();
  const docId = document.meta.id;
  const [session, setSession] = useState<DocumentSession | null>(null);
  const setupOf = (): SessionSetup => ({
    matterId,
    docId,
    baseVersionId: document.meta.currentVersionId,
    savedAt: document.meta.updatedAt,
    canEdit,
    tree: () => (editor.isDestroyed ? null : editorTree(editor)),
    reload,
    saved: (answer, content) => {
      // The cached document follows the saved text, so opening it again shows what was saved.
      queryClient.setQueryData(composerQueries.document(matterId, docId).queryKey, (old) =>
        old && { ...old, content, meta: { ...old.meta, currentVersionId: answer.versionId, updatedAt: answer.savedAt, words: answer.words } },
      );
      refreshList();
    },
    conflicted: refreshList,
    released: refreshList,
  });
  const refreshList = () => void queryClient.invalidateQueries({ queryKey: composerQueries.documents(matterId).queryKey });
  const setup = useRef(setupOf);
  setup.current = setupOf;
  const state = useSyncExternalStore(session?.subscribe ?? idle.subscribe, session?.state ?? idle.state);

  useEffect(() => {
    // Made here rather than at the first render, so a view mounted twice in a row never shares one lock loop.
    const session = documentSession(setup.current());
    setSession(session);
    session.start();
    const onUpdate = ({ transaction }: { transaction: { docChanged: boolean; getMeta: (key: string) => unknown } }) => {
      if (transaction.docChanged && transaction.getMeta("composerLoad") !== true) session.changed();
    };
    editor.on("update", onUpdate);
    const onBlur = () => void session.flush();
    const onVisibility = () => void session.flush();
    const onPageHide = () => void session.hide();
    window.addEventListener("blur", onBlur);
    window.document.addEventListener("visibilitychange", onVisibility);
    window.addEventListener("pagehide", onPageHide);
    let unregister = () => undefined as void;
    if (canEdit) {
      // Once per page; a window with an editor in it lets its saves finish before it closes.
      installCloseGuard();
      unregister = registerPendingSave(() => session.flush().then(() => unlockDocument(matterId, docId)));
    }
    return () => {
      editor.off("update", onUpdate);
      window.removeEventListener("blur", onBlur);
      window.document.removeEventListener("visibilitychange", onVisibility);
      window.removeEventListener("pagehide", onPageHide);
      unregister();
      void session.stop();
    };
  }, [editor, canEdit, matterId, docId]);

  return [session, state];
}
