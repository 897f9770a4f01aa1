import type { DisclosureStatus, WitnessStance } from "../enums";

// The witnesses and people of the full sample case, as far as the overview
// reads them: the witness rows with their contact details, attorney approval
// and expected testimony, and one person per witness followed by the other
// people of the case. The names and roles of the seven witnesses with details
// are those the claims pickers offer.

export type SampleTestimonyStatus = "AI_DRAFT_UNCONFIRMED" | "WITNESS_CONFIRMED" | "ATTORNEY_APPROVED";

export interface SampleExpected {
  id: string;
  subject: string;
  status: SampleTestimonyStatus;
}

export interface SampleWitness {
  id: string;
  fullName: string;
  initials: string;
  role: string;
  organization: string | null;
  stance: WitnessStance;
  disclosureStatus: DisclosureStatus;
  deposedOn: string | null;
  address: string | null;
  email: string | null;
  phone: string | null;
  attorneyApproved: boolean;
  expected: SampleExpected[];
}

export interface SamplePerson {
  id: string;
  fullName: string;
  kind: "INDIVIDUAL" | "ENTITY";
  category: string;
  role: string | null;
  organization: string | null;
  partyRole: string;
  identity: "RESOLVED" | "UNVERIFIED";
  witnessId: string | null;
}

const initialsOf = (name: string) =>
  name
    .replace(/^Dr\.\s+/, "")
    .split(/\s+/)
    .map((w) => w[0] ?? "")
    .join("")
    .slice(0, 2)
    .toUpperCase();

interface Contact {
  address: string | null;
  email: string | null;
  phone: string | null;
  attorneyApproved: boolean;
  deposedOn?: string;
  expected?: [subject: string, status: SampleTestimonyStatus][];
}

const witness = (
  id: string,
  fullName: string,
  role: string,
  organization: string | null,
  stance: WitnessStance,
  disclosureStatus: DisclosureStatus,
  contact: Contact | null = null,
): SampleWitness => ({
  id,
  fullName,
  initials: initialsOf(fullName),
  role,
  organization,
  stance,
  disclosureStatus,
  deposedOn: contact?.deposedOn ?? null,
  address: contact?.address ?? null,
  email: contact?.email ?? null,
  phone: contact?.phone ?? null,
  attorneyApproved: contact?.attorneyApproved ?? false,
  expected: (contact?.expected ?? []).map(([subject, status], i) => ({ id: `x${i + 1}`, subject, status })),
});

const meridian = "Meridian Industrial Supply, Inc.";
const castellan = "Castellan Foods, LLC";

const buildWitnesses = (): SampleWitness[] => [
  witness("w-okafor", "Renata Okafor", "Operations Director, Meridian", meridian, "CLIENT", "BOTH", {
    address: "410 Quarry Road, Alder, 30417",
    email: "r.okafor@meridiansupply.example",
    phone: "555-0141",
    attorneyApproved: true,
    expected: [
      ["Dispatch and conformity of lot 22", "ATTORNEY_APPROVED"],
      ["Cold storage of the held lot", "WITNESS_CONFIRMED"],
    ],
  }),
  witness("w-marsh", "Lena Marsh", "Accounts Receivable Manager, Meridian", meridian, "CLIENT", "POTENTIAL_TRIAL_WITNESS", {
    address: "410 Quarry Road, Alder, 30417",
    email: "l.marsh@meridiansupply.example",
    phone: "555-0142",
    attorneyApproved: true,
    expected: [
      ["Invoices 114, 118 and 121 and the statement of account", "ATTORNEY_APPROVED"],
      ["The June 12 call about payment timing", "AI_DRAFT_UNCONFIRMED"],
    ],
  }),
  witness("w-haddad", "Karim Haddad", "Dispatcher, Northgate Freight", "Northgate Freight", "FAVORABLE", "DISCOVERABLE_INFORMATION_ONLY", {
    address: "88 Canal Street, Wenlow, 30822",
    email: null,
    phone: "555-0177",
    attorneyApproved: true,
    expected: [["Delivery of the March to May loads", "AI_DRAFT_UNCONFIRMED"]],
  }),
  witness("w-castellan", "Tobias Castellan", "Managing Member, Castellan Foods", castellan, "ADVERSE", "BOTH", {
    address: "2 Orchard Way, Alder, 30419",
    email: "tobias@castellanfoods.example",
    phone: null,
    attorneyApproved: false,
    deposedOn: "2024-10-02",
  }),
  witness("w-iverson", "Paul Iverson", "Purchasing Manager, Castellan Foods", castellan, "ADVERSE", "POTENTIAL_TRIAL_WITNESS", {
    address: "2 Orchard Way, Alder, 30419",
    email: "p.iverson@castellanfoods.example",
    phone: "555-0190",
    attorneyApproved: true,
    deposedOn: "2024-10-03",
    expected: [["The June 12 email acknowledging the balance", "AI_DRAFT_UNCONFIRMED"]],
  }),
  witness("w-delacroix", "Simone Delacroix", "Quality Assurance Lead, Castellan Foods", castellan, "NEUTRAL", "NOT_EVALUATED", {
    address: null,
    email: "s.delacroix@castellanfoods.example",
    phone: null,
    attorneyApproved: false,
  }),
  witness("w-feld", "Dr. Miriam Feld", "Food Safety Consultant", "Feld Food Safety", "EXPERT", "POTENTIAL_TRIAL_WITNESS", {
    address: "19 Linden Court, Wenlow, 30801",
    email: "mfeld@feldsafety.example",
    phone: "555-0115",
    attorneyApproved: false,
  }),
  witness("w-brandt", "Oskar Brandt", "Plant Manager, Meridian", meridian, "CLIENT", "DISCOVERABLE_INFORMATION_ONLY"),
  witness("w-novak", "Irena Novak", "Lab Technician, Meridian", meridian, "CLIENT", "NOT_EVALUATED"),
  witness("w-quint", "Harold Quint", "Controller, Meridian", meridian, "CLIENT", "DISCOVERABLE_INFORMATION_ONLY"),
  witness("w-reyes", "Alma Reyes", "Sales Representative, Meridian", meridian, "CLIENT", "NOT_EVALUATED"),
  witness("w-tanaka", "Ken Tanaka", "Driver, Northgate Freight", "Northgate Freight", "FAVORABLE", "NOT_EVALUATED"),
  witness("w-bell", "Gloria Bell", "Warehouse Lead, Northgate Freight", "Northgate Freight", "NEUTRAL", "NOT_EVALUATED"),
  witness("w-osei", "Kwame Osei", "Accounts Payable Clerk, Castellan Foods", castellan, "ADVERSE", "DISCOVERABLE_INFORMATION_ONLY"),
  witness("w-lund", "Freya Lund", "Receiving Supervisor, Castellan Foods", castellan, "ADVERSE", "NOT_EVALUATED"),
  witness("w-moreau", "Luc Moreau", "Chef, Castellan Foods", castellan, "NEUTRAL", "EXCLUDED"),
  witness("w-park", "Daniel Park", "Former Buyer, Castellan Foods", null, "NEUTRAL", "NOT_EVALUATED"),
  witness("w-sorensen", "Ingrid Sorensen", "Cold-Store Operator, Frostline Storage", "Frostline Storage", "NEUTRAL", "NOT_EVALUATED"),
  witness("w-achebe", "Ngozi Achebe", "Auditor, Halden Certification", "Halden Certification", "NEUTRAL", "NOT_EVALUATED"),
  witness("w-grant", "Colin Grant", "Insurance Adjuster, Ridgeway Mutual", "Ridgeway Mutual", "NEUTRAL", "EXCLUDED"),
  witness("w-voss", "Petra Voss", "Former Quality Manager, Meridian", null, "FAVORABLE", "NOT_EVALUATED"),
  witness("w-ibarra", "Tomas Ibarra", "Forklift Operator, Meridian", meridian, "CLIENT", "NOT_EVALUATED"),
  witness("w-hale", "Dr. Victor Hale", "Forensic Accountant", "Hale Advisory", "EXPERT", "NOT_EVALUATED"),
];

/** The individual defendant among the witnesses. */
const individualDefendant = "w-castellan";
/** The two witnesses whose identity is not yet verified. */
const unverified = new Set(["w-park", "w-voss"]);

const personOf = (w: SampleWitness): SamplePerson => ({
  id: `p-${w.id.slice(2)}`,
  fullName: w.fullName,
  kind: "INDIVIDUAL",
  category: w.id === individualDefendant ? "PARTY" : "WITNESS",
  role: w.role,
  organization: w.organization,
  partyRole: w.id === individualDefendant ? "DEFENDANT" : "NON_PARTY",
  identity: unverified.has(w.id) ? "UNVERIFIED" : "RESOLVED",
  witnessId: w.id,
});

const other = (
  id: string,
  fullName: string,
  kind: SamplePerson["kind"],
  category: string,
  partyRole: string,
  role: string | null = null,
  identity: SamplePerson["identity"] = "RESOLVED",
): SamplePerson => ({ id, fullName, kind, category, role, organization: null, partyRole, identity, witnessId: null });

const otherPeople = (): SamplePerson[] => [
  other("p-meridian", meridian, "ENTITY", "PARTY", "PLAINTIFF"),
  other("p-castellan-foods", castellan, "ENTITY", "PARTY", "DEFENDANT"),
  other("p-whitlock", "Dana Whitlock", "INDIVIDUAL", "COUNSEL", "PLAINTIFF", "Lead counsel"),
  other("p-nand", "Priya Nand", "INDIVIDUAL", "COUNSEL", "PLAINTIFF", "Paralegal"),
  other("p-oyelaran", "Marcus Oyelaran", "INDIVIDUAL", "COUNSEL", "DEFENDANT", "Counsel"),
  other("p-hollis", "Hollis & Brandt LLP", "ENTITY", "FIRM", "PLAINTIFF"),
  other("p-pryce", "Pryce Holloway LLP", "ENTITY", "FIRM", "DEFENDANT"),
  other("p-northgate", "Northgate Freight", "ENTITY", "OTHER", "NON_PARTY"),
  other("p-frostline", "Frostline Storage", "ENTITY", "OTHER", "NON_PARTY"),
  other("p-halden", "Halden Certification", "ENTITY", "OTHER", "NON_PARTY"),
  other("p-ridgeway", "Ridgeway Mutual", "ENTITY", "OTHER", "NON_PARTY"),
  other("p-alder-bank", "Alder Savings Bank", "ENTITY", "OTHER", "NON_PARTY"),
  other("p-feld-safety", "Feld Food Safety", "ENTITY", "OTHER", "NON_PARTY"),
  other("p-hale-advisory", "Hale Advisory", "ENTITY", "OTHER", "NON_PARTY"),
  other("p-castellan-holdings", "Castellan Holdings, Inc.", "ENTITY", "OTHER", "NON_PARTY", null, "UNVERIFIED"),
  other("p-ruiz", "Marta Ruiz", "INDIVIDUAL", "OTHER", "NON_PARTY", "Court reporter"),
  other("p-chen", "Wei Chen", "INDIVIDUAL", "OTHER", "NON_PARTY", "Mediator"),
  other("p-olsen", "Berit Olsen", "INDIVIDUAL", "OTHER", "NON_PARTY", "Former Castellan buyer", "UNVERIFIED"),
  other("p-duarte", "Rui Duarte", "INDIVIDUAL", "OTHER", "NON_PARTY", "Truck owner-operator"),
  other("p-keane", "Aoife Keane", "INDIVIDUAL", "OTHER", "NON_PARTY", "Meridian's outside accountant"),
];

/** The 23 witnesses of the sample case. */
export const sampleWitnesses: SampleWitness[] = buildWitnesses();

/** One person per witness, then the other people of the case. */
export const samplePeople: SamplePerson[] = [...sampleWitnesses.map(personOf), ...otherPeople()];
