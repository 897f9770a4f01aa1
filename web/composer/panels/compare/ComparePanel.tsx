import type { PanelProps } from "../host";

export function ComparePanel({ host }: PanelProps) {
  return <div className="grid-state">{host.meta.title}</div>;
}
