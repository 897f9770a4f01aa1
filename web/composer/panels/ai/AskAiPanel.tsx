import type { PanelProps } from "../host";

export function AskAiPanel({ host }: PanelProps) {
  return <div className="grid-state">{host.meta.title}</div>;
}
