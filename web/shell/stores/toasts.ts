import { createStore } from "./store";

// Toasts of one window: at most three show, oldest first.

export interface ToastAction {
  label: string;
  run: () => void;
}

export interface Toast {
  id: number;
  text: string;
  tone: "info" | "error";
  action?: ToastAction;
}

export const toasts = createStore<Toast[]>([]);
let lastId = 0;

const shown = 3;
const defaultMs = 5000;
const errorMs = 8000;

/** Shows a toast, pushing out the oldest beyond three; answers its id. */
export function toast(text: string, options: { tone?: Toast["tone"]; action?: ToastAction; ms?: number } = {}): number {
  const tone = options.tone ?? "info";
  const id = ++lastId;
  const entry: Toast = options.action ? { id, text, tone, action: options.action } : { id, text, tone };
  toasts.set((list) => [...list.slice(-(shown - 1)), entry]);
  setTimeout(() => dismissToast(id), options.ms ?? (tone === "error" ? errorMs : defaultMs));
  return id;
}

export function dismissToast(id: number): void {
  if (toasts.get().some((t) => t.id === id)) toasts.set((list) => list.filter((t) => t.id !== id));
}

/**
 * The text to show for a failure: the error's own message, else the fallback
 * followed by a plain error text, else the fallback alone.
 */
export function errorText(error: unknown, fallback = "That didn’t save."): string {
  if (typeof error === "object" && error !== null && typeof (error as { message?: unknown }).message === "string") {
    const message = (error as { message: string }).message;
    if (message.trim() !== "") return message;
    return fallback;
  }
  if (typeof error === "string" && error.trim() !== "") return `${fallback} ${error.trim()}`;
  return fallback;
}
