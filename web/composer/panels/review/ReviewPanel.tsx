import type { PanelProps } from "../host";

export function ReviewPanel({ host }: PanelProps) {
  return <div className="grid-state">{host.meta.title}</div>;
}
