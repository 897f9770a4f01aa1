import type { BlockNode } from "../model/tree";
import { h2, n, p, signatureBlockNode } from "./blocks";
import type { TemplateDisclosures, TemplateFacts } from "./facts";

const noDisclosures: TemplateDisclosures = {
  rule: "[the applicable rule of civil procedure]",
  people: [],
  peopleAwaiting: 0,
  documents: [],
  damages: [],
  damagesAwaiting: 0,
  insurance: [],
};

function people(list: TemplateDisclosures, awaiting: number): BlockNode[] {
  const named = list.people.map(({ name, contact, subjects }) =>
    n(`${name}, ${contact.trim() || "[contact information]"}. Subjects: ${subjects.trim() || "[subjects to be stated]"}.`),
  );
  return [
    h2("A. INDIVIDUALS LIKELY TO HAVE DISCOVERABLE INFORMATION"),
    p(
      "The following individuals are likely to have discoverable information that the disclosing party may use to support its claims or defenses, with the subjects of that information:",
    ),
    ...(named.length > 0
      ? named
      : [n("[Name, address and telephone number of each individual, and the subjects of their information.]")]),
    ...(awaiting > 0
      ? [p(`[${awaiting} more ${awaiting === 1 ? "person is" : "people are"} awaiting attorney approval in Brivan QOR and not listed here.]`)]
      : []),
    n("Any individual identified in any other party's disclosures or discovery responses."),
  ];
}

function documents(list: TemplateDisclosures): BlockNode[] {
  const listed = list.documents.map(({ category, count, bates }) =>
    n(`${category}: ${count} ${count === 1 ? "document" : "documents"}${bates ? `, produced at ${bates}.` : ", to be produced."}`),
  );
  return [
    h2("B. DOCUMENTS, ELECTRONICALLY STORED INFORMATION AND TANGIBLE THINGS"),
    p(
      "The disclosing party may use the following documents, electronically stored information and tangible things in its possession, custody or control to support its claims or defenses:",
    ),
    ...(listed.length > 0 ? listed : [n("[Category and location of each group of documents.]")]),
    p(
      "Documents protected by the attorney-client privilege or the work-product doctrine are not disclosed here; any withheld from production will be logged as the rules require.",
    ),
  ];
}

function damages(list: TemplateDisclosures): BlockNode[] {
  const listed = list.damages.map(({ category, amount, theory, computation, support }) =>
    n(
      `${category}: ${amount}. ${theory}` +
        (computation ? ` Computation: ${computation}.` : "") +
        (support ? ` Supporting documents: ${support}.` : ""),
    ),
  );
  const awaiting = list.damagesAwaiting;
  return [
    h2("C. COMPUTATION OF DAMAGES"),
    ...(listed.length > 0
      ? listed
      : [p("[Each category of damages claimed, with its computation and the documents it rests on.]")]),
    ...(awaiting > 0
      ? [
          p(
            `[${awaiting} damages ${awaiting === 1 ? "item awaits" : "items await"} attorney approval in Brivan QOR and ${awaiting === 1 ? "is" : "are"} not included.]`,
          ),
        ]
      : []),
  ];
}

function insurance(list: TemplateDisclosures, party: string): BlockNode[] {
  const located = list.insurance.filter((entry) => entry.status === "LOCATED");
  const noneExists = list.insurance.length > 0 && list.insurance.every((entry) => entry.status === "DOES_NOT_EXIST");
  const body = located.length
    ? located.map((entry) =>
        n(`${entry.description}${entry.party ? ` (${entry.party})` : ""}, which will be made available for inspection and copying.`),
      )
    : noneExists
      ? [
          p(
            `${party} knows of no insurance agreement under which an insurance business may be liable to satisfy all or part of a possible judgment in this action.`,
          ),
        ]
      : [p("[Each insurance agreement under which an insurer may be liable to satisfy all or part of a judgment.]")];
  return [h2("D. INSURANCE AGREEMENTS"), ...body];
}

/** The body of initial disclosures, from the matter's approved disclosure lists when there are any. */
export function initialDisclosuresBody(facts: TemplateFacts): BlockNode[] {
  const list = facts.disclosures ?? noDisclosures;
  const party = facts.representingSide ?? "[Party]";
  return [
    p(
      `${party} makes the following initial disclosures under ${list.rule.trim() || noDisclosures.rule}. They rest on the information reasonably available at this time, and ${party} will supplement them as the rule requires.`,
    ),
    ...people(list, list.peopleAwaiting),
    ...documents(list),
    ...damages(list),
    ...insurance(list, party),
    h2("RESERVATION"),
    p(`${party} reserves the right to supplement or amend these disclosures as further information becomes available.`),
    signatureBlockNode("full"),
    h2("CERTIFICATE OF SERVICE", "center"),
    p("I hereby certify that on [date], I served the foregoing on the following counsel of record by [email / U.S. mail]: [names and addresses]."),
    signatureBlockNode("short"),
  ];
}
