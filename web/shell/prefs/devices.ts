import type { Device } from "../../api/session";

// The Devices pane's decisions: order, platform names, confirmation texts.

/** The current device first, then the most recently used. */
export function orderDevices(devices: readonly Device[]): Device[] {
  return [...devices].sort((a, b) => Number(b.current) - Number(a.current) || Date.parse(b.lastUsedAt) - Date.parse(a.lastUsedAt));
}

export function platformName(platform: string): string {
  if (platform === "mac") return "Mac";
  if (platform === "windows") return "Windows";
  return "Desktop";
}

export const signOutOthersTitle = (n: number): string => `Sign out ${n} other ${n === 1 ? "device" : "devices"}?`;
