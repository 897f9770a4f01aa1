import type { SavedVersion } from "../../api/composer";
import { isApiError } from "../../shell/errors";
import { errorText } from "../../shell/stores/toasts";
import { lockDocument, saveDocument, unlockDocument } from "../data/documents";
import type { ComposerTree } from "../model/tree";
import { viewTexts } from "./texts";

// One open document's saving and locking, apart from any view: the text is
// saved 1.2 s after the last change with at most one save in flight, a
// failing save is retried after 5 s, and the edit lock is renewed every 30 s
// while the user may edit. The view renders `state` and asks `flush` before
// anything that needs the text on the service.

export const autosaveDelay = 1_200;
export const retryDelay = 5_000;
export const lockInterval = 30_000;

export type SaveState = "saved" | "dirty" | "saving" | "conflict" | "error";

export interface LockState {
  mine: boolean;
  holder: string | null;
  /** A lock answer arrived. */
  known: boolean;
  /** The last lock call failed: the lock is not known to be anyone's. */
  failed: boolean;
}

export interface SessionState {
  lock: LockState;
  saveState: SaveState;
  banner: string | null;
  savedAt: string;
}

export interface SessionSetup {
  matterId: string;
  docId: string;
  baseVersionId: string;
  savedAt: string;
  /** The user may edit the document at all; only then is the lock taken. */
  canEdit: boolean;
  /** The editor's current text; null once the editor is gone. */
  tree: () => ComposerTree | null;
  /** Builds the view anew from the service's text: after a conflict's "Reload", or when the lock passes to this user. */
  reload: () => void;
  /** A save went through. */
  saved: (answer: SavedVersion, content: ComposerTree) => void;
  /** Another copy saved first: the list and the document should be fetched again. */
  conflicted: () => void;
  /** The view is gone and the lock let go. */
  released: () => void;
}

export interface DocumentSession {
  state: () => SessionState;
  subscribe: (listener: () => void) => () => void;
  /** The text changed. */
  changed: () => void;
  /** Saves now when anything is unsaved; settles once nothing is in flight. Never rejects. */
  flush: () => Promise<void>;
  /** The version the next save builds on. */
  base: () => string;
  /** The base of the next save, after a restore that put another version in place. */
  rebase: (versionId: string, savedAt?: string) => void;
  /** Starts the lock loop. */
  start: () => void;
  /** The page is hidden for good: save, then let the lock go. */
  hide: () => Promise<void>;
  /** The view goes away: stop the loops, save, let the lock go. */
  stop: () => Promise<void>;
}

/**
 * Each document's last stop, while it runs: a view built anew for the same
 * document (a reload) takes the lock only once the old view has let it go,
 * else the old view's unlock could land after the new view's lock.
 */
const stopping = new Map<string, Promise<void>>();

const conflictStatus = 409;
const lockedStatus = 423;

export function documentSession(setup: SessionSetup): DocumentSession {
  const { matterId, docId } = setup;
  let state: SessionState = {
    lock: { mine: false, holder: null, known: false, failed: false },
    saveState: "saved",
    banner: null,
    savedAt: setup.savedAt,
  };
  let base = setup.baseVersionId;
  let dirty = false;
  let inFlight: Promise<void> | null = null;
  let saveTimer: ReturnType<typeof setTimeout> | undefined;
  let lockTimer: ReturnType<typeof setInterval> | undefined;
  let othersHeld = false;
  let stopped = false;
  /** The text as the view left it: the editor goes with the view, maybe before a save in flight has answered. */
  let left: ComposerTree | null = null;
  const listeners = new Set<() => void>();

  const set = (change: Partial<SessionState>) => {
    state = { ...state, ...change };
    for (const listener of listeners) listener();
  };
  const schedule = (delay: number) => {
    clearTimeout(saveTimer);
    saveTimer = setTimeout(() => void flush(), delay);
  };

  const failed = (error: unknown) => {
    dirty = true;
    if (isApiError(error) && error.status === conflictStatus) {
      set({ saveState: "conflict", banner: viewTexts.conflictBanner });
      setup.conflicted();
    } else if (isApiError(error) && error.status === lockedStatus) {
      set({ saveState: "error", banner: errorText(error, viewTexts.retrying), lock: { ...state.lock, mine: false } });
    } else {
      set({ saveState: "error", banner: errorText(error, viewTexts.retrying) });
      if (!stopped) schedule(retryDelay);
    }
  };

  const saveOnce = (content: ComposerTree): Promise<void> =>
    saveDocument(matterId, docId, base, content).then(
      (answer) => {
        base = answer.versionId;
        set({ savedAt: answer.savedAt, saveState: dirty ? "dirty" : "saved", banner: null });
        setup.saved(answer, content);
      },
      failed,
    );

  async function flush(): Promise<void> {
    while (inFlight) await inFlight;
    // A save that lost to another copy is not tried again: only a reload goes on from here.
    if (!dirty || state.saveState === "conflict") return;
    const content = setup.tree() ?? left;
    if (!content) return;
    clearTimeout(saveTimer);
    dirty = false;
    set({ saveState: "saving" });
    inFlight = saveOnce(content).finally(() => {
      inFlight = null;
    });
    return inFlight;
  }

  const stopKey = `${matterId}/${docId}`;
  const takeLock = () =>
    (stopping.get(stopKey) ?? Promise.resolve()).then(() => lockDocument(matterId, docId)).then(
      ({ lock }) => {
        if (stopped) return;
        if (lock.mine) {
          // Someone else edited while this view waited: their text comes first.
          if (othersHeld) return setup.reload();
          set({ lock: { mine: true, holder: null, known: true, failed: false } });
        } else {
          othersHeld = true;
          set({ lock: { mine: false, holder: lock.name, known: true, failed: false } });
        }
      },
      () => {
        // A failed call says nothing about who holds the lock; the editor stays read only until an answer comes.
        if (!stopped) set({ lock: { ...state.lock, mine: false, failed: true } });
      },
    );

  const release = () => unlockDocument(matterId, docId).catch(() => undefined);

  return {
    state: () => state,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    changed() {
      dirty = true;
      if (state.saveState !== "conflict") set({ saveState: "dirty" });
      schedule(autosaveDelay);
    },
    flush,
    base: () => base,
    rebase(versionId, savedAt) {
      base = versionId;
      dirty = false;
      clearTimeout(saveTimer);
      set({ saveState: "saved", banner: null, ...(savedAt ? { savedAt } : {}) });
    },
    start() {
      if (!setup.canEdit || lockTimer !== undefined) return;
      void takeLock();
      lockTimer = setInterval(() => void takeLock(), lockInterval);
    },
    async hide() {
      await flush();
      if (setup.canEdit) await release();
    },
    async stop() {
      if (stopped) return;
      clearInterval(lockTimer);
      left = setup.tree();
      const done = (async () => {
        await flush();
        stopped = true;
        clearTimeout(saveTimer);
        if (setup.canEdit) await release();
      })();
      stopping.set(stopKey, done);
      await done;
      if (stopping.get(stopKey) === done) stopping.delete(stopKey);
      setup.released();
    },
  };
}
