import type { PracticeArea } from "../../api/enums";
import { product } from "../launch/texts";

// The new-case window's texts, steps and labels.

export const practiceAreaLabels: Readonly<Record<PracticeArea, string>> = {
  LITIGATION: "Litigation",
  CRIMINAL_DEFENSE: "Criminal Defense",
  FAMILY: "Family",
  CORPORATE_TRANSACTIONS: "Corporate Transactions",
  CORPORATE: "Corporate",
  COMMERCIAL_CONTRACTS: "Commercial Contracts",
  EMPLOYMENT: "Employment",
  REAL_ESTATE: "Real Estate",
  INTELLECTUAL_PROPERTY: "Intellectual Property",
};

/** A practice area's label; a value the table does not know is shown unchanged. */
export const practiceAreaLabel = (value: string): string => practiceAreaLabels[value as PracticeArea] ?? value;

export const steps = [
  { key: "pleading", label: "Pleading" },
  { key: "details", label: "Details" },
  { key: "side", label: "Side" },
  { key: "reading", label: "Reading" },
  { key: "reveal", label: "Your Case" },
] as const;
export type StepKey = (typeof steps)[number]["key"];

/** The file types the pleading chooser offers. */
export const pleadingExtensions = ["pdf", "docx", "doc", "txt", "rtf", "png", "jpg", "jpeg", "tif", "tiff", "heic"];

/** An example client and prefix for the form's placeholders. */
export const examplePrefix = "HARBOR";

export const newCaseTexts = {
  title: "New Case",
  sample: "Sample",
  firm: "Firm",
  close: "Close",
  cancel: "Cancel",
  back: "Back",
  continue: "Continue",
  openCase: "Open Case",
  opening: "Opening…",
  unreachable: `Can’t reach ${product}`,
  cannotOpen: "You can’t open cases",
  cannotOpenHint: "Opening a case needs an owner, administrator or lead attorney of a firm. Ask your firm's administrator.",
  pleadingHeading: "Open a Case from a Pleading",
  pleadingHint: `A complaint, petition, counterclaim or amended pleading: PDF, Word or a scan. ${product} reads the caption, every claim and what each must prove, every person, date and sum, each tied to its paragraph.`,
  dropHere: "Drop the Pleading Here",
  dropKinds: "PDF, Word or Scan",
  chooseFile: "Choose File…",
  trySample: "Try the Sample Complaint",
  byHand: "Fill In by Hand",
  needsLitigation: "Reading a pleading needs the Litigation module",
  needsApp: `Reading your own pleading needs the ${product} app. Try the sample complaint.`,
  needsAccount: `Reading your own pleading needs a ${product} account. Try the sample complaint.`,
  pleadingFilter: "Pleading",
  detailsHeading: "Case Details",
  sampleFile: "Sample complaint.pdf",
  readingCaption: "Reading the caption",
  scan: "Scan",
  noParagraphs: "No numbered paragraphs found. Choose a complaint or petition.",
  unreadable: "That file couldn’t be read.",
  court: "Court",
  caseNumber: "Case Number",
  judge: "Judge",
  plaintiffs: "Plaintiffs",
  defendants: "Defendants",
  separate: "Separate several with semicolons.",
  caseName: "Case Name",
  juryDemand: "Jury Demand",
  sideHeading: "Which Side Does the Firm Act For?",
  sideHint: "The client is the side the firm acts for. The case's proof board is set from it.",
  plaintiff: "Plaintiff",
  defendant: "Defendant",
  youProve: "What you must prove",
  theyProve: "What they must prove",
  readPleading: "Read the Pleading",
  notOpened: "The case couldn’t be opened.",
  saving: "Saving the pleading",
  notSaved: "The pleading couldn’t be saved.",
  practiceArea: "Practice Area",
  client: "Client",
  clientHint: "Who the firm acts for in this case.",
  caption: "Caption",
  evidencePrefix: "Evidence Prefix",
  prefixHintBefore: "Every document in the case is cited with it, as in",
  prefixHintAfter: "2 to 12 letters, digits or hyphens. Left blank, it is taken from the client's name.",
  filed: "Filed",
  exampleName: "Harbor Freight Lines v. Calder Marine",
  exampleClient: "Harbor Freight Lines, Inc.",
} as const;

export const paragraphsText = (n: number): string => `${n} paragraphs`;
export const countsText = (n: number): string => (n === 1 ? "1 count" : `${n} counts`);

export const readingViewTexts = {
  stopped: "The reading stopped",
  progress: "Progress",
  sheet: "Pleading",
  board: "What the reading found",
  claims: "Claims",
  needsReview: "Needs review",
  heading: "Heading",
  against: "Against",
  noParagraph: "No ¶",
  cast: "Parties and People",
  sums: "Sums",
  byRule: "By rule",
  dates: "Dates",
  datesHint: "Dates exactly as the pleading states them. Brivan QOR does not calculate deadlines.",
  allegations: "Allegations",
  count: (n: number) => `Count ${n}`,
  elements: (n: number) => `${n} elements`,
} as const;

/** Minutes, ":" and two-digit seconds. */
export const clockText = (ms: number): string => {
  const seconds = Math.floor(ms / 1000);
  return `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, "0")}`;
};

export const revealTexts = {
  claim: "Claim",
  claims: "Claims",
  elements: "Elements",
  people: "People and Companies",
  dates: "Dates",
  allegations: "Allegations",
  paragraphs: "Paragraphs",
  sought: (n: number) => `Sought · ¶${n}`,
  readIn: (clock: string) => `Read in ${clock}`,
  youProve: "What You Must Prove",
  theyProve: "What They Must Prove",
  needsReview: "Needs review",
  proveHint: "Each claim's elements as the reading found them, with the paragraphs that plead them. Backed by evidence: 0 until documents are added and read.",
  noClaims: "No claims found",
  count: (n: number) => `Count ${n}`,
  pleaded: (k: number, m: number) => `Pleaded ${k}/${m} · Evidence 0`,
  against: "Against",
  gaps: "Gaps in the Pleading",
  thin: "Where It’s Thin",
  byRule: "By rule",
  gapsHint: "Found by rule from the pleading's own text: elements no paragraph pleads, allegations on information and belief, damages elements with no figure. Whether any of it matters is for the attorney.",
  nothingFlagged: "Nothing flagged",
  sums: "Sums",
  noSums: "None stated",
  watchAgain: "Watch Again",
} as const;
