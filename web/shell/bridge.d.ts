import type { AddedFile, DriveStatus } from "../api/evidence-files";
import type { ApiMeta } from "../api/session";

// The one page-side declaration of the desktop shell's bridge object. Only
// web/shell may touch it; everything else goes through the wrappers there.

/** What the resumable upload answers: the new item, or for a file the matter already holds that item's code and id. */
export interface UploadAnswer {
  id?: unknown;
  code?: unknown;
  duplicateOf?: unknown;
}

/** A case-folder reference: the matter's folder and a path inside it. */
interface CaseFile {
  root: string;
  relativePath: string;
}

/**
 * Every native command by name: the arguments it reads and what it answers. A
 * command without arguments has `void` for them, and its call leaves them out;
 * a command that only reports success answers `void` (null on the wire).
 */
export interface Commands {
  api_meta: { args: { server: string }; answer: ApiMeta };
  /** Any service answer: the caller names its type (the contract's schemas check it in tests). */
  api_request: { args: { method: string; path: string; body: unknown }; answer: unknown };
  api_fetch_file: { args: { path: string }; answer: string };
  /** Answers the number of bytes written; with `replace` false a file already at `dest` fails the save with the code "exists". */
  api_save_file: { args: { path: string; dest: string; replace?: boolean }; answer: number };
  api_stream: { args: { id: string; path: string; body: unknown }; answer: void };
  api_upload: { args: { id: string; matterId: string; file: string; fields: Record<string, string | null> }; answer: UploadAnswer };
  api_multipart: { args: { path: string; file: string; field: string }; answer: unknown };
  auth_restore: { args: { server: string }; answer: boolean };
  auth_sign_in: { args: { server: string }; answer: void };
  auth_sign_out: { args: void; answer: void };
  open_web: { args: { path: string }; answer: void };
  open_case: { args: { matterId: string; title: string }; answer: void };
  open_item: { args: { matterId: string; kind: string; id: string; title: string }; answer: void };
  open_prefs: { args: { pane: string | null; matterId: string | null }; answer: void };
  open_new_case: { args: void; answer: void };
  show_cases: { args: void; answer: void };
  /** `orientation` sets the print set-up for a page that asks for one; null leaves it alone. */
  print_window: { args: { orientation: "portrait" | "landscape" | null }; answer: void };
  save_text_file: { args: { dest: string; text: string }; answer: void };
  save_bytes_file: { args: { dest: string; bytes: number[] }; answer: void };
  drive_status: { args: { root: string }; answer: DriveStatus };
  drive_allow: { args: { root: string }; answer: void };
  drive_add: { args: { root: string; subfolder: string; file: string }; answer: AddedFile };
  drive_fingerprint: { args: CaseFile; answer: string };
  drive_path: { args: CaseFile; answer: string };
  drive_text: { args: CaseFile; answer: string };
  /** Null when the file is not there. */
  drive_read: { args: CaseFile; answer: string | null };
  drive_write: { args: CaseFile & { text: string }; answer: void };
  drive_reveal: { args: CaseFile; answer: void };
}

export type CommandName = keyof Commands;

/** The arguments after a command's name: none for a command that reads none, else its one argument object. */
export type CommandArgs<K extends CommandName> = Commands[K]["args"] extends void ? [] : [args: Commands[K]["args"]];

export interface HalvantoBridge {
  /** Runs a named native command; resolves with its answer, rejects with an ApiError object or a plain text. */
  invoke<K extends CommandName>(command: K, ...args: CommandArgs<K>): Promise<Commands[K]["answer"]>;
  /** Calls a window-shell service operation (dialogs, notifications, window, events, ...). */
  service<T = unknown>(area: string, operation: string, args?: Record<string, unknown>): Promise<T>;
  /** Subscribes to an event sent to every window; returns the function that stops listening. */
  listen<T = unknown>(event: string, handler: (payload: T) => void): () => void;
  /** Sends an event with its payload to every window of the program. */
  emit(event: string, payload?: unknown): Promise<void>;
  /** The label of the window this page runs in. */
  readonly label: string;
  /** Where local audio and video are addressed (the media player cannot load the local-file scheme). */
  readonly mediaBase: string;
}

declare global {
  interface Window {
    halvanto?: HalvantoBridge;
  }
}
