import type { MatterRole } from "../enums";
import type { AiUsage, FirmDetails, FirmInvite, FirmPeopleList, FirmPerson, FirmUpdate, Screen, ScreenCreate, ScreenList, SeatBilling } from "../firm";
import { seatCents, seatOfRole, seatTokens } from "../seats";
import { sampleEvidence } from "./evidence-rows";
import { sampleCaseMatterId } from "./matter-list";
import { sampleFirm, sampleMe } from "./user";

// The firm of sample mode: its details, its four people (one per firm role,
// the user as lead attorney), the ethical wall on the full sample case, and a
// period's AI use. Seats and the allowance are counted from the people.

export const sampleFirmDetails: FirmDetails = {
  id: sampleFirm.id,
  name: sampleFirm.name,
  address: "410 Larch Street, Suite 1200\nAlder City, WL 60214",
  phone: "(555) 014-2290",
  mfaRequired: "COUNSEL",
  createdAt: "2021-03-01T00:00:00Z",
};

const person = (id: string, name: string, email: string, role: MatterRole, lastActiveAt: string | null): FirmPerson => ({
  id,
  name,
  email,
  role,
  seat: seatOfRole(role),
  status: "ACTIVE",
  mfaEnabled: true,
  lastActiveAt,
});

let people: FirmPerson[] = [
  person(sampleMe.id, sampleMe.name, sampleMe.email, "LEAD_ATTORNEY", "2024-07-02T16:20:00Z"),
  person("u-calloway", "Ruth Calloway", "ruth.calloway@hollisbrandt.example", "ATTORNEY", "2024-07-02T14:05:00Z"),
  person("u-nand", "Priya Nand", "priya.nand@hollisbrandt.example", "PARALEGAL", "2024-07-01T19:40:00Z"),
  person("u-brandt", "Owen Brandt", "owen.brandt@hollisbrandt.example", "ADMINISTRATOR", "2024-06-27T10:12:00Z"),
];

const screenedDocument = sampleEvidence[0]!;

let walls: Screen[] = [
  {
    id: "wall-1",
    userId: "u-nand",
    userName: "Priya Nand",
    evidenceId: screenedDocument.id,
    documentCode: screenedDocument.code,
    documentTitle: screenedDocument.title,
    confidentiality: null,
    reason: "Worked on the buyer’s account at her previous firm.",
    setBy: sampleMe.name,
    setOn: "2024-06-21T09:30:00Z",
  },
];

let nextId = 1;
const refused = (message: string) => ({ status: 400, code: "bad_request", message });

export const sampleFirmDetailsOf = (): FirmDetails => sampleFirmDetails;

export function sampleUpdateFirm(change: FirmUpdate): FirmDetails {
  if (change.name !== undefined) sampleFirmDetails.name = change.name;
  if (change.address !== undefined) sampleFirmDetails.address = change.address;
  if (change.phone !== undefined) sampleFirmDetails.phone = change.phone;
  return structuredClone(sampleFirmDetails);
}

export const sampleFirmPeople = (): FirmPeopleList => ({ items: people, total: people.length });

/** POST "/firm/people": a new person is invited with the seat of their role; an address in use is refused. */
export function sampleInvite(invite: FirmInvite): FirmPerson {
  const email = invite.email.trim().toLowerCase();
  if (people.some((p) => p.email.toLowerCase() === email)) throw refused("Someone already uses that address.");
  const invited: FirmPerson = { ...person(`u-invited-${nextId++}`, invite.name.trim(), email, invite.role, null), status: "INVITED", mfaEnabled: false };
  people = [...people, invited];
  return structuredClone(invited);
}

/** PATCH "/firm/people/{id}": the seat follows the role. */
export function sampleChangeRole(userId: string, role: MatterRole): FirmPerson {
  const found = people.find((p) => p.id === userId);
  if (!found) throw { status: 404, code: "not_found", message: "Not found." };
  const changed = { ...found, role, seat: seatOfRole(role) };
  people = people.map((p) => (p.id === userId ? changed : p));
  return structuredClone(changed);
}

/** DELETE "/firm/people/{id}": their walls go with them. */
export function sampleRemovePerson(userId: string): null {
  people = people.filter((p) => p.id !== userId);
  walls = walls.filter((w) => w.userId !== userId);
  return null;
}

export function sampleSeats(): SeatBilling {
  const attorneys = Math.max(1, people.filter((p) => p.seat === "ATTORNEY").length);
  const paralegals = people.filter((p) => p.seat === "PARALEGAL").length;
  return {
    attorneys,
    paralegals,
    attorneyCents: seatCents.ATTORNEY,
    paralegalCents: seatCents.PARALEGAL,
    monthlyCents: attorneys * seatCents.ATTORNEY + paralegals * seatCents.PARALEGAL,
    invoiced: false,
  };
}

export const sampleScreens = (matterId: string): ScreenList => {
  const items = matterId === sampleCaseMatterId ? walls : [];
  return { items, total: items.length };
};

/** POST "/screens": the document's code and title come from the sample evidence; the user sets it. */
export function sampleSetScreen(matterId: string, create: ScreenCreate): Screen {
  const who = people.find((p) => p.id === create.userId);
  if (!who) throw refused("Choose a person of the firm.");
  const document = create.evidenceId ? sampleEvidence.find((row) => row.id === create.evidenceId) : undefined;
  if (create.evidenceId && !document) throw refused("That document isn’t in the case.");
  const wall: Screen = {
    id: `wall-${matterId}-${nextId++}`,
    userId: who.id,
    userName: who.name,
    evidenceId: document?.id ?? null,
    documentCode: document?.code ?? null,
    documentTitle: document?.title ?? null,
    confidentiality: document ? null : (create.confidentiality ?? null),
    reason: create.reason.trim(),
    setBy: sampleMe.name,
    setOn: new Date().toISOString(),
  };
  if (matterId === sampleCaseMatterId) walls = [...walls, wall];
  return structuredClone(wall);
}

export function sampleLiftScreen(wallId: string): null {
  walls = walls.filter((w) => w.id !== wallId);
  return null;
}

/** The current month's use by three people; the allowance is counted from the seats. */
export function sampleAiUsage(now = new Date()): AiUsage {
  const { attorneys, paralegals } = sampleSeats();
  const allowance = attorneys * seatTokens.ATTORNEY + paralegals * seatTokens.PARALEGAL;
  const byPerson = [
    { userId: sampleMe.id, name: sampleMe.name, seat: "ATTORNEY" as const, tokens: 2_480_000 },
    { userId: "u-calloway", name: "Ruth Calloway", seat: "ATTORNEY" as const, tokens: 1_130_000 },
    { userId: "u-nand", name: "Priya Nand", seat: "PARALEGAL" as const, tokens: 412_000 },
  ];
  const used = byPerson.reduce((sum, p) => sum + p.tokens, 0);
  return {
    periodStart: new Date(Date.UTC(now.getUTCFullYear(), now.getUTCMonth(), 1)).toISOString(),
    periodEnd: new Date(Date.UTC(now.getUTCFullYear(), now.getUTCMonth() + 1, 1)).toISOString(),
    firstMonth: false,
    allowance,
    usedFromAllowance: Math.min(used, allowance),
    topUpTokens: 500_000,
    remaining: Math.max(0, allowance - used),
    unlimited: false,
    byPerson,
  };
}
