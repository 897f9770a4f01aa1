import { isTextEntry } from "../typing";
import { createStore } from "./store";
import { errorText, toast } from "./toasts";

// User operations that can be undone and redone, with their toasts.

export interface Operation {
  label: string;
  run: () => Promise<unknown>;
  undo: () => Promise<unknown>;
  refresh?: () => void;
}

const limit = 50;
export const undoStack = createStore<Operation[]>([]);
export const redoStack = createStore<Operation[]>([]);

const lowerFirst = (text: string) => text.charAt(0).toLowerCase() + text.slice(1);

export async function performOperation(operation: Operation): Promise<boolean> {
  try {
    await operation.run();
  } catch (error) {
    toast(errorText(error), { tone: "error" });
    return false;
  }
  operation.refresh?.();
  undoStack.set((stack) => [...stack, operation].slice(-limit));
  redoStack.set([]);
  toast(operation.label, { action: { label: "Undo", run: () => void undo() } });
  return true;
}

/**
 * Creates outside the undo stack, so that a failed create pushes nothing and
 * shows its error; then pushes an operation that creates again on redo and
 * removes the newest record on undo. Resolves to the first record, or null
 * when the create failed.
 */
export async function performCreation<T extends { id: string }>(
  create: () => Promise<T>,
  remove: (id: string) => Promise<unknown>,
  label: (record: T) => string,
  refresh?: () => void,
): Promise<T | null> {
  let record: T;
  try {
    record = await create();
  } catch (error) {
    toast(errorText(error), { tone: "error" });
    return null;
  }
  let current = record;
  let first = true;
  await performOperation({
    label: label(record),
    run: async () => {
      if (first) first = false;
      else current = await create();
    },
    undo: () => remove(current.id),
    refresh,
  });
  return record;
}

/**
 * Sends writes that go on their own, all at once. When one is refused the others have changed the
 * data all the same, so it is read again (when any went through) before the first refusal is thrown.
 */
export async function allOrRefresh(writes: readonly Promise<unknown>[], refresh: () => void): Promise<void> {
  const results = await Promise.allSettled(writes);
  const refused = results.find((result): result is PromiseRejectedResult => result.status === "rejected");
  if (!refused) return;
  if (results.some((result) => result.status === "fulfilled")) refresh();
  throw refused.reason;
}

/** For changes that cannot be undone. */
export async function runWithToast(message: string, action: () => Promise<unknown>, after?: () => void): Promise<boolean> {
  try {
    await action();
  } catch (error) {
    toast(errorText(error), { tone: "error" });
    return false;
  }
  after?.();
  toast(message);
  return true;
}

async function move(from: typeof undoStack, to: typeof undoStack, step: (op: Operation) => Promise<unknown>, done: string, fallback?: string) {
  const operation = from.get().at(-1);
  if (!operation) return;
  try {
    await step(operation);
  } catch (error) {
    toast(fallback ? errorText(error, fallback) : errorText(error), { tone: "error" });
    return;
  }
  from.set((stack) => {
    const at = stack.lastIndexOf(operation);
    return at < 0 ? stack : [...stack.slice(0, at), ...stack.slice(at + 1)];
  });
  to.set((stack) => [...stack, operation].slice(-limit));
  operation.refresh?.();
  toast(`${done} ${lowerFirst(operation.label)}`);
}

// An operation leaves its stack only once its step has answered, so a press
// while another undo or redo is still answering waits for it: otherwise it
// would take the same operation again.
let moving: Promise<void> = Promise.resolve();
function afterMoving(next: () => Promise<void>): Promise<void> {
  const done = moving.then(next);
  moving = done.catch(() => undefined);
  return done;
}

export async function undo(): Promise<void> {
  if (isTextEntry(document.activeElement)) {
    document.execCommand("undo");
    return;
  }
  await afterMoving(() => move(undoStack, redoStack, (op) => op.undo(), "Undid", "Couldn’t undo that."));
}

export async function redo(): Promise<void> {
  if (isTextEntry(document.activeElement)) {
    document.execCommand("redo");
    return;
  }
  await afterMoving(() => move(redoStack, undoStack, (op) => op.run(), "Redid"));
}
