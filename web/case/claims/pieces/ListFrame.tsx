import { useEffect, type ReactNode } from "react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { ListToolbar } from "../../../shell/kit/bars";
import { EmptyInspector } from "../../../shell/kit/inspector";
import { claimsTexts } from "../texts";

// The frame every claims list shares: the toolbar with its filter and
// inspector toggle, the grid beside the inspector, the status text, and the
// list's sheets below.

interface Props {
  ctx: ViewContext;
  title: string;
  total: number;
  extra?: ReactNode;
  filter: string;
  onFilter: (value: string) => void;
  /** The status text when nothing is selected, such as "20 facts". */
  totalText: string;
  selected: number;
  grid: ReactNode;
  /** The inspector of a single selection, or null. */
  inspector: ReactNode | null;
  children?: ReactNode;
}

export function ListFrame({ ctx, title, total, extra, filter, onFilter, totalText, selected, grid, inspector, children }: Props) {
  const { setStatus } = ctx;
  const status = selected > 0 ? claimsTexts.selected(selected) : totalText;
  useEffect(() => setStatus(status), [setStatus, status]);
  return (
    <div className="claims-section">
      <ListToolbar
        title={title}
        count={total}
        extra={extra}
        filter={filter}
        filterChange={onFilter}
        inspector={ctx.inspector}
        inspectorToggle={ctx.toggleInspector}
      />
      <div className="split">
        {grid}
        {ctx.inspector && (inspector ?? <EmptyInspector />)}
      </div>
      {children}
    </div>
  );
}

/** A grid's open, open-in-window and quick-look actions for one item kind. */
export function openers<R>(ctx: Pick<ViewContext, "openItem" | "openWindow" | "quickLook">, kind: string, id: (row: R) => string, tabTitle: (row: R) => string, windowTitle = tabTitle) {
  return {
    onOpen: (row: R) => ctx.openItem(kind, id(row), tabTitle(row)),
    onOpenWindow: (row: R) => ctx.openWindow(kind, id(row), windowTitle(row)),
    onQuickLook: (row: R) => ctx.quickLook(kind, id(row), windowTitle(row)),
  };
}
