// Local storage that never fails: a read that throws counts as no value, a
// write that throws is ignored. Writing null removes the key. The only code
// that touches the storage object (a lint rule says so); beside the contract
// because the sample backend keeps the matters made in sample mode there.

function store(): Storage | null {
  try {
    return typeof localStorage === "undefined" ? null : localStorage;
  } catch {
    return null;
  }
}

export function readStorage(key: string): string | null {
  try {
    return store()?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

export function writeStorage(key: string, value: string | null): void {
  try {
    const s = store();
    if (value === null) s?.removeItem(key);
    else s?.setItem(key, value);
  } catch {
    // a full or refused storage keeps the old value
  }
}

/**
 * Follows the writes other windows make to one key; `handler` gets the new
 * value (null when removed or when the whole storage was cleared).
 * Returns the function that stops following.
 */
export function onStorageChange(key: string, handler: (value: string | null) => void): () => void {
  if (typeof window === "undefined") return () => {};
  const listener = (event: StorageEvent) => {
    if (event.key === key || event.key === null) handler(event.key === null ? null : event.newValue);
  };
  window.addEventListener("storage", listener);
  return () => window.removeEventListener("storage", listener);
}
