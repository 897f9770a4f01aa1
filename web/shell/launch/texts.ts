// The launch window's texts and constants.

export const product = "Brivan QOR";

export const launchTexts = {
  caption: "Case management for law firms",
  signInHeading: "Sign in",
  signIn: "Sign in with your browser",
  waiting: "Finish signing in in your browser.",
  cancel: "Cancel",
  sample: "Open the sample case",
  server: "Server",
  serverButton: "Server…",
  unreachable: `Can’t reach ${product}.`,
  signInFailed: "Sign-in failed.",
  updateHeading: "Update required",
  restartToUpdate: "Restart to Update",
} as const;

export const caseListTexts = {
  title: "Cases",
  sample: "Sample",
  filter: "Filter",
  newCase: "New Case",
  open: "Open",
  signIn: "Sign in",
  signOut: "Sign out",
  grid: "Cases",
  columns: { case: "Case", number: "Number", role: "Your role", firm: "Firm", court: "Court" },
  closed: "Closed",
  failed: "Can’t load your cases",
  none: "No cases yet",
  first: "Open Your First Case",
  noMatches: "No matches",
} as const;

export const updateTexts = {
  ready: (version: string) => `${product} ${version} is ready`,
  restart: "Restart to Update",
  upToDate: `${product} is up to date`,
  downloading: (version: string) => `Downloading ${product} ${version}…`,
  failed: "The update didn’t install.",
} as const;

/** The update check runs at most once in this many milliseconds. */
export const updateCheckInterval = 86_400_000;
/** How long the "ready" toast stays. */
export const updateToastMs = 20_000;
