import { closeWindow, showCases } from "../commands";
import { isDesktop } from "../desktop";
import { endSession } from "../session";
import { errorText, toast } from "../stores/toasts";
import { frameTexts } from "./texts";

// Leaving a case or item window for the case list, and window commands that fail.

/** Shows the case list, then closes this window (in a browser the page itself becomes the list). */
export async function leaveForCases(): Promise<void> {
  await showCases().catch(() => {});
  if (isDesktop) await closeWindow().catch(() => {});
}

/** Sign-out from a case window: end the session, show the case list, close this window. */
export async function signOutFromCase(): Promise<void> {
  await endSession();
  await leaveForCases();
}

/** A window command that failed (it answers a plain text): an error toast. */
export const windowFailed = (error: unknown): void => void toast(errorText(error, frameTexts.windowFailed), { tone: "error" });
