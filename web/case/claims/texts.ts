import { countHeading, toRoman } from "../../api/count-numerals";

// The claims sections' own texts: titles, empty states, questions to the
// assistant and the labels that several views share.

export const claimsTexts = {
  opening: "Opening…",
  notFound: "Not found",
  cantOpen: (what: string) => `Can’t open this ${what}`,
  noMatches: "No matches",
  selected: (n: number) => `${n} selected`,
  askAi: "Ask AI",
  askAiAbout: "Ask AI About This",
  edit: "Edit",
  openInNewWindow: "Open in New Window",
  inspector: "Inspector",
  allegation: "Allegation",
  noEvidence: "No evidence",
  noneLinked: "None linked",
  notPleaded: "Not pleaded",
  needsReview: "Needs review",
  counsel: "Counsel",
  doubleClickToOpen: "Double-click to open",
};

export const countTexts = {
  counts: "Counts",
  allElements: "All elements",
  total: (n: number, mode: "counts" | "elements") => `${n} ${mode}`,
  noCounts: "No counts yet",
  noElements: "No elements yet",
  editCount: "Edit Count…",
  assessElement: "Assess Element…",
  copyClaims: (n: number) => (n === 1 ? "Copy Claim" : `Copy ${n} Claims`),
  copyElement: "Copy Element",
  question: (number: number, title: string) => `How strong is Count ${toRoman(number)}, ${title}, and what is missing?`,
  focus: (number: number, title: string) => ({ countId: String(number), label: countHeading(number, title) }),
  supported: (s: number, n: number) => `${s} of ${n} supported`,
  openGaps: (n: number) => `${n} open`,
  setElementStatus: (ref: string, status: string) => `Set ${ref} to ${status.toLowerCase()}`,
  assessedElement: (ref: string) => `Assessed element ${ref}`,
  noNotes: "No notes",
  nothingPleaded: "Nothing pleaded",
  noFactsLinked: "No facts linked",
  noEvidenceLinked: "No evidence linked",
  noWitnessesLinked: "No witnesses linked",
  noGaps: "No gaps",
  noneOpen: "None open",
  notAssessed: "Not assessed",
  notConfirmed: "Not confirmed",
  assessment: "Assessment",
};

export const factTexts = {
  facts: "Facts",
  total: (n: number) => `${n} facts`,
  noFacts: "No facts yet",
  fact: (n: number) => `Fact ${n}`,
  addFact: "Add fact",
  editFact: "Edit Fact…",
  linkEvidence: "Link Evidence…",
  linkWitness: "Link Witness…",
  deleteFact: "Delete Fact…",
  copyFacts: (n: number) => (n === 1 ? "Copy Fact" : `Copy ${n} Facts`),
  question: (n: number) => `What supports Fact ${n}, and what cuts against it?`,
  none: "None",
  unconfirmedLink: "Unconfirmed link",
  contradicts: "Contradicts",
};

export const issueTexts = {
  issues: "Issues",
  total: (n: number) => `${n} issues`,
  noIssues: "No open issues",
  addIssue: "Add issue",
  resolve: "Resolve",
  reopen: "Reopen",
  open: "Open",
};

export const contradictionTexts = {
  contradictions: "Contradictions",
  total: (n: number) => `${n} contradictions`,
  noneRecorded: "None recorded",
  contradiction: "Contradiction",
  noSource: "No source",
  decide: "Decide",
  change: "Change",
  reopen: "Reopen",
  notDecided: "Not decided",
  noneOffered: "None offered",
  foundByAgent: "Found by agent",
  contradictionAgent: "Contradiction agent",
};
