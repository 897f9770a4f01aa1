// The texts of the Composer's panels.

export const panelTexts = {
  tabs: { review: "Review", evidence: "Evidence", authority: "Authority", ai: "Ask AI", compare: "Compare" },
  column: "Document panels",
  loading: "Loading…",
  noPanels: "No panels for this matter",
};
