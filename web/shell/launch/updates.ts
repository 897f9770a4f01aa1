import { readStorage, writeStorage } from "../../api/local-storage";
import { storageKeys } from "../../api/storage-keys";
import { relaunch, updaterCommands, type FoundUpdate } from "../commands";
import { isDesktop } from "../desktop";
import { errorText, toast } from "../stores/toasts";
import { updateCheckInterval, updateTexts, updateToastMs } from "./texts";

// The update flow: a check at most once a day at launch, the "ready" toast,
// and installing through the updater service followed by a relaunch.

let held: FoundUpdate | null = null;

/** Asks the updater; keeps what it finds for `installUpdate` and stamps the time, also when nothing was found. */
export async function checkForUpdate(): Promise<FoundUpdate | null> {
  const found = await updaterCommands.check();
  held = found ? { version: found.version, notes: found.notes ?? null } : null;
  writeStorage(storageKeys.updatesLastCheck, String(Date.now()));
  return held;
}

/** When the last check was; absent or unreadable counts as never. */
function lastCheck(): number {
  const stamp = Number(readStorage(storageKeys.updatesLastCheck) ?? 0);
  return Number.isFinite(stamp) ? stamp : 0;
}

/**
 * True when a day has passed since the last check. A stamp in the future (a
 * clock that was set ahead) counts as due, so it cannot hold checks off.
 */
export function updateCheckDue(now: number, last: number = lastCheck()): boolean {
  return last > now || now - last >= updateCheckInterval;
}

/** The launch window's check: at most once a day, in the shell only; every failure is ignored. */
export async function checkForUpdateAtLaunch(now = Date.now()): Promise<void> {
  if (!isDesktop || !updateCheckDue(now)) return;
  try {
    const found = await checkForUpdate();
    if (found) announceUpdate(found.version);
  } catch {
    // the next launch tries again
  }
}

export function announceUpdate(version: string): void {
  toast(updateTexts.ready(version), {
    ms: updateToastMs,
    action: { label: updateTexts.restart, run: () => void installUpdate() },
  });
}

/** Installs the update found (checking first when none is held) and restarts the program. */
export async function installUpdate(): Promise<void> {
  if (!held) {
    try {
      await checkForUpdate();
    } catch {
      return;
    }
  }
  const update = held;
  if (!update) {
    toast(updateTexts.upToDate);
    return;
  }
  toast(updateTexts.downloading(update.version));
  try {
    await updaterCommands.downloadAndInstall();
    await relaunch();
  } catch (error) {
    toast(errorText(error, updateTexts.failed), { tone: "error" });
  }
}
