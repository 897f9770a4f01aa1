import { Bot, Building2, Cog, HardDrive, KeyRound, Link, Monitor, User, type LucideIcon } from "lucide-react";

// The preferences window's panes, in toolbar order. Each pane's view loads
// the first time it is shown (see PrefsWindow).

export const paneKeys = ["general", "account", "security", "devices", "firm", "files", "ai", "connections"] as const;
export type PaneKey = (typeof paneKeys)[number];

export interface Pane {
  key: PaneKey;
  label: string;
  icon: LucideIcon;
  /** Whether the pane works on the focus matter. */
  usesMatter: boolean;
}

export const panes: readonly Pane[] = [
  { key: "general", label: "General", icon: Cog, usesMatter: false },
  { key: "account", label: "Account", icon: User, usesMatter: false },
  { key: "security", label: "Security", icon: KeyRound, usesMatter: false },
  { key: "devices", label: "Devices", icon: Monitor, usesMatter: false },
  { key: "firm", label: "Firm", icon: Building2, usesMatter: true },
  { key: "files", label: "Files", icon: HardDrive, usesMatter: true },
  { key: "ai", label: "AI", icon: Bot, usesMatter: true },
  { key: "connections", label: "Connections", icon: Link, usesMatter: false },
];

/** The pane of the address's `pane` value; none, or one the table does not know, is General. */
export function paneOf(value: string | null): Pane {
  return panes.find((pane) => pane.key === value) ?? panes[0]!;
}
