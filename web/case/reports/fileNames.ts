// The names of the files this area saves.

/** "{matter}-{slug}.{format}": the matter's name kept to word characters, blanks, "." and "-", blanks made "-", lower-cased. */
export function reportFileName(matterName: string, slug: string, format: string): string {
  const base = matterName
    .replace(/[^\w .-]/g, "")
    .trim()
    .replace(/\s+/g, "-")
    .toLowerCase();
  return `${base}-${slug}.${format}`;
}

export const auditFileName = (matterId: string): string => `${matterId}-audit-log.csv`;

/** The export's part name: the matter's name (else its id) with other characters made "_", cut to 80. */
export function exportBaseName(matterName: string | null | undefined, matterId: string): string {
  const name = matterName && matterName.trim() !== "" ? matterName : matterId;
  return name.replace(/[^\w .-]/g, "_").slice(0, 80);
}

export const partFileName = (base: string, n: number, total: number): string => `${base} - part ${n} of ${total}.zip`;

/** A free name beside the taken ones: "{stem} (2).zip", "(3)", … */
export function freeName(name: string, taken: ReadonlySet<string>): string {
  if (!taken.has(name)) return name;
  const dot = name.lastIndexOf(".");
  const stem = dot > 0 ? name.slice(0, dot) : name;
  const ext = dot > 0 ? name.slice(dot) : "";
  for (let n = 2; ; n++) {
    const candidate = `${stem} (${n})${ext}`;
    if (!taken.has(candidate)) return candidate;
  }
}

/** A path in a folder, with the folder's own separator. */
export function joinPath(folder: string, name: string): string {
  const separator = folder.includes("\\") && !folder.includes("/") ? "\\" : "/";
  return folder.endsWith(separator) ? `${folder}${name}` : `${folder}${separator}${name}`;
}
