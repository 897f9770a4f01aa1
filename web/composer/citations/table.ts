import { isAuthorityCite } from "../model/links";
import { type AuthoritySnapshot, type ComposerTree, collect } from "../model/tree";
import { formatAuthority } from "./authority";

export type AuthorityGroupKey = "cases" | "constitution" | "statutes" | "rules";

/** The groups of the table of authorities, in order. */
export const authorityGroups: readonly { key: AuthorityGroupKey; label: string }[] = [
  { key: "cases", label: "Cases" },
  { key: "constitution", label: "Constitutional provisions" },
  { key: "statutes", label: "Statutes" },
  { key: "rules", label: "Rules" },
];

/**
 * The group of an authority: cases have no code; a code citing a constitution,
 * a rule ("R." as an abbreviation, "Rule", "Rules") or else a statute. The
 * statute compilations this system knows ("U.S.C.", "C.R.S.") are statutes
 * even though "C.R.S." holds an "R.".
 */
export function authorityGroup(snapshot: AuthoritySnapshot): AuthorityGroupKey {
  const cite = snapshot.code?.cite;
  if (cite === undefined) return "cases";
  if (/\bConst\b|Constitution/i.test(cite)) return "constitution";
  if (/U\.S\.C\.|C\.R\.S\./.test(cite)) return "statutes";
  if (/\bR\.|\bRules?\b/i.test(cite)) return "rules";
  return "statutes";
}

export interface TableOfAuthoritiesEntry {
  key: string;
  group: AuthorityGroupKey;
  /** The full citation without pin. */
  label: string;
  /** Where the case name ends in the label; 0 for statutes and rules. */
  nameEnd: number;
  citeIds: string[];
}

const groupOrder = (group: AuthorityGroupKey) => authorityGroups.findIndex((each) => each.key === group);
const englishText = new Intl.Collator("en", { sensitivity: "base" });

/** The blocks the tables list: those after the last table of contents or of authorities. */
export function blocksAfterTables(tree: ComposerTree): ComposerTree["content"] {
  const last = tree.content.findLastIndex(
    (block) => block.type === "tableOfContents" || block.type === "tableOfAuthorities",
  );
  return tree.content.slice(last + 1);
}

/** The entries of the table of authorities: one per authority, grouped and sorted by label. */
export function tableOfAuthoritiesEntries(tree: ComposerTree): TableOfAuthoritiesEntry[] {
  const entries = new Map<string, TableOfAuthoritiesEntry>();
  for (const cite of blocksAfterTables(tree).flatMap((block) => collect(block, isAuthorityCite))) {
    const { id, snapshot, authorityId, name } = cite.attrs ?? {};
    if (!id || !snapshot) continue;
    const key = authorityId || `cite:${snapshot.code?.cite ?? snapshot.title}`;
    let entry = entries.get(key);
    if (!entry) {
      const label = formatAuthority(snapshot, { form: "full", name });
      entry = {
        key,
        group: authorityGroup(snapshot),
        label: label.text,
        nameEnd: snapshot.code ? 0 : (label.name?.end ?? 0),
        citeIds: [],
      };
      entries.set(key, entry);
    }
    entry.citeIds.push(id);
  }
  return [...entries.values()].sort(
    (a, b) => groupOrder(a.group) - groupOrder(b.group) || englishText.compare(a.label, b.label),
  );
}
