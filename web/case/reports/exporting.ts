import type { ExportManifest } from "../../api/reports";
import { isApiError } from "../../shell/errors";
import { freeName, joinPath, partFileName } from "./fileNames";

// Saving an export's parts into a folder, one after another. A part never
// replaces a file already there: it is saved under the next free name.

/** Saves one service file at a path, failing with the code "exists" rather than replacing a file. */
export type SaveNew = (path: string, dest: string) => Promise<unknown>;

export interface ExportOutcome {
  saved: string[];
  /** Parts saved under another name because their own was taken. */
  renamed: number;
}

const taken = (error: unknown) => isApiError(error) && error.code === "exists";

export async function exportParts(
  manifest: Pick<ExportManifest, "parts">,
  folder: string,
  base: string,
  partPath: (n: number) => string,
  save: SaveNew,
  progress: (n: number) => void,
): Promise<ExportOutcome> {
  const total = manifest.parts.length;
  const outcome: ExportOutcome = { saved: [], renamed: 0 };
  for (const part of manifest.parts) {
    progress(part.part);
    const wanted = partFileName(base, part.part, total);
    const tried = new Set<string>();
    let name = wanted;
    for (;;) {
      try {
        await save(partPath(part.part), joinPath(folder, name));
        break;
      } catch (error) {
        if (!taken(error)) throw error;
        tried.add(name);
        name = freeName(wanted, tried);
      }
    }
    if (name !== wanted) outcome.renamed += 1;
    outcome.saved.push(name);
  }
  return outcome;
}
