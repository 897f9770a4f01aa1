import { useEffect, type ReactNode } from "react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { ListToolbar } from "../../../shell/kit/bars";
import { EmptyInspector } from "../../../shell/kit/inspector";
import { timeTexts } from "./texts";

// The frame every tab of the time section shares: its toolbar with the
// filter and inspector toggle, the body beside the inspector, and the
// status text ("{n} selected" while rows are selected).

interface Props {
  ctx: ViewContext;
  title: string;
  count?: number;
  extra?: ReactNode;
  filter?: string;
  onFilter?: (value: string) => void;
  status: string;
  selected: number;
  children: ReactNode;
  /** The inspector of a single selection, or null; undefined for a tab without one. */
  inspector?: ReactNode | null;
  below?: ReactNode;
}

export function TabFrame({ ctx, title, count, extra, filter, onFilter, status, selected, children, inspector, below }: Props) {
  const { setStatus } = ctx;
  const text = selected > 0 ? timeTexts.selected(selected) : status;
  useEffect(() => setStatus(text), [setStatus, text]);
  const withInspector = inspector !== undefined;
  return (
    <div className="time-tab">
      <ListToolbar
        title={title}
        count={count}
        extra={extra}
        filter={filter}
        filterChange={onFilter}
        inspector={withInspector ? ctx.inspector : undefined}
        inspectorToggle={withInspector ? ctx.toggleInspector : undefined}
      />
      <div className="split">
        <div className="time-main">{children}</div>
        {withInspector && ctx.inspector && (inspector ?? <EmptyInspector />)}
      </div>
      {below}
    </div>
  );
}

/** A range of days: "From" date, "to", "To" date; an emptied field is ignored. */
export function RangeFields({ from, to, change }: { from: string; to: string; change: (from: string, to: string) => void }) {
  return (
    <span className="time-range">
      <input className="input" type="date" aria-label={timeTexts.from} value={from} onChange={(e) => e.target.value && change(e.target.value, to)} />
      <span className="muted">{timeTexts.rangeTo}</span>
      <input className="input" type="date" aria-label={timeTexts.to} value={to} onChange={(e) => e.target.value && change(from, e.target.value)} />
    </span>
  );
}
