// The one page-side declaration of the desktop shell's bridge object. Only
// web/shell may touch it; everything else goes through the wrappers there.
export interface HalvantoBridge {
  /** Runs a named native command; resolves with its result, rejects with an ApiError object or a plain text. */
  invoke<T = unknown>(command: string, args?: Record<string, unknown>): Promise<T>;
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
