// File names for exports, as the discovery sections save them and the
// sample's evidence names its files on the firm drive.

/** A name fit for a file: apostrophes dropped, every run of other characters than letters, digits and "-" one blank. */
export function safeFileName(name: string): string {
  return name
    .replace(/[’']/g, "")
    .replace(/[^A-Za-z0-9-]+/g, " ")
    .trim();
}
