import { useMemo, useRef } from "react";
import type { Capability } from "../../api/enums";
import type { MatterDetail } from "../../api/matters";
import { standingText } from "./standing";
import type { ViewContext } from "./viewContext";

// One `ViewContext` per key (a tab's key, or "ai", "quicklook", "sheet"),
// kept while nothing it depends on changes, so views don't render again for
// nothing.

export type WindowActions = Omit<ViewContext, "matterId" | "inspector" | "setStatus" | "can" | "readOnly">;

/** True when the matter's capabilities hold the name; nothing is granted before the matter is known. */
export const canIn =
  (matter: Pick<MatterDetail, "capabilities"> | undefined) =>
  (capability: Capability): boolean =>
    matter?.capabilities.includes(capability) ?? false;

export const isReadOnly = (matter: Pick<MatterDetail, "standing"> | undefined): boolean =>
  matter ? standingText(matter.standing) !== null : false;

export function useViewContexts(
  matterId: string,
  matter: MatterDetail | undefined,
  inspector: boolean,
  actions: WindowActions,
  setStatus: (key: string, text: string | null) => void,
): (key: string) => ViewContext {
  // The actions are rebuilt on every render; the contexts call the latest ones.
  const latest = useRef(actions);
  latest.current = actions;
  const status = useRef(setStatus);
  status.current = setStatus;
  const capabilities = matter?.capabilities;
  const readOnly = isReadOnly(matter);

  return useMemo(() => {
    const can = canIn(capabilities ? { capabilities } : undefined);
    const made = new Map<string, ViewContext>();
    return (key: string) => {
      let ctx = made.get(key);
      if (!ctx) {
        ctx = {
          matterId,
          openArea: (section) => latest.current.openArea(section),
          openItem: (kind, id, title) => latest.current.openItem(kind, id, title),
          openWindow: (kind, id, title) => latest.current.openWindow(kind, id, title),
          quickLook: (kind, id, title) => latest.current.quickLook(kind, id, title),
          inspector,
          toggleInspector: () => latest.current.toggleInspector(),
          setStatus: (text) => status.current(key, text),
          can,
          readOnly,
          askAi: (question, focus) => latest.current.askAi(question, focus),
        };
        made.set(key, ctx);
      }
      return ctx;
    };
  }, [matterId, capabilities, readOnly, inspector]);
}
