import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { AffidavitListSchema, PeopleListSchema, PersonDetailSchema, PersonUpdateSchema, PersonVerifySchema, type PersonDetail } from "../../web/api/people";
import {
  WitnessDesignationUpdateSchema,
  WitnessDetailSchema,
  WitnessListSchema,
  WitnessUpdateSchema,
  type Witness,
  type WitnessDetail,
} from "../../web/api/witnesses";
import type { Driver } from "./driver";
import { closeLiveCase, openLiveCase, startLiveProgram } from "./support/liveCase";
import { pageActions } from "./support/pages";
import { answerSessionRoutes, fictitiousMatter, recordingStandIn, type StandInCall } from "./support/standIn";
import { screenshotDisplay, waitFor, type Session } from "./webdriver";

// The witnesses and people sections in the program's case window against a loopback stand-in for
// the service: the list and a witness read from the service's own shape (initials computed, a
// withheld question list leaving its tab out), a profile edit that meets someone else's change
// (409) and saves on their version next time, a designation whose stance the service does not take
// left out, and the people register with a party-only row and a resolve undone on its version.
// The stand-in holds every request and answer to the contract's schemas.

const work = mkdtempSync(join(tmpdir(), "hv-witnesses-live-"));

let driver: Driver;
let session: Session;
const { value, until, click, type, openSection } = pageActions(() => session);
let origin = "";

const row = (id: string, fullName: string, over: Partial<Witness> = {}): Witness => ({
  id,
  fullName,
  initials: null,
  role: "Controller",
  organization: "Example LLC",
  designations: ["Fact witness"],
  stance: "CLIENT",
  disclosureStatus: "NOT_EVALUATED",
  attorneyApproved: false,
  facts: 0,
  evidence: 0,
  testimony: null,
  contradictions: 0,
  affidavitStatus: null,
  ...over,
});

const detailOf = (witness: Witness, version: string): WitnessDetail => ({
  ...witness,
  relationship: null,
  address: null,
  email: null,
  phone: null,
  contactSource: null,
  contactVerified: false,
  knowledge: [{ id: "k1", subject: "The ledger", basis: " secondhand ", evidence: [], aiDrafted: true, confirmedByWitness: false, confirmedByAttorney: false }],
  counts: [],
  factLinks: [],
  documents: [],
  expectedTestimony: [],
  contradictions: [],
  affidavits: [],
  interviews: [{ id: "i1", occurredAt: null, interviewer: "A. Counsel", location: null, notes: "- Kept the ledger\n• Signed the cheques", privileged: true }],
  questions: null,
  version,
});

const witnesses = new Map<string, WitnessDetail>([
  ["w-1", detailOf(row("w-1", "Hon. Ada Lowe, Jr."), "3")],
  ["w-2", detailOf(row("w-2", "Ben Ortiz", { stance: "ADVERSE" }), "1")],
]);
const asRow = (w: WitnessDetail): Witness => ({ ...row(w.id, w.fullName), ...Object.fromEntries(Object.keys(row("", "")).map((k) => [k, w[k as keyof Witness]])), contradictions: w.contradictions.length });
const person = (id: string, fullName: string, over: Partial<PersonDetail> = {}): PersonDetail => ({
  id,
  fullName,
  initials: null,
  role: null,
  organization: null,
  partyRoles: ["NON_PARTY"],
  identity: "UNVERIFIED",
  facts: 0,
  evidence: 1,
  aliases: [],
  email: null,
  phone: null,
  address: null,
  verificationSource: null,
  pseudonymRequired: false,
  notes: null,
  mentionedIn: [],
  version: "5",
  ...over,
});
const people = new Map<string, PersonDetail>([
  ["p-1", person("p-1", "Example LLC", { partyRoles: ["DEFENDANT"], identity: "VERIFIED", verificationSource: "Registry" })],
  ["p-2", person("p-2", "J. Doe", { role: "Signatory" })],
]);
const parties = [
  { id: "pa-1", name: "Example LLC", kind: "ENTITY" as const, role: "DEFENDANT" as const, personId: "p-1" },
  { id: "pa-2", name: "Fictitious Co.", kind: "ENTITY" as const, role: "PLAINTIFF" as const, personId: null },
];
const personRow = ({ id, fullName, initials, role, organization, partyRoles, identity, facts, evidence }: PersonDetail) => ({
  id,
  fullName,
  initials,
  role,
  organization,
  partyRoles,
  identity,
  facts,
  evidence,
});
const matter = fictitiousMatter();
/** The first profile edit meets a change someone else made meanwhile. */
let otherEditPending = true;

/** The service's side: the session, and the witnesses, people, affidavits, edits, resolves and designations. */
function route({ request, method, path, body, json, refuse }: StandInCall): void {
  if (answerSessionRoutes(tokens, matter, request, path, body, json)) return;
  if (path === "/api/v1/matters/m1/witnesses" && method === "GET") {
    const items = [...witnesses.values()].map(asRow);
    return json(200, { items, total: items.length }, WitnessListSchema);
  }
  if (path === "/api/v1/matters/m1/people" && method === "GET") {
    return json(200, { items: [...people.values()].map(personRow), total: people.size, parties }, PeopleListSchema);
  }
  const personPath = /^\/api\/v1\/matters\/m1\/people\/([^/]+)(\/resolve)?$/.exec(path);
  const someone = personPath ? people.get(decodeURIComponent(personPath[1]!)) : undefined;
  if (someone && !personPath![2] && method === "GET") return json(200, someone, PersonDetailSchema);
  if (someone && (personPath![2] || method === "PATCH")) {
    held(personPath![2] ? PersonVerifySchema : PersonUpdateSchema, body, personPath![2] ? "the resolve" : "the person edit");
    const change = body as { fullName?: string; verificationSource?: string | null; identityVerified?: boolean; ifVersion?: string };
    if (change.ifVersion !== undefined && change.ifVersion !== someone.version) return refuse(409, "conflict", "This record has changed.");
    const verified = personPath![2] ? true : (change.identityVerified ?? someone.identity === "VERIFIED");
    const next: PersonDetail = {
      ...someone,
      fullName: change.fullName ?? someone.fullName,
      verificationSource: change.verificationSource === undefined ? someone.verificationSource : change.verificationSource,
      identity: verified ? "VERIFIED" : "UNVERIFIED",
      version: String(Number(someone.version) + 1),
    };
    people.set(someone.id, next);
    return json(200, next, PersonDetailSchema);
  }
  if (path === "/api/v1/matters/m1/affidavits" && method === "GET") return json(200, { items: [], total: 0 }, AffidavitListSchema);
  const match = /^\/api\/v1\/matters\/m1\/witnesses\/([^/]+)(\/designate)?$/.exec(path);
  const witness = match ? witnesses.get(decodeURIComponent(match[1]!)) : undefined;
  if (witness && !match![2] && method === "GET") return json(200, witness, WitnessDetailSchema);
  if (witness && !match![2] && method === "PATCH") {
    held(WitnessUpdateSchema, body, "the profile edit");
    const change = body as Partial<WitnessDetail> & { ifVersion?: string };
    if (otherEditPending) {
      otherEditPending = false;
      witnesses.set(witness.id, { ...witness, role: "Chief Financial Officer", version: String(Number(witness.version) + 1) });
      return refuse(409, "conflict", "This record has changed.");
    }
    if (change.ifVersion !== witness.version) return refuse(409, "conflict", "This record has changed.");
    const next = { ...witness, ...change, version: String(Number(witness.version) + 1) };
    delete next.ifVersion;
    witnesses.set(witness.id, next);
    return json(200, next, WitnessDetailSchema);
  }
  if (witness && match![2] && method === "POST") {
    held(WitnessDesignationUpdateSchema, body, "the designation");
    const next = { ...witness, ...(body as object), version: String(Number(witness.version) + 1) };
    witnesses.set(witness.id, next);
    return json(200, next, WitnessDetailSchema);
  }
  return refuse(404, "not_found", "Not found.");
}

const standIn = recordingStandIn(route);
const { server: service, seen, breaches, held, tokens } = standIn;

const toasts = () => session.execute<string[]>(`return [...document.querySelectorAll(".notice .text")].map((t) => t.textContent)`);
const shown = `.tab-body:not([hidden])`;
const texts = (selector: string) => value<string[]>(`return [...document.querySelectorAll(arguments[0])].map((e) => e.textContent)`, selector);

async function pressRow(name: string, event: "mousedown" | "dblclick"): Promise<void> {
  await until<boolean>(
    `const found = [...document.querySelectorAll(arguments[0])].find((r) => r.textContent.includes(arguments[1]));
     if (!found) return null;
     found.dispatchEvent(new MouseEvent(arguments[2], { bubbles: true, button: 0 }));
     return true;`,
    `the row ${name}`,
    `${shown} .grid-rows [role="row"]`,
    name,
    event,
  );
}

beforeAll(async () => {
  ({ origin, driver, session } = await startLiveProgram(standIn));
  await openLiveCase(session, origin);
});

afterAll(() => closeLiveCase({ session, driver, service, origin, work }));

describe("witnesses against the service, in the program's case window", () => {
  test("the list and a witness read in the service's shape", async () => {
    await openSection("Proof", "Witnesses");
    await until<boolean>(`return document.querySelector(".statusbar .tab-status")?.textContent === "2 witnesses" || null`, "the live list");
    expect(await texts(`${shown} .grid-rows .people-avatar`)).toEqual(["AL", "BO"]);
    await pressRow("Ada Lowe", "dblclick");
    await until<boolean>(`return document.querySelector(arguments[0] + " .item-head h1")?.textContent === "Hon. Ada Lowe, Jr." || null`, "the witness", shown);
    // a service witness has no testimony records or outline; its withheld questions leave their tab out
    expect(await texts(`${shown} .subtabs [role="tab"]`)).toEqual([
      "Overview",
      "Knowledge1",
      "Counts",
      "Facts",
      "Evidence",
      "Expected testimony",
      "Contradictions",
      "Interview1",
      "Disclosure",
      "Notes",
    ]);
    await click(`${shown} .subtabs [role="tab"]`, "Knowledge1");
    await until<boolean>(`return document.querySelector(arguments[0] + " .people-subject .pill.amber")?.textContent === "Secondhand" || null`, "the folded basis", shown);
    await click(`${shown} .subtabs [role="tab"]`, "Interview1");
    await until<boolean>(`return document.querySelector(arguments[0] + " .panel .ph")?.textContent === "Undated · A. Counsel" || null`, "the interview notes", shown);
    expect(await texts(`${shown} .people-points li`)).toEqual(["Kept the ledger", "Signed the cheques"]);
    await screenshotDisplay(session, "desktop-witnesses-live-item");
  });

  test("a profile edit that meets someone else's change says so, shows their version, and saves on it next time", async () => {
    await click(`${shown} .item-head .btn`, "Edit");
    const sheet = `[role="dialog"][aria-label="Edit Hon. Ada Lowe, Jr."]`;
    await until<boolean>(`return document.querySelector(arguments[0]) ? true : null`, "the edit sheet", sheet);
    await type(`${sheet} .form-field:nth-child(8) input`, "(555) 0100");
    await click(`${sheet} button`, "Save");
    const conflict = "Someone else changed Hon. Ada Lowe, Jr. while you had it open. Their version is now on screen; make your change again if it is still needed.";
    await waitFor(async () => ((await toasts()).includes(conflict) ? true : undefined), "the conflict message");
    await until<boolean>(`return document.querySelector(arguments[0] + " .item-head")?.textContent.includes("Chief Financial Officer") || null`, "their version", shown);
    await screenshotDisplay(session, "desktop-witnesses-live-conflict");
    await click(`${sheet} button`, "Cancel");

    await click(`${shown} .item-head .btn`, "Edit");
    await until<boolean>(`return document.querySelector(arguments[0] + " .form-field:nth-child(2) input")?.value === "Chief Financial Officer" || null`, "the sheet on their version", sheet);
    await type(`${sheet} .form-field:nth-child(8) input`, "(555) 0100");
    await click(`${sheet} button`, "Save");
    await waitFor(async () => ((await toasts()).includes("Updated Hon. Ada Lowe, Jr.") ? true : undefined), "the saved edit");
    expect(seen.filter((s) => s.method === "PATCH").map((s) => s.body)).toEqual([
      { phone: "(555) 0100", ifVersion: "3" },
      { phone: "(555) 0100", ifVersion: "4" },
    ]);
  });

  test("a designation leaves out a stance the service does not take", async () => {
    await click(`${shown} .item-head .btn`, "Designate");
    const sheet = `[role="dialog"][aria-label="Designate Hon. Ada Lowe, Jr."]`;
    await until<boolean>(`return document.querySelector(arguments[0]) ? true : null`, "the designation sheet", sheet);
    await session.execute(
      `const box = [...document.querySelectorAll(arguments[0] + " label.checkbox")].find((l) => l.textContent === "Custodian").querySelector("input");
       box.click();
       return null;`,
      sheet,
    );
    await click(`${sheet} button`, "Save");
    await waitFor(async () => ((await toasts()).includes("Changed designation of Hon. Ada Lowe, Jr.") ? true : undefined), "the designation");
    expect(seen.filter((s) => s.path.endsWith("/designate")).map((s) => s.body)).toEqual([
      { disclosureStatus: "NOT_EVALUATED", designations: ["Fact witness", "Custodian"], attorneyApproved: false },
    ]);
  });

  test("the people register: a party without a person record is a row of its own; resolving is undone on the service's version", async () => {
    await click(".nav-item", "People");
    await until<boolean>(`return document.querySelector(".statusbar .tab-status")?.textContent === "3 people" || null`, "the live register");
    expect(await texts(`${shown} .toolbar .pill`)).toEqual([]);
    await pressRow("Fictitious Co.", "mousedown");
    await until<boolean>(`return document.querySelector(arguments[0] + " .inspector h2")?.textContent === "Fictitious Co." || null`, "the party's inspector", shown);
    expect(await texts(`${shown} .inspector .btn`)).toEqual([]);
    await pressRow("J. Doe", "mousedown");
    await click(`${shown} .inspector .btn`, "Resolve");
    const sheet = `[role="dialog"][aria-label="Resolve J. Doe"]`;
    await until<boolean>(`return document.querySelector(arguments[0]) ? true : null`, "the resolve sheet", sheet);
    await type(`${sheet} .form-field:nth-child(1) input`, "Jordan Doe");
    await type(`${sheet} .form-field:nth-child(2) input`, "Signature page, FIC-0002");
    await click(`${sheet} button`, "Mark Resolved");
    await waitFor(async () => ((await toasts()).includes("Resolved J. Doe") ? true : undefined), "the resolve");
    await until<boolean>(`return document.querySelector(arguments[0] + " .grid-rows")?.textContent.includes("Jordan Doe") || null`, "the resolved name", shown);
    await screenshotDisplay(session, "desktop-people-live-resolved");
    await click(".notice button", "Undo");
    await waitFor(async () => ((await toasts()).includes("Undid resolved J. Doe") ? true : undefined), "the undo");
    expect(seen.filter((s) => s.path.startsWith("/api/v1/matters/m1/people/p-2") && s.method !== "GET").map((s) => [s.method, s.body])).toEqual([
      ["POST", { fullName: "Jordan Doe", verificationSource: "Signature page, FIC-0002" }],
      ["PATCH", { fullName: "J. Doe", identityVerified: false, verificationSource: null, ifVersion: "6" }],
    ]);
  });

  test("every request and answer held to the contract", () => {
    expect(breaches).toEqual([]);
  });
});
