import type { SegmentRole } from "../../api/assistant";

// The assistant panel's texts and constants in one place.

export const assistantTexts = {
  title: "Ask AI",
  close: "Close",
  thisCase: "This case",
  askingAbout: (label: string | undefined) => (label ? `Asking about ${label}` : "Asking about the whole case"),
  askTab: "Ask",
  agentsTab: "Agents",
  running: "running",
  emptyAbout: (label: string | undefined) => `Ask about ${label ?? "this case"}`,
  send: "Ask",
  drivePaused: "AI is off for firm-drive files",
  couldNotAnswer: "The assistant could not answer.",
  cutOff: "The answer was cut off.",
  stage: {
    asking: "Asking…",
    draft: "Writing…",
    searching: "Searching the case…",
    writing: (sources: number | undefined) => `Writing from ${sources ?? "the"} sources…`,
    checking: "Checking against sources…",
  },
  notInRecord: "Not in the record",
  reviewLine: "AI answer — needs review",
  keepBar: "AI answer · needs review",
  copy: "Copy",
  saveWord: "Save as Word…",
  saveWordLabel: "Save as Word",
  print: "Print",
  suggested: "Suggested · needs review",
  runAgent: (label: string | null) => `Run ${label ?? "agent"}`,
  draftingLater: "Drafting comes with Composer",
  filesRead: (n: number) => `${n === 1 ? "1 file" : `${n} files`} read from firm drive · not stored`,
  filesReadTip: "The text was sent with this question only and was not stored.",
  source: "source",
  sourceMissing: "Source not in this answer’s list",
  checked: "Checked",
  failedCheck: "Failed a check",
  notFullyChecked: "Not fully checked",
  inference: "Inference",
  inferenceTip: "Drawn from the sources, not stated in them · needs review",
  copied: "Answer copied",
  notCopied: "The answer could not be copied.",
  saved: "Answer saved",
  notSaved: "The answer could not be saved.",
  notPrinted: "Printing didn’t start.",
  fileName: (words: string) => `Ask AI – ${words}.docx`,
  fileNameFallback: "answer",
} as const;

export const sectionHeadings: Readonly<Record<SegmentRole, string>> = {
  answer: "Answer",
  supporting: "What supports it",
  contradicting: "What cuts against it",
};

/** Paragraph regrouping: a single line under `single` stays whole; pairs over `pair` close; a last sentence joins under `append`. */
export const paragraphLimits = { single: 360, pair: 280, append: 420 } as const;

/** Words whose full stop ends no sentence. */
export const abbreviations = [
  "no", "nos", "v", "vs", "inc", "llc", "llp", "ltd", "co", "corp", "u.s", "u.s.c", "c.f.r", "f.r.c.p", "mr", "mrs", "ms", "dr", "st",
  "jr", "sr", "e.g", "i.e", "ex", "fed", "civ", "crim", "evid", "r", "p", "stat", "ann", "app", "supp", "cir", "cal", "colo", "ariz",
  "tex", "n.y", "para", "sec", "art", "cf", "id", "approx", "dept", "jan", "feb", "mar", "apr", "aug", "sept", "sep", "oct", "nov", "dec",
] as const;

/** The Word document's look. */
export const docxLook = { font: "Calibri", sizeHalfPoints: 22, chipColour: "1F4E79", reviewColour: "5B3FA8", afterTwips: 160, beforeReviewTwips: 240, line: 300 } as const;

export const docxMime = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";

/** The request id prefix of a question's stream. */
export const askPrefix = "ask-";

/** The characters a saved answer's file name cannot hold. */
export const fileNameUnsafe = /[\\/:*?"<>|]+/g;
export const fileNameWords = 7;

export const agentTexts = {
  specialists: "Specialists",
  runs: "Runs",
  run: "Run",
  openWitness: "Open a witness",
  openCount: "Open a count",
  task: (label: string, focus: string | undefined) => `${label} on ${focus ?? "the case"}`,
  toReview: (n: number) => `${n} to review`,
  failed: "Failed",
  running: "Running",
  notStarted: "The agent didn’t start.",
  finished: (label: string, found: number) => `${label} finished · ${found} for review`,
  review: "Review",
  notifyTitle: (label: string) => `${label} finished`,
  notifyBody: (found: number) => `${found} suggestions are waiting for review`,
  fallbackLabel: "Agent",
} as const;
