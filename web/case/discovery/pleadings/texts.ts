// The pleadings section's own texts.

export const pleadingTexts = {
  pleadings: "Pleadings",
  matrix: "Matrix",
  responses: "Responses",
  counts: {
    pleadings: (n: number) => `${n} pleadings`,
    allegations: (n: number) => `${n} allegations`,
    responses: (n: number) => `${n} responses`,
  },
  allResponses: "All responses",
  responseOption: (label: string, n: number) => `${label} (${n})`,
  noPleadings: "No pleadings",
  noAllegations: "No allegations",
  noResponses: "No responses",
  noMatches: "No matches",
  noParagraphs: "No paragraphs",
  record: (label: string, n: number) => (n > 1 ? `Record ${label} for ${n}` : `Record ${label}`),
  complaintParagraph: (n: string) => `Complaint ¶ ${n}`,
  responseSelect: (answer: string) => `Response · ${answer}`,
  notRecorded: "Not recorded",
  allegation: "Allegation",
  none: "None",
  answersLine: (complaint: string, n: string) => `Answers ${complaint} ¶ ${n}`,
  caseNo: (docket: string) => `Case No. ${docket}`,
  filed: "Filed",
};
