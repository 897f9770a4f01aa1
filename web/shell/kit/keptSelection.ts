import { type Dispatch, type SetStateAction, useEffect } from "react";

// A list's selection names rows by id; after a refresh (another window deleted one, an undo took one
// back) it keeps only the ids still among the rows, so a toolbar never acts on a row that is gone.
// The selection is left as it is, the same array, when every id is still there.

/** Keeps `setSelection`'s ids to those of `rows` each time the rows change; nothing while they load. */
export function useSelectionKeptToRows(rows: readonly { id: string }[] | undefined, setSelection: Dispatch<SetStateAction<string[]>>): void {
  useEffect(() => {
    if (!rows) return;
    const ids = new Set(rows.map((row) => row.id));
    setSelection((current) => (current.every((id) => ids.has(id)) ? current : current.filter((id) => ids.has(id))));
  }, [rows, setSelection]);
}
