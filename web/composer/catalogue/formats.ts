import type { CourtFormat } from "../model/tree";
import { buildCatalogue } from "./build";
import { jurisdictions } from "./records";
import { courtText, stateFromCourt } from "./states";

/** The catalogue: every court's format, in the order of the jurisdiction list. */
export const courtFormats: readonly CourtFormat[] = buildCatalogue(jurisdictions);

/** The format used when a key is unknown: common federal practice. */
export const fallbackCourtFormat: CourtFormat = {
  key: "federal",
  label: "Federal district court (general)",
  system: "general",
  state: null,
  level: "general",
  match: [],
  page: { widthIn: 8.5, heightIn: 11 },
  margins: { topIn: 1, rightIn: 1, bottomIn: 1, leftIn: 1 },
  font: { family: "Times New Roman", sizePt: 12 },
  bodySpacing: 2,
  footnoteSizePt: 12,
  lineNumbers: false,
  pleadingPaper: null,
  pageNumbers: "bottom-center",
  caption: "boxed",
  caseNumberLabel: "Case No.",
  filerBlock: false,
  courtHeading: null,
  source: { rule: "", url: "", checked: "", notes: "" },
  status: "unverified",
  firmId: null,
  sourceNote: "Common federal practice. Each court's local rules govern — confirm before filing.",
};

/** The first format with the key, else the fallback. */
export function courtFormatByKey(key: string, formats: readonly CourtFormat[] = courtFormats): CourtFormat {
  return formats.find((format) => format.key === key) ?? fallbackCourtFormat;
}

/**
 * The key of the format proposed for a court text: the format with the longest
 * match phrase found in the text (the earlier one on equal length), else
 * "federal". A state court's format competes only when its state is the state
 * the text names, found as `stateFromCourt` finds it: longest name first, so a
 * West Virginia court never gets a Virginia format, nor an Arkansas court a
 * Kansas one.
 */
export function matchCourtFormat(court: string, formats: readonly CourtFormat[] = courtFormats): string {
  const text = courtText(court);
  const state = stateFromCourt(court);
  let best: { key: string; length: number } | null = null;
  for (const format of formats) {
    if (format.system === "state" && format.state && format.state !== state) continue;
    for (const phrase of format.match) {
      const needle = phrase.toLowerCase();
      if (needle !== "" && text.includes(needle) && (best === null || needle.length > best.length)) {
        best = { key: format.key, length: needle.length };
      }
    }
  }
  return best?.key ?? "federal";
}
