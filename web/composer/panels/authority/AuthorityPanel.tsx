import type { PanelProps } from "../host";

export function AuthorityPanel({ host }: PanelProps) {
  return <div className="grid-state">{host.meta.title}</div>;
}
