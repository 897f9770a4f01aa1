import { useCallback, useState } from "react";
import { type Can, type PanelKey, panelToOpen } from "./registry";

export interface PanelSelection {
  /** The panel column is shown. */
  open: boolean;
  setOpen: (open: boolean) => void;
  selected: PanelKey | null;
  select: (key: PanelKey) => void;
  /** Shows the column with the first offered panel among the keys; unknown keys do nothing. */
  openPanel: (keys: readonly string[]) => void;
}

/** The document view's panel column state: whether it is shown and which tab is chosen. */
export function usePanelSelection(can: Can, initiallyOpen = true): PanelSelection {
  const [open, setOpen] = useState(initiallyOpen);
  const [selected, select] = useState<PanelKey | null>(null);
  const openPanel = useCallback(
    (keys: readonly string[]) => {
      const key = panelToOpen(keys, can);
      if (!key) return;
      setOpen(true);
      select(key);
    },
    [can],
  );
  return { open, setOpen, selected, select, openPanel };
}
