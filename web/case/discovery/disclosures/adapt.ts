import type { Disclosure } from "../../../api/discovery";

// The service's disclosure answer made into the one draft disclosure the views show.

export type InsuranceStatus = "LOCATED" | "NONE" | "NOT_LOCATED" | "ATTORNEY_REVIEWING";

/** A disclosure as the views show it: a sample record, or the live draft. */
export interface DisclosureView {
  id: string;
  title: string;
  party: string | null;
  direction: "SERVED" | "RECEIVED";
  rule: string;
  servedAt: string | null;
  draft: boolean;
  /** 0 for none. */
  supplement: number;
  people: number;
  documents: number;
  /** US dollars, or null when an amount is not a dollar figure. */
  damagesTotal: number | null;
  insurance: number;
  peopleList: { id: string; name: string; role: string; contact: string | null; subjects: string; witnessId: string | null }[];
  documentList: { id: string; description: string; category: string; custodian: string | null; range: string | null; evidence: string[]; count?: number }[];
  damages: { id: string; category: string; amount: number | null; computation: string; evidence: string[] }[];
  insuranceList: { id: string; description: string; party: string; status: InsuranceStatus }[];
}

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
