import { useState } from "react";

// A sheet's save: busy while it runs, closed when the work answers
// something (a saved record, or true).

export function useSaving(close: () => void) {
  const [busy, setBusy] = useState(false);
  const save = async <T>(work: () => Promise<T>): Promise<T> => {
    setBusy(true);
    try {
      const done = await work();
      if (done) close();
      return done;
    } finally {
      setBusy(false);
    }
  };
  return { busy, save };
}
