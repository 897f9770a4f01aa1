import { apiMeta, appVersion } from "../commands";
import { isDesktop } from "../desktop";
import { serverAddress } from "../server";

// The service's minimum desktop version against this program's own.

const parts = (version: string): number[] | null => {
  const numbers = version.split(".").map((part) => (/^\d+$/.test(part.trim()) ? Number(part) : Number.NaN));
  return numbers.some(Number.isNaN) ? null : numbers;
};

/**
 * True when `version` is below `minimum`, comparing the first three parts as
 * numbers (a missing part counts as 0). A text that is not a dotted version
 * gives false, so a strange answer never blocks the launch.
 */
export function isBelow(version: string, minimum: string): boolean {
  const have = parts(version);
  const need = parts(minimum);
  if (!have || !need) return false;
  for (let i = 0; i < 3; i++) {
    const a = have[i] ?? 0;
    const b = need[i] ?? 0;
    if (a !== b) return a < b;
  }
  return false;
}

/** True when this program must be updated before use; any failure counts as no. */
export async function needsUpdate(): Promise<boolean> {
  if (!isDesktop) return false;
  try {
    const [meta, version] = await Promise.all([apiMeta(serverAddress()), appVersion()]);
    const minimum = (meta as { minDesktopVersion?: unknown } | null)?.minDesktopVersion;
    if (typeof minimum !== "string" || typeof version !== "string") return false;
    return isBelow(version, minimum);
  } catch {
    return false;
  }
}
