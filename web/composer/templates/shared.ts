import type { BlockNode } from "../model/tree";
import { h2, h3, n, p, signatureBlockNode } from "./blocks";
import type { TemplateFacts } from "./facts";

/** The certificate of service that closes served filings. */
export function certificateOfService(): BlockNode[] {
  return [
    h2("CERTIFICATE OF SERVICE", "center"),
    p(
      "I hereby certify that on [date], I electronically filed the foregoing with the Clerk of Court using the CM/ECF system, which will send notification of such filing to all counsel of record.",
    ),
    signatureBlockNode("short"),
  ];
}

/** The jury demand, when the matter has one. */
export function juryDemandBlocks(facts: TemplateFacts): BlockNode[] {
  if (!facts.juryDemand) return [];
  return [
    h2("JURY DEMAND", "center"),
    p(`${facts.representingSide ?? "[Party]"} demands a trial by jury on all issues so triable.`),
  ];
}

const romanNumerals = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "XIII", "XIV", "XV"];

/** A count's number as it heads the count: a Roman numeral from 1 to 15, else the digits. */
export function countNumeral(number: number): string {
  return (Number.isInteger(number) && romanNumerals[number - 1]) || String(number);
}

/** The parties of a role as a caption would name them: one name, or the first and "et al.". */
export function partyNames(facts: TemplateFacts, role: string): string {
  const names = facts.parties.filter((party) => party.role === role).map((party) => party.name);
  if (names.length === 0) return role === "PLAINTIFF" ? "Plaintiff" : "Defendant";
  return names.length === 1 ? (names[0] ?? "") : `${names[0]}, et al.`;
}

/** The body shared by motions, oppositions, briefs and memoranda. */
export function briefBody(intro: string | null): BlockNode[] {
  const opening = intro
    ? [
        h2("INTRODUCTION"),
        p(intro),
        h2("BACKGROUND"),
        p("[Set out the facts the court needs, each supported by the record.]"),
      ]
    : [];
  return [
    ...opening,
    h2("LEGAL STANDARD"),
    p("[State the governing standard and its source.]"),
    h2("ARGUMENT"),
    h3("A. [First argument heading]"),
    p("[Argument.]"),
    h3("B. [Second argument heading]"),
    p("[Argument.]"),
    h2("CONCLUSION"),
    p("[State precisely the relief requested.]"),
    signatureBlockNode("full"),
    ...certificateOfService(),
  ];
}

export interface DiscoveryRequest {
  rule: string;
  item: string;
  intro: string;
  count: number;
}

const requestHeadings: Readonly<Record<string, string>> = {
  INTERROGATORY: "INTERROGATORIES",
  "REQUEST FOR ADMISSION": "REQUESTS FOR ADMISSION",
};

/** The body of interrogatories and requests for production or admission. */
export function discoveryRequestBody(facts: TemplateFacts, request: DiscoveryRequest): BlockNode[] {
  const serving = facts.representingSide ?? "[Serving party]";
  const served = partyNames(facts, facts.representingSide === "Plaintiff" ? "DEFENDANT" : "PLAINTIFF");
  const items = Array.from({ length: request.count }, (_, index) => [
    h3(`${request.item} NO. ${index + 1}:`),
    p(`[${request.intro}]`),
  ]).flat();
  return [
    p(`${serving}, under ${request.rule}, serves the following on ${served}, to be answered within thirty days of service.`),
    h2("DEFINITIONS"),
    n(`“You” and “Your” mean ${served} and anyone acting on its behalf.`),
    n(
      "“Document” has the full meaning given in Rule 34(a)(1)(A) of the Federal Rules of Civil Procedure, including electronically stored information.",
    ),
    n("[Define any other term used in these requests.]"),
    h2("INSTRUCTIONS"),
    n("[State the instructions for answering, including the time period each request covers.]"),
    h2(requestHeadings[request.item] ?? "REQUESTS FOR PRODUCTION"),
    ...items,
    signatureBlockNode("full"),
    ...certificateOfService(),
  ];
}
