// The claims queries' keys. The third element of every key is the matter id,
// which is what the claims refresh matches.

export const claimsKeys = {
  counts: (matterId: string) => ["claims", "counts", matterId] as const,
  count: (matterId: string, number: string | null) => ["claims", "count", matterId, number] as const,
  elements: (matterId: string) => ["claims", "elements", matterId] as const,
  facts: (matterId: string) => ["claims", "facts", matterId] as const,
  fact: (matterId: string, id: string | null) => ["claims", "fact", matterId, id] as const,
  issues: (matterId: string) => ["claims", "issues", matterId] as const,
  issue: (matterId: string, id: string | null) => ["claims", "issue", matterId, id] as const,
  contradictions: (matterId: string) => ["claims", "contradictions", matterId] as const,
  contradiction: (matterId: string, id: string | null) => ["claims", "contradiction", matterId, id] as const,
  evidencePick: (matterId: string) => ["claims", "evidence-pick", matterId] as const,
  peoplePick: (matterId: string) => ["claims", "people-pick", matterId] as const,
};

/** True for every claims query of the matter. */
export const isClaimsQueryOf = (matterId: string) => (query: { queryKey: readonly unknown[] }) =>
  query.queryKey[0] === "claims" && query.queryKey[2] === matterId;
