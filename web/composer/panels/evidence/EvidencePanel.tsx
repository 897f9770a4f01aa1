import type { PanelProps } from "../host";

export function EvidencePanel({ host }: PanelProps) {
  return <div className="grid-state">{host.meta.title}</div>;
}
