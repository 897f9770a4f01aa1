import { useState } from "react";

/**
 * A sheet's save: busy while the operation runs; the sheet closes when it
 * succeeds (true or a record) and stays open when it fails (its error toast
 * comes from the operation).
 */
export function useSheetSave(close: () => void) {
  const [busy, setBusy] = useState(false);
  const save = async <T>(operation: () => Promise<T>): Promise<T> => {
    setBusy(true);
    const result = await operation();
    setBusy(false);
    if (result) close();
    return result;
  };
  return { busy, save };
}
