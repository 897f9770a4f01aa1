import { readStorage } from "../../api/local-storage";
import { storageKeys } from "../../api/storage-keys";
import { shellServices } from "../commands";
import { isDesktop } from "../desktop";

// System notifications while the window is in the background.

export type NotifyKind = "upload" | "ai";

/** Sends a notification when the window is not focused and the user wants this kind; every failure is silent. */
export async function notifyIfAway(title: string, body: string, kind: NotifyKind = "upload"): Promise<void> {
  if (!isDesktop || document.hasFocus()) return;
  if (readStorage(kind === "upload" ? storageKeys.notifyUploads : storageKeys.notifyAi) === "off") return;
  try {
    let granted = await shellServices.isPermissionGranted();
    if (!granted) {
      const answer = await shellServices.requestPermission();
      granted = answer === true || answer === "granted";
    }
    if (granted) await shellServices.notify(title, body);
  } catch {
    // no notification service: the user still sees the window when they return
  }
}
