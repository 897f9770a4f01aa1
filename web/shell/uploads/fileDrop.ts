import { useEffect, useRef, useState } from "react";
import { listenShell } from "../commands";
import { isDesktop } from "../desktop";

// Files dragged onto the window from the desktop. The shell delivers them
// with their local paths as the event "file-drop".

export interface FileDropEvent {
  type: "enter" | "over" | "leave" | "drop";
  paths?: string[];
}

/** Follows drops while enabled inside the desktop shell; answers whether files hover. */
export function useFileDrop(onDrop: (paths: string[]) => void, enabled: boolean): boolean {
  const [hovering, setHovering] = useState(false);
  const handler = useRef(onDrop);
  useEffect(() => {
    handler.current = onDrop;
  });
  useEffect(() => {
    if (!isDesktop || !enabled) return;
    const stop = listenShell<FileDropEvent>("file-drop", (event) => {
      if (event.type === "enter" || event.type === "over") setHovering(true);
      else {
        setHovering(false);
        if (event.type === "drop" && event.paths && event.paths.length > 0) handler.current(event.paths);
      }
    });
    return () => {
      stop();
      setHovering(false);
    };
  }, [enabled]);
  return hovering;
}
