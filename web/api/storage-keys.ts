// Every local-storage key of the interface (per computer, shared by all
// windows of the program). Per-matter keys are built from their prefix.
export const storageKeys = {
  /** "live" or "sample": the data source the page last chose. */
  backend: "hv.backend",
  /** The service address to sign in against. */
  server: "hv.server",
  /** "light" or "dark"; absent follows the system. */
  theme: "hv.theme",
  /** "last"; absent opens on the case list. */
  openAtLaunch: "hv.openAtLaunch",
  /** "off" turns upload notifications off. */
  notifyUploads: "hv.notify.uploads",
  /** "off" turns assistant notifications off. */
  notifyAi: "hv.notify.ai",
  /** Time of the last update check, milliseconds since 1970 as decimal text. */
  updatesLastCheck: "hv.updates.lastCheck",
  /** "open" or "closed": the navigator's counts group. */
  navCounts: "hv.nav.counts",
  /** JSON array of the matters created in sample mode. */
  sampleOpened: "hv.sample.opened",
  /** "table" or "timeline". */
  timelineMode: "chronology.timeline.mode",
} as const;

/** The case folder of a matter on this computer. */
export const driveKey = (matterId: string): string => `hv.drive.${matterId}`;
