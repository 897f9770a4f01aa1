// The firm-drive layer's messages, as the user reads them.

export const driveTexts = {
  noFolder: "Choose this case’s folder on the firm drive first.",
  needsDesktop: "The firm drive needs the desktop app.",
  folderNotSet: "This case’s folder isn’t set on this computer.",
} as const;

/** The error value a layer operation throws: shown like any service error. */
export const driveError = (message: string) => ({ status: 0, code: "drive", message });
