// Saves of one document run one at a time: a save asked for while another
// runs waits and then saves the latest text once.

export interface SaveQueue {
  /** Marks the text as changed and saves it soon. */
  request: () => void;
  /** Saves now when there are unsaved changes; settles when nothing is pending. */
  flush: () => Promise<void>;
  dirty: () => boolean;
}

export function saveQueue(save: () => Promise<void>, delayMs: number): SaveQueue {
  let changed = false;
  let running: Promise<void> | null = null;
  let timer: ReturnType<typeof setTimeout> | undefined;
  const run = (): Promise<void> => {
    clearTimeout(timer);
    if (running) return running.then(() => (changed ? run() : undefined));
    if (!changed) return Promise.resolve();
    changed = false;
    running = save()
      .catch((error: unknown) => {
        changed = true;
        throw error;
      })
      .finally(() => {
        running = null;
      });
    return running;
  };
  return {
    request: () => {
      changed = true;
      clearTimeout(timer);
      timer = setTimeout(() => void run().catch(() => undefined), delayMs);
    },
    flush: run,
    dirty: () => changed || running !== null,
  };
}
