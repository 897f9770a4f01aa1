import type { SelectOption } from "../../../shell/kit/fields";
import { timeTexts } from "./texts";

// The UTBMS code lists of litigation time and expenses, with their short names.

type CodeList = Readonly<Record<string, string>>;

export const taskCodes: CodeList = {
  L110: "Fact investigation/development",
  L120: "Analysis/strategy",
  L130: "Experts/consultants",
  L140: "Document/file management",
  L150: "Budgeting",
  L160: "Settlement/non-binding ADR",
  L190: "Other case assessment, development and administration",
  L210: "Pleadings",
  L220: "Preliminary injunctions/provisional remedies",
  L230: "Court mandated conferences",
  L240: "Dispositive motions",
  L250: "Other written motions and submissions",
  L310: "Written discovery",
  L320: "Document production",
  L330: "Depositions",
  L340: "Expert discovery",
  L350: "Discovery motions",
  L390: "Other discovery",
  L410: "Fact witnesses",
  L420: "Expert witnesses",
  L430: "Written motions and submissions",
  L440: "Other trial preparation and support",
  L450: "Trial and hearing attendance",
  L460: "Post-trial motions and submissions",
  L470: "Enforcement",
  L510: "Appellate motions and submissions",
  L520: "Appellate briefs",
  L530: "Oral argument",
};

export const activityCodes: CodeList = {
  A101: "Plan and prepare for",
  A102: "Research",
  A103: "Draft/revise",
  A104: "Review/analyze",
  A105: "Communicate (in firm)",
  A106: "Communicate (with client)",
  A107: "Communicate (other outside counsel)",
  A108: "Communicate (other external)",
  A109: "Appear for/attend",
  A110: "Manage data/files",
  A111: "Other",
};

export const expenseCodes: CodeList = {
  E101: "Copying",
  E102: "Outside printing",
  E103: "Word processing",
  E104: "Facsimile",
  E105: "Telephone",
  E106: "Online research",
  E107: "Delivery services/messengers",
  E108: "Postage",
  E109: "Local travel",
  E110: "Out-of-town travel",
  E111: "Meals",
  E112: "Court fees",
  E113: "Subpoena fees",
  E114: "Witness fees",
  E115: "Deposition transcripts",
  E116: "Trial transcripts",
  E117: "Trial exhibits",
  E118: "Litigation support vendors",
  E119: "Experts",
  E120: "Private investigators",
  E121: "Arbitrators/mediators",
  E122: "Local counsel",
  E123: "Other professionals",
  E124: "Other",
};

/** "{code} {name}"; an unknown code alone. */
export function codeLabel(list: CodeList, code: string): string {
  const name = list[code];
  return name ? `${code} ${name}` : code;
}

/** A code select's options: "None", then every code with its name. */
export const codeOptions = (list: CodeList): SelectOption[] => [
  { value: "", label: timeTexts.none },
  ...Object.keys(list).map((code) => ({ value: code, label: codeLabel(list, code) })),
];
