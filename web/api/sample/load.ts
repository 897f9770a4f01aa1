// The sample backend's records, each family loaded the first time sample mode
// asks for it: a window working against the live service never downloads
// them, and the launch window fetches only the matters it lists. Production
// code reaches the sample records only through these loaders (a lint rule).

export const sampleRecords = {
  user: () => import("./user"),
  matters: () => import("./matters"),
  evidence: () => import("./evidence"),
  documents: () => import("./evidence-documents"),
  filesSettings: () => import("./files-settings"),
  claims: () => import("./claims"),
  claimsWrites: () => import("./claims-writes"),
};
