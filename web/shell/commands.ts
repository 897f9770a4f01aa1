import type { MatterSummary } from "../api/matters";
import type { ApiMeta } from "../api/session";
import type { StreamEvent } from "../api/transfer-events";
import type { CommandArgs, CommandName, Commands } from "./bridge";
import { bridge } from "./desktop";
import { desktopOnlyError } from "./errors";
import { defaultServerAddress, serverAddress } from "./server";

// The wrappers of the native commands and window-shell services that the
// interface needs. Each passes the native rejection through unchanged: an
// ApiError object for service, session and file commands, a plain text for
// window commands. In a plain browser each does what a page can do itself.

function invoke<K extends CommandName>(command: K, ...args: CommandArgs<K>): Promise<Commands[K]["answer"]> {
  if (!bridge) return Promise.reject(desktopOnlyError);
  return bridge.invoke(command, ...args);
}

/** A service answer as the caller's type: the service is trusted to answer as the contract says (tests check it against the schemas). */
const asAnswer = <T>(answer: Promise<unknown>): Promise<T> => answer as Promise<T>;

function service<T>(area: string, operation: string, args?: Record<string, unknown>): Promise<T> {
  if (!bridge) return Promise.reject(desktopOnlyError);
  return bridge.service<T>(area, operation, args);
}

/** The web view's address of a local file. */
export const assetUrl = (path: string): string => `asset://localhost/${encodeURIComponent(path)}`;

/** The address of a local audio or video file: media players load only http, never the local-file scheme. */
export const mediaUrl = (path: string): string =>
  bridge?.mediaBase ? `${bridge.mediaBase}${encodeURIComponent(path)}` : assetUrl(path);

/** A form-encoded page address relative to the current page. */
const pageQuery = (values: Record<string, string>): string => `?${new URLSearchParams(values).toString()}`;

export function apiRequest<T = unknown>(method: string, path: string, body?: unknown): Promise<T> {
  return asAnswer<T>(invoke("api_request", { method, path, body: body === undefined ? null : body }));
}

export const authCommands = {
  restore: (): Promise<boolean> => invoke("auth_restore", { server: serverAddress() }),
  signIn: (): Promise<void> => invoke("auth_sign_in", { server: serverAddress() }),
  signOut: (): Promise<void> => invoke("auth_sign_out"),
};

export async function openCase(matter: Pick<MatterSummary, "id" | "name">): Promise<void> {
  if (bridge) return invoke("open_case", { matterId: matter.id, title: matter.name });
  location.search = pageQuery({ view: "case", matter: matter.id });
}

export async function showCases(): Promise<void> {
  if (bridge) return invoke("show_cases");
  location.search = "";
}

/** Opens the preferences window, on a pane and for a matter when given. */
export async function openPrefs(pane?: string | null, matterId?: string | null): Promise<void> {
  if (bridge) return invoke("open_prefs", { pane: pane ?? null, matterId: matterId ?? null });
  const query: Record<string, string> = { view: "prefs" };
  if (pane != null) query.pane = pane;
  if (matterId != null) query.matter = matterId;
  window.open(pageQuery(query), "_blank");
}

export async function openNewCase(): Promise<void> {
  if (bridge) return invoke("open_new_case");
  location.search = pageQuery({ view: "newcase" });
}

export async function openItem(matterId: string, kind: string, id: string, title: string): Promise<void> {
  if (bridge) return invoke("open_item", { matterId, kind, id, title });
  window.open(pageQuery({ view: "item", matter: matterId, kind, id }), "_blank");
}

/** The service's public meta document, read before sign-in. */
export const apiMeta = (server: string): Promise<ApiMeta> => invoke("api_meta", { server });

/** The application's own version, as the window shell reports it. */
export const appVersion = (): Promise<string> => service<string>("app", "version");

/** Sets the document's title and, in the shell, the native window's; a shell that cannot is ignored. */
export async function setWindowTitle(title: string): Promise<void> {
  document.title = title;
  if (!bridge) return;
  try {
    await service("window", "setTitle", { title });
  } catch {
    // the document title still names the window
  }
}

/** The title the native side gave this window when it opened it; the document title in a browser. */
export async function windowTitle(): Promise<string> {
  if (!bridge) return document.title;
  return service<string>("window", "title");
}

/** Closes this window (the window rules of the shell decide whether "main" only hides). */
export async function closeWindow(): Promise<void> {
  if (bridge) return service("window", "close");
  window.close();
}

/** Holds this window's closes: while held, a close request reaches the page ("close-requested") instead of closing. */
export async function holdClose(hold: boolean): Promise<void> {
  if (bridge) return service("window", "holdClose", { hold });
}

/** Lets the user move the window by a custom title bar; does nothing in a browser. */
export async function startDragging(): Promise<void> {
  if (bridge) return service("window", "startDragging");
}

/** An update the updater found: its version and release notes (and the release date, which the page does not show). */
export interface FoundUpdate {
  version: string;
  notes: string | null;
}

export const updaterCommands = {
  /** The newer release the manifest offers, or null. */
  check: () => service<FoundUpdate | null>("updater", "check"),
  /** Downloads, verifies and installs the newer release the manifest offers. */
  downloadAndInstall: () => service<void>("updater", "downloadAndInstall"),
};

/** Restarts the program (after an update). */
export const relaunch = (): Promise<void> => service<void>("process", "relaunch");

/** Fetches a service file into the temporary folder and answers where it was put. */
export const fetchFile = (path: string): Promise<string> => invoke("api_fetch_file", { path });

interface SaveFilter {
  name: string;
  extensions: string[];
}

const saveDialog = (defaultPath: string, filters?: SaveFilter[]): Promise<string | null> =>
  service<string | null>("dialog", "save", filters ? { defaultPath, filters } : { defaultPath });

const filterFor = (extension: string): SaveFilter[] => [{ name: extension.toUpperCase(), extensions: [extension] }];

/** Saves a service file where the user chooses; null when the dialog was cancelled (and always in a browser). */
export async function downloadToFile(path: string, defaultName: string): Promise<string | null> {
  if (!bridge) return null;
  const dest = await saveDialog(defaultName);
  if (!dest) return null;
  await invoke("api_save_file", { path, dest });
  return dest;
}

function browserDownload(blob: Blob, fileName: string): string {
  const url = URL.createObjectURL(blob);
  const link = document.createElement("a");
  link.href = url;
  link.download = fileName;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
  return fileName;
}

export async function saveTextFile(text: string, fileName: string, extension: string): Promise<string | null> {
  if (!bridge) return browserDownload(new Blob([text], { type: "text/plain" }), fileName);
  const dest = await saveDialog(fileName, filterFor(extension));
  if (!dest) return null;
  await invoke("save_text_file", { dest, text });
  return dest;
}

export async function saveBytesFile(
  bytes: Uint8Array,
  fileName: string,
  extension: string,
  mimeType = "application/octet-stream",
): Promise<string | null> {
  if (!bridge) return browserDownload(new Blob([bytes.slice()], { type: mimeType }), fileName);
  const dest = await saveDialog(fileName, filterFor(extension));
  if (!dest) return null;
  await invoke("save_bytes_file", { dest, bytes: Array.from(bytes) });
  return dest;
}

/** Saves a service file into a chosen folder without writing over a file already there (that save fails with the code "exists"). */
export const saveNewFile = (path: string, dest: string): Promise<number> => invoke("api_save_file", { path, dest, replace: false });

/** Local files the user picks; cancel gives an empty list, and so does a browser. */
export async function pickFiles(): Promise<string[]> {
  if (!bridge) return [];
  const chosen = await service<string | string[] | null>("dialog", "open", { multiple: true, directory: false });
  if (chosen === null || chosen === undefined) return [];
  return Array.isArray(chosen) ? chosen : [chosen];
}

/** One local file of the given kinds the user picks; null when cancelled, and always in a browser. */
export async function pickFile(filterName: string, extensions: string[]): Promise<string | null> {
  if (!bridge) return null;
  const chosen = await service<string | string[] | null>("dialog", "open", {
    multiple: false,
    directory: false,
    filters: [{ name: filterName, extensions }],
  });
  const path = Array.isArray(chosen) ? chosen[0] : chosen;
  return path ? path : null;
}

/** A folder the user picks; null when cancelled, and always in a browser. */
export async function pickFolder(): Promise<string | null> {
  if (!bridge) return null;
  const chosen = await service<string | string[] | null>("dialog", "open", { multiple: false, directory: true });
  const path = Array.isArray(chosen) ? chosen[0] : chosen;
  return path ? path : null;
}

/** Opens one of the service's web pages in the system browser. */
export async function openWeb(path: string): Promise<void> {
  if (bridge) return invoke("open_web", { path });
  window.open(`${defaultServerAddress}${path}`, "_blank");
}

/** Prints the page; `orientation` is what a page of fixed pages asks for (WebKitGTK takes it only from the print set-up). */
export async function printWindow(orientation: "portrait" | "landscape" | null = null): Promise<void> {
  if (bridge) return invoke("print_window", { orientation });
  window.print();
}

/** Shows n on this window's badge, or removes the badge for 0; failures are ignored. */
export async function setDockBadge(n: number): Promise<void> {
  if (!bridge) return;
  try {
    await service("window", "setBadgeCount", { count: n > 0 ? n : null });
  } catch {
    // a shell without a badge keeps working without one
  }
}

/** The window-shell services the stores use: notifications, focus and events. */
export const shellServices = {
  isPermissionGranted: () => service<boolean>("notification", "isPermissionGranted"),
  requestPermission: () => service<string | boolean>("notification", "requestPermission"),
  notify: (title: string, body: string) => service<void>("notification", "notify", { title, body }),
};

/** Follows a shell event sent to every window; does nothing in a browser. */
export function listenShell<T>(event: string, handler: (payload: T) => void): () => void {
  return bridge ? bridge.listen<T>(event, handler) : () => {};
}

/** Sends a shell event to every window; a browser, or a shell that cannot, is ignored. */
export async function emitShell(event: string): Promise<void> {
  if (!bridge) return;
  try {
    await bridge.emit(event);
  } catch {
    // the other windows reload their lists on their own next time
  }
}

type DriveCommand = Extract<CommandName, `drive_${string}`>;

/** A case-folder command; only the firm-drive layer (web/shell/drive) calls these (a lint rule says so). */
export const driveCommand = <K extends DriveCommand>(command: K, ...args: CommandArgs<K>): Promise<Commands[K]["answer"]> => invoke(command, ...args);

let transfers = 0;

/**
 * A fresh id for a transfer's events: the caller's prefix ("up-", "ask-", "read-"), the time, a random
 * part and this window's counter. Events reach every window, so two windows starting a transfer in
 * the same millisecond must still differ.
 */
export function transferId(prefix: string): string {
  const random = crypto.getRandomValues(new Uint32Array(1))[0]!.toString(36);
  return `${prefix}${Date.now()}-${random}-${transfers++}`;
}

/**
 * Sends `body` to a service path whose answer is an event stream. `onEvent` hears the stream's own
 * events as they arrive: one per block of the answer, then "end"; or, for an error answer, one
 * "error" before the call rejects with the ApiError. Settles when the stream has ended.
 */
export async function apiStream(prefix: string, path: string, body: unknown, onEvent: (event: StreamEvent) => void): Promise<void> {
  const id = transferId(prefix);
  // listening first: the first events may come before the command's call has even been answered
  const stop = listenShell<StreamEvent>("stream", (event) => {
    if (event.id === id) onEvent(event);
  });
  try {
    await invoke("api_stream", { id, path, body: body === undefined ? null : body });
  } finally {
    stop();
  }
}

/** Sends a local file as the one part of a form upload to a service path; answers the service's JSON. */
export const apiMultipart = <T = unknown>(path: string, file: string, field = "file"): Promise<T> =>
  asAnswer<T>(invoke("api_multipart", { path, file, field }));

/** Runs the upload command of the upload queue. */
export const uploadFile = (args: Commands["api_upload"]["args"]) => invoke("api_upload", args);
