// Enumeration values as words, the way the overview and the sample's report
// tables show a value that has no label of its own.

/** An enumeration value in sentence case: "FACT_FINDER" is "Fact finder". */
export function sentenceCase(value: string): string {
  const text = value.replace(/_/g, " ").toLowerCase();
  return text.charAt(0).toUpperCase() + text.slice(1);
}
