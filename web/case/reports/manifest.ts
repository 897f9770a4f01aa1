import type { EvidenceRow } from "../../api/evidence";
import type { ExportManifest } from "../../api/reports";

// The export's parts as the sample backend sizes them: the uploaded
// documents in code order, filled greedily into parts of at most 250 MiB.

export const partLimit = 250 * 1024 * 1024;

const codeOrder = new Intl.Collator("en", { numeric: true });

export function manifestOf(rows: readonly Pick<EvidenceRow, "code" | "byteSize" | "location">[]): ExportManifest {
  const uploaded = rows.filter((r) => r.location !== "FIRM_DRIVE").sort((a, b) => codeOrder.compare(a.code, b.code));
  const parts: ExportManifest["parts"] = [];
  for (const row of uploaded) {
    const last = parts[parts.length - 1];
    if (last && last.bytes + row.byteSize <= partLimit) {
      last.last = row.code;
      last.documents += 1;
      last.bytes += row.byteSize;
    } else parts.push({ part: parts.length + 1, first: row.code, last: row.code, documents: 1, bytes: row.byteSize });
  }
  return {
    documents: uploaded.length,
    bytes: uploaded.reduce((sum, r) => sum + r.byteSize, 0),
    parts,
    firmDrive: { count: rows.length - uploaded.length },
  };
}
