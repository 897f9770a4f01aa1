import { product } from "../launch/texts";

// The case and item windows' texts and constants.

export const frameTexts = {
  product,
  opening: "Opening…",
  switchCase: "Switch case",
  search: "Search this case",
  askAi: "Ask AI",
  noTabs: "No tabs open",
  tabs: "Open tabs",
  close: (title: string) => `Close ${title}`,
  settings: "Settings",
  settingsItem: "Settings…",
  signOut: "Sign Out",
  hideCounts: "Hide counts",
  showCounts: "Show counts",
  signedOut: "Signed out",
  notOnCase: "You’re not on this case",
  cantOpen: "Can’t open this case",
  cases: "Cases",
  sampleCase: "Sample case",
  offline: "Offline",
  connected: "Connected",
  synced: (ago: string) => `Synced ${ago}`,
  askAiNotYet: "Ask AI is not available yet.",
  askAiInCaseWindow: "Ask AI is in the case window",
  cantOpenItem: "Can’t open this item",
  viewFailed: "This view couldn’t be shown.",
  auditLog: "Audit Log",
  windowFailed: "The window didn’t open.",
} as const;

export const paletteTexts = {
  title: "Search this case",
  placeholder: "Go to, evidence code or title, another case",
  noMatches: "No matches",
} as const;

export const switcherTexts = {
  title: "Switch Case",
  filter: "Filter cases",
  none: "No cases",
  allCases: "All Cases",
  cancel: "Cancel",
  open: "Open",
  closed: "Closed",
} as const;

export const quickLookTexts = {
  open: "Open",
  openWindow: "Open in New Window",
  close: "Close",
  noPreview: "No preview",
} as const;

/** How often the case window refetches its matter. */
export const matterRefetchMs = 30_000;
/** How often the status bar redraws its "Synced" time. */
export const syncedRedrawMs = 5_000;
