import type { ProductionItem } from "../../../api/production-sets";

// Which typed evidence codes a production would gain.

export interface VaultRow {
  id: string;
  code: string;
  title: string;
}

/** The codes of the field: split at blanks, commas and semicolons, upper-cased, each once. */
export const codesOf = (text: string): string[] => [
  ...new Set(
    text
      .split(/[\s,;]+/)
      .filter(Boolean)
      .map((c) => c.toUpperCase()),
  ),
];

/** The evidence found for the codes and not yet in the set, and the codes not in the vault; codes already in the set are dropped. */
export function documentsToAdd(text: string, vault: readonly VaultRow[], items: readonly Pick<ProductionItem, "code" | "evidenceId">[]) {
  const found: VaultRow[] = [];
  const missing: string[] = [];
  for (const code of codesOf(text)) {
    if (items.some((i) => i.code.toUpperCase() === code)) continue;
    const row = vault.find((r) => r.code.toUpperCase() === code);
    if (!row) missing.push(code);
    else if (!items.some((i) => i.evidenceId === row.id)) found.push(row);
  }
  return { found, missing };
}
