import { useEffect, useState } from "react";
import { onStorageChange } from "../api/local-storage";
import { storageKeys } from "../api/storage-keys";
import { backendKind, setBackendPreference } from "./backendChoice";
import { authCommands } from "./commands";
import { isApiError } from "./errors";
import { queryClient } from "./queryClient";

// Ending the session, and how windows that stay open follow a sign-out made
// in another window.

/** True for a read the service refused because the session is over (expired, or revoked from another device). */
export const sessionRefused = (error: unknown): boolean => isApiError(error) && error.status === 401;

/** Signs out of the live service (a failure is ignored) and forgets the data source. */
export async function endSession(): Promise<void> {
  if (backendKind() === "live") await authCommands.signOut().catch(() => {});
  setBackendPreference(null);
}

/**
 * Calls `onSignedOut` when another window leaves the live service while this
 * one shows its data, after dropping every cached query, so no live case data
 * stays on screen after a sign-out. Returns the function that stops watching.
 */
export function watchSignOut(onSignedOut: () => void): () => void {
  let kind = backendKind();
  return onStorageChange(storageKeys.backend, () => {
    const now = backendKind();
    if (kind === "live" && now !== "live") {
      onSignedOut();
      queryClient.clear();
    }
    kind = now;
  });
}

/** True once this window has been signed out by another one. */
export function useSignedOut(): boolean {
  const [signedOut, setSignedOut] = useState(false);
  useEffect(() => watchSignOut(() => setSignedOut(true)), []);
  return signedOut;
}
