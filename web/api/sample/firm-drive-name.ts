// The names the sample case gives its files in the case folder.

/**
 * A name (before its extension) as a file on Windows, macOS and Linux can
 * hold it: each run of the characters none of them allows in a file name
 * (the path separators, `: * ? " < > |` and control characters), with the
 * blanks among and beside them, becomes one blank, and the ends are
 * trimmed. Commas, periods, accents, ampersands and parentheses stay. What
 * is left of dots alone ("." or "..") would be a step in a path rather than
 * a file, so it comes back empty, as a name with nothing left does.
 */
export function firmDriveName(name: string): string {
  const kept = name.replace(/\s*(?:[\\/:*?"<>|\p{Cc}]\s*)+/gu, " ").trim();
  return /^\.+$/.test(kept) ? "" : kept;
}
