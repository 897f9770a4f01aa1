// Query keys of the families the shell owns. Keys are arrays whose first
// element names the family; invalidating a family prefix refreshes every
// query of it. Sections keep their own key factories beside their data.

export const queryKeys = {
  matters: () => ["matters"] as const,
  firms: () => ["firms"] as const,
  me: () => ["me"] as const,
  matter: (matterId: string) => ["matter", matterId] as const,
  evidence: (matterId: string) => ["evidence", matterId] as const,
  filesSettings: (matterId: string) => ["files-settings", matterId] as const,
  driveStatus: (root: string) => ["drive-status", root] as const,
};
