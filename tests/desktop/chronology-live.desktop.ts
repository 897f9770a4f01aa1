import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  EventCreateSchema,
  TimelineEventSchema,
  TimelineListSchema,
  TransactionListSchema,
  type TimelineEvent,
  type Transaction,
} from "../../web/api/chronology";
import { DamageListSchema, DamageSchema, DamageUpdateSchema, type Damage } from "../../web/api/chronology-damages";
import { CaseGraphSchema } from "../../web/api/chronology-graph";
import { FilesSettingsSchema } from "../../web/api/matters";
import type { Driver } from "./driver";
import { closeLiveCase, openLiveCase, startLiveProgram } from "./support/liveCase";
import { pageActions } from "./support/pages";
import { answerSessionRoutes, fictitiousMatter, recordingStandIn, type StandInCall } from "./support/standIn";
import { screenshotDisplay, waitFor, type Session } from "./webdriver";

// The chronology sections in the program's case window against a loopback stand-in for the
// service: the timeline read and an event added (known to the month), the transactions' sums per
// currency, a damages figure taken over from its formula with the item's version, and a graph
// whose answer names a node it does not hold. The stand-in holds every request and answer to the
// contract's schemas.

const work = mkdtempSync(join(tmpdir(), "hv-chronology-live-"));

let driver: Driver;
let session: Session;
const { value, until, click, type, choose, openSection: open } = pageActions(() => session);
const openSection = (label: string) => open("Proof", label);
let origin = "";

const event = (id: string, day: string | null, title: string): TimelineEvent => ({
  id,
  occurredAt: day ? `${day}T00:00:00Z` : null,
  endAt: null,
  precision: day ? "DAY" : "UNKNOWN",
  displayDate: day ?? "Date unknown",
  title,
  description: null,
  sourceNote: null,
  aiGenerated: false,
  confirmed: true,
  dateConflicts: [],
  counts: [{ id: "1", number: 1 }],
  facts: [{ id: "fa-7", label: "F-7" }],
  people: [],
  evidence: [{ id: "ev-1", label: "FIC-0001" }],
  transactions: [],
});
const events: TimelineEvent[] = [event("e1", "2024-02-10", "Order placed"), event("e2", null, "Goods used")];

const transaction = (id: string, amount: string, currency: string): Transaction => ({
  id,
  code: id.toUpperCase(),
  kind: "FIAT_WIRE",
  occurredAt: "2024-03-01T00:00:00Z",
  dateNote: null,
  amount,
  currency,
  convertedAmount: null,
  convertedCurrency: null,
  senderId: null,
  senderText: "Example LLC",
  receiverId: null,
  receiverText: "Fictitious Co.",
  senderWallet: null,
  receiverWallet: null,
  txHash: null,
  chain: null,
  exchange: null,
  bank: null,
  accountRef: null,
  purpose: `Payment ${id}`,
  status: "DOCUMENTED",
  notes: null,
  evidence: [],
  counts: [],
  facts: [],
  people: [],
  version: "1",
});
const transactions = [transaction("tx-1", "1000.0000", "USD"), transaction("tx-2", "500.00", "EUR")];

let damage: Damage = {
  id: "d1",
  code: "D-1",
  category: "LATE_FEES",
  claimantId: null,
  claimantText: "Fictitious Co.",
  theory: "Late fees",
  calculation: null,
  formula: "[Fee] × [Invoices]",
  amountClaimed: "100.00",
  amountMin: null,
  amountMax: null,
  currency: "USD",
  calculatedAt: null,
  assumptions: null,
  expertNeeded: false,
  attorneyApproved: false,
  disclosureReady: false,
  notes: null,
  counts: [],
  evidence: [],
  witnesses: [],
  inputs: [
    { ordinal: 1, label: "Fee", value: "37.5", unit: "USD", evidence: null, note: null },
    { ordinal: 2, label: "Invoices", value: "3", unit: null, evidence: null, note: null },
  ],
  version: "3",
};

const graph = {
  nodes: [
    { id: "p:1", kind: "PERSON", label: "A. Witness", sublabel: null, ref: { kind: "witness", id: "w-1" } },
    { id: "f:1", kind: "FACT", label: "F-7", sublabel: "The order was placed", ref: { kind: "fact", id: "fa-7" } },
    { id: "c:1", kind: "COUNT", label: "Breach", sublabel: null, ref: { kind: "count", id: "1" } },
  ],
  edges: [
    { from: "p:1", to: "f:1", relation: "SUPPORTS", label: null },
    { from: "f:1", to: "c:1", relation: "SUPPORTS", label: null },
    { from: "f:1", to: "e:gone", relation: "CONTRADICTS", label: null },
  ],
};

const matter = fictitiousMatter();
const settings = { allowFirmDrive: true, defaultFileLocation: "HALVANTO", composerDraftLocation: "HALVANTO", aiOnLocalFiles: false, fingerprintCheck: "OPEN", shareLabel: null };

/** The service's side: the session, the case's file settings, and the timeline, people, counts, transactions, damages and graph. */
function route({ request, method, path, body, json, refuse }: StandInCall): void {
  const key = `${method} ${path.replace("/api/v1/matters/m1", "")}`;

  if (answerSessionRoutes(tokens, matter, request, path, body, json)) return;
  if (key === "GET /files-settings") return json(200, settings, FilesSettingsSchema);
  if (key === "GET /timeline") return json(200, { items: events, total: events.length }, TimelineListSchema);
  if (key === "POST /timeline") {
    held(EventCreateSchema, body, "the new event");
    const fields = body as { title: string; occurredAt: string | null; precision: TimelineEvent["precision"] };
    const added = { ...event(`e${events.length + 1}`, fields.occurredAt, fields.title), precision: fields.precision, displayDate: "Mar 2024 (approx.)", facts: [], evidence: [], counts: [] };
    events.push(added);
    return json(201, added, TimelineEventSchema);
  }
  if (key === "GET /people") return json(200, { items: [{ id: "p1", fullName: "A. Witness", role: null }], total: 1, parties: [] });
  if (key === "GET /counts") return json(200, { items: [], total: 0 });
  if (key === "GET /transactions") return json(200, { items: transactions, total: transactions.length }, TransactionListSchema);
  if (key === "GET /damages") return json(200, { items: [damage], total: 1 }, DamageListSchema);
  if (key === "GET /damages/d1") return json(200, damage, DamageSchema);
  if (key === "PATCH /damages/d1") {
    held(DamageUpdateSchema, body, "the damages edit");
    const change = body as { amountClaimed?: string; ifVersion?: string };
    if (change.ifVersion !== damage.version) return refuse(409, "conflict", "This item has changed.");
    damage = { ...damage, amountClaimed: change.amountClaimed ?? damage.amountClaimed, version: String(Number(damage.version) + 1) };
    return json(200, damage, DamageSchema);
  }
  if (key === "GET /graph") return json(200, graph, CaseGraphSchema);
  return refuse(404, "not_found", "Not found.");
}

const standIn = recordingStandIn(route);
const { server: service, seen, breaches, held, tokens } = standIn;

const status = () => value<string>(`return document.querySelector(".statusbar .tab-status")?.textContent`);
const statusIs = (text: string) => until<boolean>(`return document.querySelector(".statusbar .tab-status")?.textContent === arguments[0] || null`, `the status “${text}”`, text);
const toasts = () => session.execute<string[]>(`return [...document.querySelectorAll(".notice .text")].map((t) => t.textContent)`);
const shown = `.tab-body:not([hidden])`;

/** Presses a grid row whose text starts with the code, with Control held when adding to the selection. */
const pressRow = (code: string, control = false) =>
  until<boolean>(
    `const found = [...document.querySelectorAll(arguments[0])].find((r) => r.textContent.startsWith(arguments[1]));
     if (!found) return null;
     found.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, button: 0, ctrlKey: arguments[2] }));
     return true;`,
    `the row ${code}`,
    `${shown} .grid-rows [role="row"]`,
    code,
    control,
  );

beforeAll(async () => {
  ({ origin, driver, session } = await startLiveProgram(standIn));
  await openLiveCase(session, origin);
});

afterAll(() => closeLiveCase({ session, driver, service, origin, work }));

describe("the chronology against the service, in the program's case window", () => {
  test("the timeline reads the service's events and adds one known to the month", async () => {
    await openSection("Timeline");
    await statusIs("2 events");
    expect(await value<string>(`return document.querySelector(arguments[0] + " .chronology-fact")?.textContent`, shown)).toBe("Fact 7");
    await click(`${shown} .toolbar .btn`, "Add Event");
    const sheet = `[role="dialog"][aria-label="Add Event"]`;
    await until<boolean>(`return document.querySelector(arguments[0]) ? true : null`, "the event sheet", sheet);
    expect(await value<number>(`return [...document.querySelectorAll(arguments[0] + " .form-label")].filter((l) => l.textContent === "Kind").length`, sheet)).toBe(0);
    await type(`${sheet} .form-field input`, "Auditors visit");
    await choose(`${sheet} .form-field:nth-child(2) select`, "MONTH");
    await until<boolean>(`return document.querySelectorAll(arguments[0] + " select").length === 2 || null`, "the month choice", sheet);
    await choose(`${sheet} .form-field:nth-child(3) select`, "3");
    await type(`${sheet} .form-field:nth-child(4) input`, "2024");
    await click(`${sheet} button`, "Add");
    await waitFor(async () => ((await toasts()).includes("Added “Auditors visit”") ? true : undefined), "the added event");
    expect(seen.find((s) => s.method === "POST" && s.path.endsWith("/timeline"))?.body).toEqual({
      occurredAt: "2024-03-01",
      precision: "MONTH",
      title: "Auditors visit",
      description: null,
      sourceNote: null,
      confirmed: true,
      evidenceCodes: [],
      peopleIds: [],
    });
    await statusIs("1 selected");
    await screenshotDisplay(session, "desktop-chronology-timeline");
  });

  test("two transactions in different currencies are summed apart", async () => {
    await openSection("Transactions");
    await statusIs("2 items");
    await pressRow("TX-1");
    await pressRow("TX-2", true);
    await statusIs("2 selected · $1,000.00 + 500.00 EUR");
  });

  test("a damages figure is taken over from its formula, sent with the item's version", async () => {
    await openSection("Damages");
    await statusIs("1 items");
    await pressRow("D-1");
    await click(`${shown} .inspector button`, "Use");
    await waitFor(async () => ((await toasts()).includes("Set D-1 to the calculated figure") ? true : undefined), "the taken figure");
    expect(seen.filter((s) => s.method === "PATCH").map((s) => s.body)).toEqual([{ amountClaimed: "112.50", ifVersion: "3" }]);
    await until<boolean>(`return document.querySelector(arguments[0] + " .grid-rows")?.textContent.includes("$112.50") || null`, "the new amount", shown);
  });

  test("the graph leaves out the link to a node the answer does not hold", async () => {
    await openSection("Case graph");
    await statusIs("3 nodes · 2 links");
    expect(await value<string[]>(`return [...document.querySelectorAll(".chronology-node .label")].map((l) => l.textContent)`)).toEqual(["A. Witness", "Fact 7", "Count I"]);
    await screenshotDisplay(session, "desktop-chronology-graph");
    expect(await status()).toBe("3 nodes · 2 links");
  });

  test("every request and answer kept to the contract", () => {
    expect(breaches).toEqual([]);
    const chronology = seen.filter((s) => s.path.startsWith("/api/v1/matters/m1/")).map((s) => `${s.method} ${s.path.slice("/api/v1/matters/m1".length)}`);
    expect(chronology.filter((c) => !c.startsWith("GET /files-settings"))).toEqual(
      expect.arrayContaining(["GET /timeline", "POST /timeline", "GET /transactions", "GET /damages", "PATCH /damages/d1", "GET /graph"]),
    );
    // other sections of the case window (the overview first of all) read their own families; the chronology's are these
    const own = chronology.filter((c) => /^\w+ \/(timeline|transactions|damages|graph)\b/.test(c));
    expect(own.filter((c) => !/^(GET|POST|PATCH) \/(timeline|transactions|damages(\/d1)?|graph)$/.test(c))).toEqual([]);
  });
});
