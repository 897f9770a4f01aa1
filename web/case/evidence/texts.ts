// The evidence section's texts and constants, as the user reads them.

export const evidenceTexts = {
  title: "Evidence",
  conflict: "Someone else changed this document while you had it open. Their version is showing now; make your change again.",
  unreachable: "The file isn’t reachable on this computer",
  noMatches: "No matches",
  noEvidence: "No evidence yet",
  cantLoad: "Can’t load the evidence.",
  addFiles: "Add files",
  readInPleading: "Read In a Pleading",
  firmDrive: "Firm drive",
  service: "Brivan QOR",
  flagged: "Flagged",
  askAi: "Ask AI",
  edit: "Edit",
  whyItMatters: "Why it matters",
  linkedTo: "Linked to",
  notLinked: "Not linked yet",
  family: "Family",
  notes: "Notes",
  addNote: "Add a note",
  add: "Add",
  unconfirmed: "unconfirmed",
  doesntMatch: "Doesn’t match",
} as const;

export const editTexts = {
  privilegeHint: "Privilege is an attorney's determination; it is recorded in the audit trail.",
  criticalHint: "A critical flag needs its reason.",
  notesHint: "Work product: clients and experts don't see these.",
  notSet: "Not set",
} as const;

export const viewerTexts = {
  notFound: "Not found",
  cantOpen: "Can’t open this item",
  opening: "Opening…",
  previousPage: "Previous page",
  nextPage: "Next page",
  zoomOut: "Zoom out",
  zoomIn: "Zoom in",
  openWindow: "Open in New Window",
  details: "Details",
  noOriginal: "Your role can’t open the original",
  noPreview: "No preview",
  cantShow: "Can’t show this file",
  loading: "Loading…",
  onDrive: "On the firm drive",
  cantReadDrive: "Can’t read the firm drive",
  checkingDrive: "Checking the firm drive…",
  driveOffline: "Firm drive offline",
  notInFolder: "Not in the case folder",
  chooseFolder: "Choose case folder…",
  requestUpload: "Request upload",
  reading: "Reading…",
  noText: "No text in this file.",
  cantReadText: "Can’t read the text of this file.",
  mismatch: "Fingerprint doesn’t match the original added on ",
  sampleNote: "Sample document. The sample case has no originals.",
  unknownCustodian: "Unknown custodian",
  undated: "undated",
} as const;

/** Zoom in percent and its steps. */
export const zoomLimits = { start: 100, min: 50, max: 200, step: 10 } as const;

/** How long a firm-drive check is reused for one item and folder. */
export const driveCheckMs = 60_000;

/** The grid's narrowest layout. */
export const listMinWidth = 760;
