import type { FilesSettings, FilesSettingsUpdate } from "../matters";

// The files settings of sample mode: one set for the page, kept in memory.

const stored: FilesSettings = {
  allowFirmDrive: true,
  defaultFileLocation: "FIRM_DRIVE",
  composerDraftLocation: "FIRM_DRIVE",
  aiOnLocalFiles: true,
  fingerprintCheck: "OPEN",
  shareLabel: "\\\\hollis-nas\\Matters",
};

/** The stored settings, as GET "/files-settings" answers them. */
export function sampleFilesSettings(): FilesSettings {
  return { ...stored };
}

/**
 * PATCH "/files-settings": merges the change. While the firm drive is off the
 * answer shows every location as the service and AI off, but the stored
 * values stay, so turning the drive on again brings them back.
 */
export function sampleUpdateFilesSettings(change: FilesSettingsUpdate): FilesSettings {
  Object.assign(stored, Object.fromEntries(Object.entries(change).filter(([, value]) => value !== undefined)));
  if (stored.allowFirmDrive) return { ...stored };
  return { ...stored, defaultFileLocation: "HALVANTO", composerDraftLocation: "HALVANTO", aiOnLocalFiles: false };
}
