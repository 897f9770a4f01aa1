import type { Disclosure } from "../../../api/discovery";
import type { InsuranceStatus, SampleDisclosure } from "../../../api/sample/discovery-disclosures";

// The service's disclosure answer made into the one draft disclosure the views show.

export type { InsuranceStatus };

/** A disclosure as the views show it: a sample record, or the live draft in the same shape. */
export type DisclosureView = SampleDisclosure;

const dollars = /^\$[\d,]+(\.\d+)?$/;

/** A "$1,234.50" amount in whole cents, or null when it is not a dollar figure. */
export function amountCents(text: string): number | null {
  const trimmed = text.trim();
  if (!dollars.test(trimmed) || !/\d/.test(trimmed)) return null;
  return Math.round(Number(trimmed.slice(1).replaceAll(",", "")) * 100);
}

const insuranceStatus = (status: string): InsuranceStatus =>
  status === "LOCATED" || status === "NOT_LOCATED" || status === "ATTORNEY_REVIEWING" ? status : status === "DOES_NOT_EXIST" ? "NONE" : "NOT_LOCATED";

/** The live answer as the one draft disclosure. */
export function disclosureDraft(answer: Disclosure): DisclosureView {
  const { draft } = answer;
  const cents = draft.damages.map((d) => amountCents(d.amount));
  const total = cents.every((c): c is number => c !== null) ? cents.reduce((a, b) => a + b, 0) / 100 : null;
  return {
    id: "draft",
    title: "Initial disclosures",
    party: null,
    direction: "SERVED",
    rule: answer.rule,
    servedAt: null,
    draft: true,
    supplement: 0,
    people: draft.people.length,
    documents: draft.documents.reduce((sum, d) => sum + d.count, 0),
    damagesTotal: total,
    insurance: draft.insurance.length,
    peopleList: draft.people.map((p, i) => ({ id: `person-${i}`, name: p.name, role: "", contact: p.contact.trim() === "" ? null : p.contact, subjects: p.subjects, witnessId: null })),
    documentList: draft.documents.map((d, i) => ({ id: `docs-${i}`, description: d.category, category: "", custodian: null, range: d.bates, evidence: [], count: d.count })),
    damages: draft.damages.map((d, i) => ({ id: `damage-${i}`, category: d.category, amount: cents[i] === null ? null : cents[i]! / 100, computation: d.computation, evidence: [] })),
    insuranceList: draft.insurance.map((x, i) => ({ id: `insurance-${i}`, description: x.description, party: x.party ?? "", status: insuranceStatus(x.status) })),
  };
}
