import type { AffidavitStatus, DisclosureStatus, KnowledgeBasis, PartyKind, PartyRole, QuestionCategory, TestimonyStatus, WitnessDesignation, WitnessStance } from "../enums";
import type { DisplayIdentity, PersonCategory } from "../people";
import type { NotesSection, SampleTestimonyStatus } from "../witnesses";

// The people of the full sample case in compact form: the seven witnesses the
// claims name, with their contact details, knowledge, documents and (four of
// them) their preparation; sixteen further witnesses with one AI-drafted
// subject each; the other people of the register; and the three affidavits.
// Facts, counts and contradictions are not repeated here: they come from the
// claims records. The texts are fictitious.

/** [subject, basis, evidence codes, level: 0 AI-drafted, 1 confirmed by the witness, 2 also by the attorney] */
export type KnowledgeLine = [subject: string, basis: KnowledgeBasis, codes: string[], level: 0 | 1 | 2];

/** [statement, source, fact number or null, status, evidence codes] */
export type TestimonyLine = [statement: string, source: string, fact: number | null, status: SampleTestimonyStatus, codes: string[]];

/** [subject, summary, source, status] */
export type ExpectedLine = [subject: string, summary: string, source: string, status: TestimonyStatus];

/** [category, question, rationale, leading, answer]; `null` for leading: the form is not settled yet. */
export type QuestionLine = [category: QuestionCategory, question: string, rationale: string | null, leading: boolean | null, answer: string | null];

export interface WitnessRecord {
  id: string;
  fullName: string;
  initials?: string;
  role: string;
  organization: string;
  stance: WitnessStance;
  disclosureStatus: DisclosureStatus;
  deposedOn: string | null;
  relationship?: string;
  address?: string;
  email?: string;
  phone?: string;
  contactSource?: string;
  designations?: WitnessDesignation[];
  attorneyApproved?: boolean;
  knowledge: KnowledgeLine[];
  /** [evidence code, can authenticate] */
  documents: [code: string, canAuthenticate: boolean][];
  /** Facts the witness gives context to, besides the links the facts themselves hold. */
  contextFacts?: number[];
  testimony?: TestimonyLine[];
  expected?: ExpectedLine[];
  questions?: QuestionLine[];
  outline?: [heading: string, items: string[]][];
  interviewNotes?: [heading: string, items: string[]][];
  /** The person record is not verified yet. */
  unverified?: true;
}

const meridian = "Meridian Industrial Supply, Inc.";
const castellan = "Castellan Foods, LLC";
const northgate = "Northgate Freight, Inc.";

export const witnessRecords = (): WitnessRecord[] => [
  {
    id: "w-okafor",
    fullName: "Renata Okafor",
    role: "Operations Director",
    organization: meridian,
    stance: "CLIENT",
    disclosureStatus: "BOTH",
    deposedOn: null,
    relationship: "Client employee",
    address: "410 Foundry Row, Alder, AL 35010",
    email: "r.okafor@meridiansupply.example",
    phone: "(256) 555-0141",
    contactSource: "Client intake form",
    designations: ["Party witness", "Fact witness", "Potential trial witness"],
    attorneyApproved: true,
    knowledge: [
      ["Negotiation and signing of the Supply Agreement", "DIRECT", ["MSC-000101"], 2],
      ["Release testing of lot 22 before shipment", "DIRECT", ["MSC-000230"], 2],
      ["Cold-store conditions in April 2024", "DOCUMENT_SUPPORTED", ["MSC-000320"], 1],
      ["Cost of storing and re-delivering the held lot", "DIRECT", [], 0],
    ],
    documents: [
      ["MSC-000101", true],
      ["MSC-000117", true],
      ["MSC-000230", true],
      ["MSC-000301", false],
      ["MSC-000310", true],
      ["MSC-000320", true],
      ["MSC-000330", false],
    ],
    testimony: [
      ["Lot 22 passed every release test before it left the plant.", "Interview, 14 Aug. 2024", 4, "DISPUTED", ["MSC-000230", "MSC-000301"]],
      ["We signed the agreement on the second of March, in Alder.", "Interview, 14 Aug. 2024", 1, "CONSISTENT", ["MSC-000101"]],
    ],
    expected: [
      [
        "Signing of the Supply Agreement",
        "Renata Okafor may have information concerning the negotiation and signing of the Supply Agreement on March 2, 2021.",
        "Interview, 14 Aug. 2024; MSC-000101",
        "ATTORNEY_APPROVED",
      ],
      [
        "Release testing of lot 22",
        "Renata Okafor may have information concerning the release tests run on lot 22 before shipment.",
        "MSC-000230",
        "WITNESS_CONFIRMED",
      ],
      ["Storage costs", "Renata Okafor may have information concerning what storing and re-delivering the held lot cost Meridian.", "Interview, 14 Aug. 2024", "AI_DRAFT_UNCONFIRMED"],
    ],
    questions: [
      ["BACKGROUND", "What is your role at Meridian, and how long have you held it?", null, false, "Operations Director since 2019."],
      ["FOUNDATION", "Who negotiated the Supply Agreement on Meridian's side?", "Lays the foundation for MSC-000101.", false, null],
      ["PERSONAL_KNOWLEDGE", "Which release tests were run on lot 22, and who ran them?", "The certificate of analysis is the heart of Count I.", false, null],
      ["PERSONAL_KNOWLEDGE", "How was lot 22 stored between release and loading?", null, null, null],
      ["DAMAGES", "What did storing and re-delivering the held lot cost?", "Supports Fact 18.", false, null],
    ],
    outline: [
      ["Background", ["Role and tenure at Meridian", "Reporting line to the plant manager"]],
      ["The Supply Agreement", ["Negotiation, March 2021", "Schedule B standards", "Amendment No. 1"]],
      ["Lot 22", ["Release testing", "Certificate of analysis (MSC-000230)", "Delacroix's email of April 9"]],
    ],
    interviewNotes: [
      ["14 Aug 2024 · Dana Whitlock · Meridian offices", ["Confirms signing on March 2, 2021", "Recalls the release tests on lot 22", "Has not seen Castellan's QA hold notice"]],
    ],
  },
  {
    id: "w-marsh",
    fullName: "Lena Marsh",
    role: "Accounts Receivable Manager",
    organization: meridian,
    stance: "CLIENT",
    disclosureStatus: "DISCOVERABLE_INFORMATION_ONLY",
    deposedOn: null,
    relationship: "Client employee",
    address: "410 Foundry Row, Alder, AL 35010",
    email: "l.marsh@meridiansupply.example",
    phone: "(256) 555-0177",
    contactSource: "Client intake form",
    designations: ["Party witness", "Fact witness", "Custodian"],
    attorneyApproved: true,
    knowledge: [
      ["Invoices 114, 118 and 121 and their terms", "DIRECT", ["MSC-000201", "MSC-000202", "MSC-000203"], 2],
      ["The June 2024 statement of account", "DIRECT", ["MSC-000210"], 2],
      ["Iverson's email about payment timing", "DIRECT", ["MSC-000300"], 1],
    ],
    documents: [
      ["MSC-000201", true],
      ["MSC-000202", true],
      ["MSC-000203", true],
      ["MSC-000210", true],
      ["MSC-000300", true],
      ["MSC-000240", true],
      ["MSC-000340", false],
    ],
    testimony: [
      ["Castellan never disputed the invoices until after the statement went out.", "Interview, 2 Sep. 2024", 12, "CONSISTENT", ["MSC-000210"]],
      ["Iverson told me payment would come once the lot question was cleared up.", "Interview, 2 Sep. 2024", 13, "CONSISTENT", ["MSC-000300"]],
    ],
    expected: [
      ["Unpaid invoices", "Lena Marsh may have information concerning Invoices 114, 118 and 121 and the payments received.", "MSC-000201–203; MSC-000210", "WITNESS_CONFIRMED"],
      ["Statement of account", "Lena Marsh may have information concerning the statement of account sent on June 5, 2024.", "MSC-000210", "AI_DRAFT_UNCONFIRMED"],
    ],
    questions: [
      ["BACKGROUND", "How long have you managed receivables at Meridian?", null, false, null],
      ["TRANSACTIONS", "Walk us through how Invoice 114 was issued and sent.", "Foundation for the invoices as business records.", false, null],
      ["COMMUNICATIONS", "What did Mr. Iverson say about when payment would follow?", "Ties to MSC-000300 and Fact 13.", false, null],
    ],
    outline: [["Invoices", ["Issue and delivery of Invoices 114, 118 and 121", "Payment terms, § 4.2"]]],
    interviewNotes: [["2 Sep 2024 · Jonah Pryor · by telephone", ["Sent the June statement herself", "No objection received within thirty days"]]],
  },
  {
    id: "w-haddad",
    fullName: "Karim Haddad",
    role: "Dispatcher",
    organization: northgate,
    stance: "FAVORABLE",
    disclosureStatus: "DISCOVERABLE_INFORMATION_ONLY",
    deposedOn: null,
    relationship: "Neutral third party (carrier)",
    address: "88 Depot Road, Alder, AL 35012",
    email: "dispatch@northgatefreight.example",
    phone: "(256) 555-0119",
    contactSource: "Bills of lading",
    knowledge: [
      ["Delivery of lot 22 to the Alder warehouse", "DIRECT", ["MSC-000220"], 1],
      ["Condition of the returned pallets", "DIRECT", ["MSC-000250"], 0],
    ],
    documents: [
      ["MSC-000220", true],
      ["MSC-000250", true],
      ["CFL-000412", false],
    ],
  },
  {
    id: "w-castellan",
    fullName: "Tobias Castellan",
    role: "Managing Member",
    organization: castellan,
    stance: "ADVERSE",
    disclosureStatus: "POTENTIAL_TRIAL_WITNESS",
    deposedOn: "2024-10-08",
    relationship: "Opposing party (individual defendant)",
    address: "1200 Mill Street, Alder, AL 35014",
    contactSource: "Complaint caption",
    designations: ["Adverse", "Party witness"],
    knowledge: [
      ["Castellan's decision to withhold payment", "DIRECT", ["MSC-000300"], 0],
      ["Use of lot 22 in Castellan's production", "SECONDHAND", [], 0],
    ],
    documents: [
      ["MSC-000101", false],
      ["MSC-000310", false],
    ],
  },
  {
    id: "w-iverson",
    fullName: "Paul Iverson",
    role: "Purchasing Manager",
    organization: castellan,
    stance: "ADVERSE",
    disclosureStatus: "BOTH",
    deposedOn: "2024-10-15",
    relationship: "Counterparty employee (former)",
    contactSource: "Castellan's initial disclosures",
    knowledge: [
      ["Receiving and acceptance of lot 22", "DOCUMENT_SUPPORTED", ["CFL-000412"], 1],
      ["His email of June 12 about payment timing", "DIRECT", ["MSC-000300"], 0],
    ],
    documents: [
      ["CFL-000412", true],
      ["MSC-000300", true],
      ["MSC-000210", false],
    ],
    testimony: [["The lot was accepted on arrival; the hold came later.", "Iverson dep. 42:7", 20, "CONSISTENT", ["CFL-000412"]]],
    expected: [["Receiving of lot 22", "Paul Iverson may have information concerning the receiving log entry for lot 22.", "CFL-000412", "AI_DRAFT_UNCONFIRMED"]],
    questions: [
      ["CROSS_EXAMINATION", "You wrote to Ms. Marsh on June 12 that payment would follow, didn't you?", "Commits him to MSC-000300.", true, null],
      ["CROSS_EXAMINATION", "Your log records lot 22 as accepted without exception?", null, true, null],
      ["FOLLOW_UP", "When did you first hear of a quality hold on lot 22?", "Timing against the April 10 hold notice.", false, null],
    ],
    outline: [["Acceptance", ["Receiving log, entry 7", "No exception noted"]]],
    interviewNotes: [],
  },
  {
    id: "w-delacroix",
    fullName: "Simone Delacroix",
    role: "Quality Assurance Lead",
    organization: castellan,
    stance: "NEUTRAL",
    disclosureStatus: "NOT_EVALUATED",
    deposedOn: null,
    relationship: "Counterparty employee",
    email: "s.delacroix@castellanfoods.example",
    contactSource: "Her email of April 9 (MSC-000301)",
    knowledge: [
      ["The QA hold placed on lot 22", "DIRECT", ["CFL-000455"], 1],
      ["The out-of-tolerance reading she reported", "DIRECT", ["MSC-000301"], 0],
    ],
    documents: [
      ["CFL-000455", true],
      ["MSC-000301", true],
      ["MSC-000230", false],
    ],
    expected: [["QA hold", "Simone Delacroix may have information concerning the hold placed on lot 22 on April 10, 2024.", "CFL-000455", "AI_DRAFT_UNCONFIRMED"]],
    questions: [
      ["PERSONAL_KNOWLEDGE", "What reading did you take on lot 22, and with which instrument?", "Tests the out-of-tolerance claim.", false, null],
      ["CONTRADICTIONS", "How does your reading square with the certificate of analysis?", "C-1.", false, null],
    ],
    outline: [["The hold", ["Who ordered it", "What was tested"]]],
    interviewNotes: [["12 Aug 2024 · Jonah Pryor · by video", ["Took the reading herself", "Did not see the certificate of analysis at the time"]]],
  },
  {
    id: "w-feld",
    fullName: "Dr. Miriam Feld",
    initials: "MF",
    role: "Food Safety Consultant",
    organization: "Feld Food Safety Consulting",
    stance: "EXPERT",
    disclosureStatus: "POTENTIAL_TRIAL_WITNESS",
    deposedOn: null,
    relationship: "Retained expert",
    email: "mfeld@feldconsulting.example",
    phone: "(205) 555-0163",
    contactSource: "Engagement letter",
    knowledge: [
      ["Whether the April cold-store log shows any excursion", "INFERENCE", ["MSC-000320"], 1],
      ["Industry practice for Schedule B testing", "DIRECT", ["MSC-000230"], 1],
    ],
    documents: [
      ["MSC-000320", false],
      ["MSC-000230", false],
    ],
  },
  ...minorWitnesses(),
];

/** [surname id, name, role, organization, stance, subject, evidence codes, context facts, unverified] */
type MinorLine = [string, string, string, string, WitnessStance, string, string[], number[], boolean?];

const minorLines: readonly MinorLine[] = [
  ["quinlan", "Ada Quinlan", "Controller", meridian, "CLIENT", "Aging of the unpaid invoices", ["MSC-000210"], [10, 17]],
  ["voss", "Gerald Voss", "Plant Manager", meridian, "FAVORABLE", "Production and release of lot 22", ["MSC-000230"], [4]],
  ["ostrowski", "Helena Ostrowski", "Laboratory Technician", "Alder Valley Quality Lab", "NEUTRAL", "The certificate of analysis for lot 22", ["MSC-000230"], [4]],
  ["tran", "Minh Tran", "Driver", northgate, "FAVORABLE", "Unloading lot 22 at the Alder warehouse", ["MSC-000220", "MSC-000250"], [3]],
  ["abara", "Chidi Abara", "Warehouse Supervisor", castellan, "ADVERSE", "Receiving lot 22 into the warehouse", ["CFL-000412"], [3, 20]],
  ["lindqvist", "Sofia Lindqvist", "Accounts Payable Clerk", castellan, "NEUTRAL", "Castellan's handling of the three invoices", ["CFL-000108"], [10], true],
  ["mercer", "Owen Mercer", "Cold-Store Operator", "Alder Cold Storage", "NEUTRAL", "The April temperature log", ["MSC-000320"], [6]],
  ["pell", "Dr. Jonas Pell", "Microbiologist", "Pell Analytical", "EXPERT", "Shelf life of processed vegetable base", ["MSC-000230"], [4, 6]],
  ["sato", "Keiko Sato", "Corporate Secretary", meridian, "CLIENT", "The May 2024 board discussion of the account", ["MSC-000350"], [10]],
  ["farrow", "Nina Farrow", "Sales Representative", meridian, "CLIENT", "Her April call with Castellan purchasing", ["MSC-000240"], [13]],
  ["duarte", "Luis Duarte", "Quality Technician", castellan, "NEUTRAL", "Sampling of lot 22 under the hold", ["CFL-000455"], [5]],
  ["kowal", "Piotr Kowal", "Purchasing Assistant", castellan, "NEUTRAL", "Drafts of the June 12 email", ["MSC-000300"], [12, 13], true],
  ["reyes", "Marisol Reyes", "Relationship Manager", "First Alder Bank", "NEUTRAL", "Payments received on Meridian's account", ["MSC-000210"], [10]],
  ["hartley", "Colin Hartley", "Logistics Coordinator", meridian, "FAVORABLE", "Booking the March to May deliveries", ["MSC-000220"], [3]],
  ["ng", "Evelyn Ng", "Audit Senior", "Brightwater CPAs", "NEUTRAL", "Meridian's receivables at the 2024 half-year", ["MSC-000210"], [17]],
  ["yilmaz", "Deniz Yilmaz", "Food Broker", "Yilmaz Brokerage", "NEUTRAL", "Introductions before Amendment No. 1", ["MSC-000117"], [19]],
];

function minorWitnesses(): WitnessRecord[] {
  return minorLines.map(([surname, fullName, role, organization, stance, subject, codes, facts, unverified]) => ({
    id: `w-${surname}`,
    fullName,
    role,
    organization,
    stance,
    disclosureStatus: "NOT_EVALUATED",
    deposedOn: null,
    knowledge: [[subject, "UNKNOWN", codes, 0]],
    documents: codes.map((code) => [code, false]),
    contextFacts: facts,
    ...(unverified ? { unverified: true as const } : {}),
  }));
}

export interface PersonRecord {
  id: string;
  fullName: string;
  kind: PartyKind;
  category: PersonCategory;
  role: string | null;
  organization: string | null;
  partyRole: PartyRole;
  identity: DisplayIdentity;
  facts: number;
  evidence: number;
  address?: string;
  verificationSource?: string;
  notes?: string;
  aliases?: string[];
  possibleDuplicateOf?: string;
  mentionedIn?: string[];
}

const person = (
  id: string,
  fullName: string,
  kind: PartyKind,
  category: PersonCategory,
  role: string | null,
  organization: string | null,
  partyRole: PartyRole,
  identity: DisplayIdentity,
  facts: number,
  evidence: number,
  more: Partial<PersonRecord> = {},
): PersonRecord => ({ id, fullName, kind, category, role, organization, partyRole, identity, facts, evidence, ...more });

/** The people of the register who are not witnesses. */
export const furtherPeopleRecords = (): PersonRecord[] => [
  person("p-meridian", meridian, "ENTITY", "PARTY", "Plaintiff", null, "PLAINTIFF", "RESOLVED", 12, 14, {
    address: "410 Foundry Row, Alder, AL 35010",
    verificationSource: "Alabama Secretary of State, entity 000-418-227",
    aliases: ["Meridian Supply", "MIS"],
  }),
  person("p-castellan-foods", castellan, "ENTITY", "PARTY", "Defendant", null, "DEFENDANT", "RESOLVED", 9, 11, {
    address: "1200 Mill Street, Alder, AL 35014",
    verificationSource: "Alabama Secretary of State, entity 000-522-904",
    aliases: ["Castellan", "CFL"],
  }),
  person("p-whitlock", "Dana Whitlock", "INDIVIDUAL", "COUNSEL", "Lead counsel for the plaintiff", "Hollis & Brandt LLP", "NON_PARTY", "RESOLVED", 0, 3, {
    verificationSource: "State bar roll",
  }),
  person("p-pryor", "Jonah Pryor", "INDIVIDUAL", "COUNSEL", "Associate", "Hollis & Brandt LLP", "NON_PARTY", "RESOLVED", 0, 0, { verificationSource: "State bar roll" }),
  person("p-oyelaran", "Marcus Oyelaran", "INDIVIDUAL", "COUNSEL", "Counsel for the defendants", "Pryce Holloway LLP", "NON_PARTY", "RESOLVED", 0, 1, {
    verificationSource: "Notice of appearance",
  }),
  person("p-nand", "Priya Nand", "INDIVIDUAL", "COUNSEL", "Paralegal", "Hollis & Brandt LLP", "NON_PARTY", "RESOLVED", 0, 0, { verificationSource: "Firm directory" }),
  person("p-hollis-brandt", "Hollis & Brandt LLP", "ENTITY", "COMPANY", "Counsel for the plaintiff", null, "NON_PARTY", "RESOLVED", 0, 0),
  person("p-pryce-holloway", "Pryce Holloway LLP", "ENTITY", "COMPANY", "Counsel for the defendants", null, "NON_PARTY", "RESOLVED", 0, 0),
  person("p-court", "Superior Court of Alder County", "ENTITY", "COURT", "Court", "Commercial Division", "NON_PARTY", "RESOLVED", 0, 0, {
    address: "100 Courthouse Square, Alder, AL 35010",
  }),
  person("p-northgate", northgate, "ENTITY", "COMPANY", "Carrier", null, "NON_PARTY", "RESOLVED", 2, 2, { mentionedIn: ["MSC-000220", "MSC-000250"] }),
  person("p-quality-lab", "Alder Valley Quality Lab", "ENTITY", "COMPANY", "Testing laboratory", null, "NON_PARTY", "RESOLVED", 1, 1, { mentionedIn: ["MSC-000230"] }),
  person("p-alder-cold", "Alder Cold Storage", "ENTITY", "COMPANY", "Cold store", null, "NON_PARTY", "RESOLVED", 1, 1, { mentionedIn: ["MSC-000320"] }),
  person("p-first-alder", "First Alder Bank", "ENTITY", "COMPANY", "Meridian's bank", null, "NON_PARTY", "UNVERIFIED", 0, 1, { mentionedIn: ["MSC-000210"] }),
  person("p-brightwater", "Brightwater CPAs", "ENTITY", "COMPANY", "Meridian's auditors", null, "NON_PARTY", "UNVERIFIED", 0, 0),
  person("p-t-castellan", "T. Castellan", "INDIVIDUAL", "OTHER", "Signatory on the receiving log", castellan, "NON_PARTY", "POSSIBLE_DUPLICATE", 1, 2, {
    possibleDuplicateOf: "p-castellan",
    mentionedIn: ["CFL-000412", "MSC-000117"],
    notes: "Signs as “T. Castellan” on the receiving log; probably the managing member.",
  }),
  person("p-ortega", "Jules Ortega", "INDIVIDUAL", "OTHER", "Court reporter at the Iverson deposition", "Alder Reporting", "NON_PARTY", "RESOLVED", 0, 0, {
    verificationSource: "Deposition transcript cover page",
  }),
  person("p-jr", "J.R.", "INDIVIDUAL", "OTHER", "Receiving clerk (initials on the log)", castellan, "NON_PARTY", "INITIALS_ONLY", 0, 1, { mentionedIn: ["CFL-000412"] }),
  person("p-kessler", "M. Kessler", "INDIVIDUAL", "OTHER", "Countersigned the QA hold notice", castellan, "NON_PARTY", "UNVERIFIED", 0, 1, { mentionedIn: ["CFL-000455"] }),
  person("p-imrie", "Rachel Imrie", "INDIVIDUAL", "OTHER", "Proposed mediator", null, "NON_PARTY", "UNVERIFIED", 0, 0),
  person("p-dobbs", "Dobbs Packaging Co.", "ENTITY", "COMPANY", "Pallet supplier", null, "NON_PARTY", "UNVERIFIED", 0, 1, { mentionedIn: ["MSC-000250"] }),
];

/** The witness whose person record is the individual defendant. */
export const individualDefendant = "w-castellan";

export interface AffidavitRecord {
  id: string;
  title: string;
  witnessId: string;
  status: AffidavitStatus;
  submittedAt: string | null;
  reviewedBy: string | null;
  reviewedAt: string | null;
  reviewNote: string | null;
  updatedAt: string;
  authorEmail: string;
  body: string[];
  signedPlace?: string;
  signedAt?: string;
}

export const affidavitRecords = (): AffidavitRecord[] => [
  {
    id: "a-okafor",
    title: "Declaration of Renata Okafor on the release of lot 22",
    witnessId: "w-okafor",
    status: "SIGNED",
    submittedAt: "2024-09-10T14:05:00Z",
    reviewedBy: "Dana Whitlock",
    reviewedAt: "2024-09-12T09:30:00Z",
    reviewNote: "Accepted as revised.",
    updatedAt: "2024-09-16T16:42:00Z",
    authorEmail: "r.okafor@meridiansupply.example",
    body: [
      "I am the Operations Director of Meridian Industrial Supply, Inc. and have held that position since 2019.",
      "I oversaw the production and release of lot 22, which Meridian shipped to Castellan Foods, LLC in March 2024.",
      "Before lot 22 left the plant it was tested against the standards of Schedule B to the Supply Agreement, and it met them, as the certificate of analysis records.",
      "Lot 22 was kept in cold storage at or below 4 °C until it was loaded for delivery.",
    ],
    signedPlace: "Alder, Alabama",
    signedAt: "2024-09-16T16:40:00Z",
  },
  {
    id: "a-marsh",
    title: "Declaration of Lena Marsh on the account",
    witnessId: "w-marsh",
    status: "SUBMITTED",
    submittedAt: "2024-09-20T11:15:00Z",
    reviewedBy: null,
    reviewedAt: null,
    reviewNote: null,
    updatedAt: "2024-09-20T11:15:00Z",
    authorEmail: "l.marsh@meridiansupply.example",
    body: [
      "I am the Accounts Receivable Manager of Meridian Industrial Supply, Inc.",
      "Meridian issued Invoices 114, 118 and 121 to Castellan Foods, LLC, for $48,200.00, $51,750.00 and $39,925.00.",
      "On June 5, 2024 I sent Castellan a statement of account showing all three invoices unpaid. Castellan did not object to it.",
    ],
  },
  {
    id: "a-haddad",
    title: "Declaration of Karim Haddad on the delivery of lot 22",
    witnessId: "w-haddad",
    status: "DRAFT",
    submittedAt: null,
    reviewedBy: null,
    reviewedAt: null,
    reviewNote: null,
    updatedAt: "2024-09-22T08:50:00Z",
    authorEmail: "dispatch@northgatefreight.example",
    body: ["I am a dispatcher at Northgate Freight, Inc.", "On March 21, 2024 Northgate delivered lot 22 to Castellan's Alder warehouse."],
  },
];

/** The sections of a notes record, numbered "n1", "n2", ... across the witness's outline and interview notes. */
export const noteSections = (lines: readonly [string, string[]][], from: number): NotesSection[] =>
  lines.map(([heading, items], i) => ({ id: `n${from + i}`, heading, items: [...items] }));
