import type { OkAnswer } from "../common";
import { sampleCaseMatterId } from "./matters";

// The initial disclosures of the sample case: the firm's, the defendants',
// and the firm's two supplements, all under one rule.

export type InsuranceStatus = "LOCATED" | "NONE" | "NOT_LOCATED" | "ATTORNEY_REVIEWING";

export interface SampleDisclosure {
  id: string;
  title: string;
  party: string | null;
  direction: "SERVED" | "RECEIVED";
  rule: string;
  servedAt: string | null;
  draft: boolean;
  supplement: number;
  people: number;
  documents: number;
  damagesTotal: number | null;
  insurance: number;
  peopleList: { id: string; name: string; role: string; contact: string | null; subjects: string; witnessId: string | null }[];
  /** `count`: how many documents a live category stands for. */
  documentList: { id: string; description: string; category: string; custodian: string | null; range: string | null; evidence: string[]; count?: number }[];
  damages: { id: string; category: string; amount: number | null; computation: string; evidence: string[] }[];
  insuranceList: { id: string; description: string; party: string; status: InsuranceStatus }[];
}

const rule = "Rule 26(a)(1) initial disclosures";

type Lists = Pick<SampleDisclosure, "peopleList" | "documentList" | "damages" | "insuranceList">;

/** The totals worked out from the lists (`sampleDisclosureTotals`). */
export function sampleDisclosureTotals(lists: Lists): Pick<SampleDisclosure, "people" | "documents" | "damagesTotal" | "insurance"> {
  const amounts = lists.damages.map((d) => d.amount).filter((a): a is number => a !== null);
  return {
    people: lists.peopleList.length,
    documents: lists.documentList.length,
    damagesTotal: amounts.length ? Math.round(amounts.reduce((a, b) => a + b * 100, 0)) / 100 : null,
    insurance: lists.insuranceList.length,
  };
}

const disclosure = (head: Omit<SampleDisclosure, keyof Lists | "people" | "documents" | "damagesTotal" | "insurance" | "rule">, lists: Lists): SampleDisclosure => ({
  ...head,
  rule,
  ...lists,
  ...sampleDisclosureTotals(lists),
});

export const sampleDisclosures = (): SampleDisclosure[] => [
  disclosure(
    { id: "disc-1", title: "Plaintiff’s Initial Disclosures", party: "Meridian Industrial Supply, Inc.", direction: "SERVED", servedAt: "2024-09-30T12:00:00Z", draft: false, supplement: 0 },
    {
      peopleList: [
        { id: "dp-1", name: "Renata Okafor", role: "Operations Director, Meridian", contact: "c/o Hollis & Brandt LLP", subjects: "The Supply Agreement; deliveries of lot 22; cold-chain records", witnessId: "w-okafor" },
        { id: "dp-2", name: "Lena Marsh", role: "Accounts Receivable Manager, Meridian", contact: "c/o Hollis & Brandt LLP", subjects: "Invoices 114, 118 and 121; the statement of account", witnessId: "w-marsh" },
        { id: "dp-3", name: "Karim Haddad", role: "Dispatcher, Northgate Freight", contact: null, subjects: "Bills of lading; delivery of lot 22", witnessId: "w-haddad" },
      ],
      documentList: [
        { id: "dd-1", description: "Supply Agreement and Amendment No. 1", category: "Contracts", custodian: "Renata Okafor", range: "MER-0001–MER-0022", evidence: ["MSC-000101", "MSC-000117"] },
        { id: "dd-2", description: "Invoices 114 and 118", category: "Invoices", custodian: "Lena Marsh", range: "MER-0023–MER-0026", evidence: ["MSC-000201", "MSC-000202"] },
      ],
      damages: [
        { id: "dm-1", category: "Unpaid invoices", amount: 139875, computation: "Invoices 114, 118 and 121 less credits", evidence: ["MSC-000201", "MSC-000202", "MSC-000203"] },
        { id: "dm-2", category: "Storage and re-delivery", amount: 6480, computation: "Cold-store charges, April and May 2024", evidence: [] },
      ],
      insuranceList: [{ id: "di-1", description: "Commercial general liability policy", party: "Meridian Industrial Supply, Inc.", status: "ATTORNEY_REVIEWING" }],
    },
  ),
  disclosure(
    { id: "disc-2", title: "Defendants’ Initial Disclosures", party: "Castellan Foods, LLC", direction: "RECEIVED", servedAt: "2024-10-02T12:00:00Z", draft: false, supplement: 0 },
    {
      peopleList: [
        { id: "dp-4", name: "Paul Iverson", role: "Purchasing Manager, Castellan Foods", contact: "c/o Pryce Holloway LLP", subjects: "Orders and payment of the invoices", witnessId: "w-iverson" },
        { id: "dp-5", name: "Simone Delacroix", role: "Quality Assurance Lead, Castellan Foods", contact: "c/o Pryce Holloway LLP", subjects: "The quality hold on lot 22", witnessId: "w-delacroix" },
      ],
      documentList: [{ id: "dd-3", description: "Receiving log and QA hold notice", category: "Quality records", custodian: "Simone Delacroix", range: "CFL000001–CFL000512", evidence: ["CFL-000412", "CFL-000455"] }],
      damages: [{ id: "dm-3", category: "Cover and disposal costs", amount: null, computation: "To be provided", evidence: [] }],
      insuranceList: [{ id: "di-2", description: "Product recall policy", party: "Castellan Foods, LLC", status: "NOT_LOCATED" }],
    },
  ),
  disclosure(
    { id: "disc-3", title: "Plaintiff’s First Supplemental Disclosures", party: "Meridian Industrial Supply, Inc.", direction: "SERVED", servedAt: "2025-01-20T12:00:00Z", draft: false, supplement: 1 },
    {
      peopleList: [{ id: "dp-6", name: "Dr. Miriam Feld", role: "Food Safety Consultant", contact: "Feld Food Safety", subjects: "Conformity of lot 22 to Schedule B", witnessId: "w-feld" }],
      documentList: [{ id: "dd-4", description: "Certificate of analysis, lot 22", category: "Quality records", custodian: "Quality Lab", range: "MER-0030–MER-0048", evidence: ["MSC-000230"] }],
      damages: [],
      insuranceList: [],
    },
  ),
  disclosure(
    { id: "disc-4", title: "Plaintiff’s Second Supplemental Disclosures", party: "Meridian Industrial Supply, Inc.", direction: "SERVED", servedAt: null, draft: true, supplement: 2 },
    {
      peopleList: [],
      documentList: [{ id: "dd-5", description: "Bills of lading, March–May 2024", category: "Transport records", custodian: "Karim Haddad", range: null, evidence: ["MSC-000220"] }],
      damages: [{ id: "dm-4", category: "Interest", amount: null, computation: "Statutory rate from each due date", evidence: [] }],
      insuranceList: [],
    },
  ),
];

const isSample = (matterId: string) => matterId === sampleCaseMatterId;

/** The sample client as a custodian is named on its documents. */
export const sampleClientShortName = "Meridian";

let state: SampleDisclosure[] | null = null;
const disclosures = () => (state ??= sampleDisclosures());

/** Starts the sample disclosures afresh (for tests). */
export function resetSampleDisclosures(): void {
  state = null;
}

export const sampleDisclosureList = (matterId: string) => (isSample(matterId) ? structuredClone(disclosures()) : []);
export const sampleDisclosureDetail = (matterId: string, id: string) => sampleDisclosureList(matterId).find((d) => d.id === id) ?? null;

export type DisclosurePerson = SampleDisclosure["peopleList"][number];
export type DisclosureDocument = SampleDisclosure["documentList"][number];
export type DisclosureEntries = { people: DisclosurePerson; documents: DisclosureDocument };

const gone = () => ({ status: 404, code: "not_found", message: "Not found." });

/** Changes the people or documents of one of the firm's disclosures, and recounts it. */
function edit<K extends keyof DisclosureEntries>(matterId: string, id: string, what: K, change: (list: DisclosureEntries[K][]) => DisclosureEntries[K][]): OkAnswer {
  const found = isSample(matterId) ? disclosures().find((d) => d.id === id) : undefined;
  if (!found) throw gone();
  if (found.direction !== "SERVED") throw { status: 409, code: "conflict", message: "Only the firm’s own disclosures can be changed." };
  const key = what === "people" ? "peopleList" : "documentList";
  const lists = { ...found, [key]: change(found[key] as DisclosureEntries[K][]) };
  state = disclosures().map((d) => (d.id === id ? { ...lists, ...sampleDisclosureTotals(lists) } : d));
  return { ok: true };
}

/** Adds a person or a document under the id the client gave it; an id already there is refused. */
export function sampleAddDisclosureEntry<K extends keyof DisclosureEntries>(matterId: string, id: string, what: K, entry: DisclosureEntries[K]): OkAnswer {
  return edit(matterId, id, what, (list) => {
    if (list.some((e) => e.id === entry.id)) throw { status: 409, code: "conflict", message: "That entry is already disclosed." };
    return [...list, entry];
  });
}

export function sampleRemoveDisclosureEntry(matterId: string, id: string, what: keyof DisclosureEntries, entryId: string): OkAnswer {
  return edit(matterId, id, what, (list) => {
    if (!list.some((e) => e.id === entryId)) throw gone();
    return list.filter((e) => e.id !== entryId);
  });
}
