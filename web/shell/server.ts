import { defaultServer } from "../../config/build-settings.json";
import { readStorage, writeStorage } from "../api/local-storage";
import { storageKeys } from "../api/storage-keys";

/** The service address fixed at build time; the native side reads the same setting. */
export const defaultServerAddress: string = defaultServer;

/** The address to sign in against: "hv.server" when present, else the default. */
export function serverAddress(): string {
  return readStorage(storageKeys.server) ?? defaultServerAddress;
}

/** Stores the trimmed address, or the default when it is blank, so the key is always present afterwards. */
export function setServerAddress(address: string): void {
  const trimmed = address.trim();
  writeStorage(storageKeys.server, trimmed === "" ? defaultServerAddress : trimmed);
}
