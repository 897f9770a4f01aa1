import { useEffect, type ReactNode } from "react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { ListToolbar } from "../../../shell/kit/bars";
import { EmptyInspector } from "../../../shell/kit/inspector";

// The frame of every chronology list: the toolbar with its filter and
// inspector toggle, the list beside the inspector, the status text, and the
// section's sheets below.

interface Props {
  ctx: ViewContext;
  title: string;
  total: number;
  extra?: ReactNode;
  filter: string;
  onFilter: (value: string) => void;
  status: string;
  body: ReactNode;
  inspector: ReactNode | null;
  below?: ReactNode;
  children?: ReactNode;
}

export function SectionFrame({ ctx, title, total, extra, filter, onFilter, status, body, inspector, below, children }: Props) {
  const { setStatus } = ctx;
  useEffect(() => setStatus(status), [setStatus, status]);
  return (
    <div className="chronology-section">
      <ListToolbar title={title} count={total} extra={extra} filter={filter} filterChange={onFilter} inspector={ctx.inspector} inspectorToggle={ctx.toggleInspector} />
      <div className="split">
        <div className="chronology-main">
          {body}
          {below}
        </div>
        {ctx.inspector && (inspector ?? <EmptyInspector />)}
      </div>
      {children}
    </div>
  );
}
