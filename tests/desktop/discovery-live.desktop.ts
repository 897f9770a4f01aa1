import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { OkAnswerSchema } from "../../web/api/common";
import { BatesAssignSchema, DiscoveryGapListSchema, ProductionDetailSchema, ProductionListSchema, type DiscoveryGap, type ProductionDetail } from "../../web/api/discovery";
import { FactMatrixSchema, PleadingDetailSchema, PleadingListSchema, ResponseMatrixSchema, ResponseSetSchema, type PleadingDetail, type ResponseMatrix } from "../../web/api/pleadings";
import type { Driver } from "./driver";
import { closeLiveCase, openLiveCase, startLiveProgram } from "./support/liveCase";
import { pageActions } from "./support/pages";
import { answerSessionRoutes, fictitiousMatter, recordingStandIn, type StandInCall } from "./support/standIn";
import { screenshotDisplay, waitFor, type Session } from "./webdriver";

// The discovery sections in the program's case window against a loopback stand-in for the
// service: the gap register merged from its three reads, the response matrix of the complaint
// that has an answer (a second complaint has none), a response recorded and undone on a paragraph
// whose id and answer id need encoding, a production stamped after the matter's highest Bates
// number, and a produced set's privilege log and the service's ZIP of it saved where the save
// dialog says. The stand-in holds every request and answer to the contract's schemas.

const work = mkdtempSync(join(tmpdir(), "hv-discovery-live-"));
const answers = join(work, "dialog-answers.json");
/** Where the save dialog answers each export is to go. */
const saveTo = (name: string) => {
  const path = join(work, name);
  writeFileSync(answers, JSON.stringify({ save: path }));
  return path;
};
/** The service's ZIP of a production: its bytes are the service's own, whatever they hold. */
const zip = Buffer.from([0x50, 0x4b, 0x05, 0x06, ...new Array<number>(18).fill(0)]);

let driver: Driver;
let session: Session;
const { value, until, click, choose, openSection: open } = pageActions(() => session);
const openSection = (label: string) => open("Discovery", label);
let origin = "";
const matter = fictitiousMatter();

const gap = (id: string, title: string, status: DiscoveryGap["status"]): DiscoveryGap => ({
  id,
  kind: "MISSING_EVIDENCE",
  title,
  description: "Nothing in evidence shows it.",
  suggestedAction: null,
  severity: "HIGH",
  status,
  aiGenerated: false,
  countNumber: 1,
  elementId: null,
  factId: null,
  personId: null,
  createdAt: "2025-01-10T09:00:00Z",
  count: { id: "1", label: "Count 1 — Breach of contract" },
  element: null,
  fact: null,
  person: null,
  assignee: null,
  resolvedAt: status === "RESOLVED" ? "2025-02-01T09:00:00Z" : null,
});
const gaps: Record<string, DiscoveryGap[]> = {
  "": [gap("g1", "Signed delivery receipt", "OPEN")],
  RESOLVED: [gap("g2", "Invoice ledger", "RESOLVED")],
  WONT_FIX: [],
};

const answer = { id: "answer 1", label: "Answer" };
const complaint = { id: "complaint-1", label: "Complaint" };
const pleading = (id: string, title: string, kind: "COMPLAINT" | "ANSWER", respondsTo: typeof complaint | null) => ({
  id,
  title,
  kind,
  filedAt: "2024-07-15T00:00:00Z",
  court: "Fictitious County Court",
  docketNo: "24-CV-0001",
  paragraphs: 2,
  respondsTo,
  evidenceId: null,
});
const pleadings = [pleading("complaint-0", "Earlier complaint", "COMPLAINT", null), pleading(complaint.id, complaint.label, "COMPLAINT", null), pleading(answer.id, answer.label, "ANSWER", complaint)];
const allegations = [
  { id: "p/1", number: "1", text: "Fictitious Co. delivered the goods on March 1, 2024." },
  { id: "p/2", number: "2", text: "Example LLC has not paid for them." },
];
/** The kind the answer gave each allegation; none yet for the second. */
const kinds = new Map<string, ResponseMatrix["items"][number]["kind"]>([
  ["p/1", "ADMITTED"],
  ["p/2", "NOT_ANSWERED"],
]);

const complaintDetail = (): PleadingDetail => ({
  ...pleading(complaint.id, complaint.label, "COMPLAINT", null),
  notes: null,
  paragraphList: allegations.map((a, i) => {
    const kind = kinds.get(a.id)!;
    return {
      ...a,
      ordinal: i + 1,
      page: 1,
      defense: false,
      counts: [{ id: "1", number: 1 }],
      facts: [],
      responses: kind === "NOT_ANSWERED" ? [] : [{ kind, confirmed: true, pleading: answer, number: a.number, text: "Admitted.", note: null }],
      answers: null,
    };
  }),
});
const responseMatrix = (): ResponseMatrix => ({
  items: allegations.map((a) => {
    const kind = kinds.get(a.id)!;
    return { answer, complaint, allegation: a, response: kind === "NOT_ANSWERED" ? null : { id: `r-${a.number}`, number: a.number, text: "Admitted." }, kind, confirmed: true, note: null };
  }),
  total: allegations.length,
  defenses: [],
});
const factMatrix = {
  items: [
    {
      id: "fa-1",
      code: "F-1",
      statement: "The goods were delivered.",
      status: "CORROBORATED",
      paragraphs: [{ id: "p/1", number: "1" }],
      counts: [1],
      elements: [],
      supporting: [],
      contrary: [],
      witnesses: [{ id: "w-1", label: "A. Witness" }],
      authenticated: true,
      disclosure: [],
      openGaps: 0,
      timelineEvents: 0,
    },
  ],
  total: 1,
  paragraphsWithoutFacts: 1,
};

const item = (production: string, code: string, pages: number, begin: string | null, end: string | null): ProductionDetail["items"][number] => ({
  id: `${production}:${code}`,
  evidenceId: code.toLowerCase(),
  code,
  description: `Document ${code}`,
  privilege: "NON_PRIVILEGED",
  custodian: "Dock office",
  dateCreated: "2024-03-01T00:00:00Z",
  type: "INVOICE",
  pages,
  batesBegin: begin,
  batesEnd: end,
  withheld: false,
});
const production = (id: string, name: string, producedAt: string | null, items: ProductionDetail["items"]): ProductionDetail => {
  const stamped = items.filter((i) => i.batesBegin);
  return {
    id,
    name,
    recipient: "Example LLP",
    producedAt,
    batesBegin: stamped[0]?.batesBegin ?? null,
    batesEnd: stamped.at(-1)?.batesEnd ?? null,
    documents: items.length,
    pages: items.reduce((sum, i) => sum + (i.pages ?? 0), 0),
    withheld: 0,
    notes: null,
    items,
    privilegeLog: [],
  };
};
// the withheld document's code stands in the log's Bates column, under the series' own prefix: it is no stamp
const withheld = { ...item("vol-1", "FIC-0104", 3, null, null), privilege: "ATTORNEY_WORK_PRODUCT" as const, withheld: true };
const productions: ProductionDetail[] = [
  {
    ...production("vol-1", "Vol. 1", "2024-11-22T00:00:00Z", [item("vol-1", "FIC-0101", 10, "FIC-000001", "FIC-000010"), withheld]),
    withheld: 1,
    privilegeLog: [
      { id: "log-1", evidenceId: withheld.evidenceId, code: withheld.code, bates: withheld.code, dateCreated: "2024-03-01T00:00:00Z", privilege: "ATTORNEY_WORK_PRODUCT", description: "Advice of counsel, on the hold" },
    ],
  },
  production("vol/2", "Vol. 2", null, [item("vol/2", "FIC-0102", 2, null, null), item("vol/2", "FIC-0103", 1, null, null)]),
];
const row = (p: ProductionDetail) => {
  const copy: Partial<ProductionDetail> = { ...p };
  delete copy.items;
  delete copy.privilegeLog;
  delete copy.notes;
  return copy;
};
const bates = (n: number) => `FIC-${String(n).padStart(6, "0")}`;

/** The service's side: the session, and the gaps, pleadings with their responses, and productions with their stamps and ZIP. */
function route({ request, response, method, path, url, body, json, refuse }: StandInCall): void {
  const key = `${method} ${path.replace("/api/v1/matters/m1", "")}`;
  const paragraph = /^(PUT|DELETE) \/pleadings\/complaint-1\/paragraphs\/([^/]+)\/response$/.exec(key);

  if (answerSessionRoutes(tokens, matter, request, path, body, json)) return;
  if (key === "GET /gaps") return json(200, { items: gaps[url.searchParams.get("status") ?? ""] ?? [], total: 1 }, DiscoveryGapListSchema);
  if (key === "GET /pleadings") return json(200, { items: pleadings, total: pleadings.length }, PleadingListSchema);
  if (key === "GET /pleadings/complaint-1") return json(200, complaintDetail(), PleadingDetailSchema);
  if (key === "GET /pleadings/responses") return json(200, responseMatrix(), ResponseMatrixSchema);
  if (key === "GET /pleadings/matrix") return json(200, factMatrix, FactMatrixSchema);
  if (paragraph) {
    const id = decodeURIComponent(paragraph[2]!);
    if (!kinds.has(id)) return refuse(404, "not_found", "Not found.");
    if (method === "PUT") {
      held(ResponseSetSchema, body, "the recorded response");
      kinds.set(id, (body as { kind: ResponseMatrix["items"][number]["kind"] }).kind);
    } else {
      if (url.searchParams.get("answerId") !== answer.id) return refuse(400, "bad_request", "Which answer?");
      kinds.set(id, "NOT_ANSWERED");
    }
    return json(200, { ok: true }, OkAnswerSchema);
  }
  if (key === "GET /productions") return json(200, { items: productions.map(row), total: productions.length }, ProductionListSchema);
  const set = productions.find((p) => key === `GET /productions/${encodeURIComponent(p.id)}` || key === `POST /productions/${encodeURIComponent(p.id)}/stamp`);
  if (set && method === "GET") return json(200, set, ProductionDetailSchema);
  if (set && method === "POST") {
    held(BatesAssignSchema, body, "the stamp");
    const { start } = body as { start: number };
    let n = start;
    for (const i of [...set.items].sort((a, b) => a.code.localeCompare(b.code))) {
      i.batesBegin = bates(n);
      i.batesEnd = bates(n + (i.pages ?? 1) - 1);
      n += i.pages ?? 1;
    }
    Object.assign(set, production(set.id, set.name, set.producedAt, set.items));
    return json(200, set, ProductionDetailSchema);
  }
  if (key === "GET /productions/vol-1/download") return void response.writeHead(200, { "content-type": "application/zip" }).end(zip);
  if (method === "GET") return json(200, { items: [], total: 0 });
  return refuse(404, "not_found", "Not found.");
}

const standIn = recordingStandIn(route, { query: true });
const { server: service, seen, breaches, held, tokens } = standIn;

const statusIs = (text: string) => until<boolean>(`return document.querySelector(".statusbar .tab-status")?.textContent === arguments[0] || null`, `the status “${text}”`, text);
const toasts = () => session.execute<string[]>(`return [...document.querySelectorAll(".notice .text")].map((t) => t.textContent)`);
const toastSays = (text: string) => waitFor(async () => ((await toasts()).includes(text) ? true : undefined), `the toast “${text}”`);
const shown = `.tab-body:not([hidden])`;
const rows = `${shown} .grid-rows [role="row"]`;
const rowTexts = () => value<string[]>(`return [...document.querySelectorAll(arguments[0])].map((r) => r.textContent)`, rows);

/** Sends the mouse event to the grid row whose text starts with `start`. */
const onRow = (start: string, event: "mousedown" | "dblclick") =>
  until<boolean>(
    `const found = [...document.querySelectorAll(arguments[0])].find((r) => r.textContent.startsWith(arguments[1]));
     if (!found) return null;
     found.dispatchEvent(new MouseEvent(arguments[2], { bubbles: true, button: 0 }));
     return true;`,
    `the row ${start}`,
    rows,
    start,
    event,
  );

beforeAll(async () => {
  saveTo("unused");
  ({ origin, driver, session } = await startLiveProgram(standIn, { HV_DIALOG_ANSWERS: answers }));
  await openLiveCase(session, origin);
});

afterAll(() => closeLiveCase({ session, driver, service, origin, work }));

describe("discovery against the service, in the program's case window", () => {
  test("the gap register joins the open gaps with the resolved ones", async () => {
    await openSection("Gaps");
    await statusIs("2 gaps");
    const shownRows = await rowTexts();
    expect(shownRows).toEqual([expect.stringContaining("Signed delivery receipt"), expect.stringContaining("Invoice ledger")]);
    await screenshotDisplay(session, "desktop-discovery-gaps");
  });

  test("the matrix is the complaint that has an answer; a response is recorded on it and undone", async () => {
    await openSection("Pleadings");
    await statusIs("3 pleadings");
    await click(`${shown} [role="tab"]`, "Matrix2");
    await statusIs("2 allegations");
    // the service's NOT_ANSWERED reads as no response
    expect(await rowTexts()).toEqual([expect.stringMatching(/^1Fictitious Co\. delivered.*Admit/), expect.stringMatching(/^2Example LLC has not paid.*—/)]);
    await onRow("2", "mousedown");
    await choose(`${shown} .inspector select`, "DENIED");
    await toastSays("Recorded deny for ¶ 2");
    await until<boolean>(`return [...document.querySelectorAll(arguments[0])].some((r) => r.textContent.startsWith("2") && r.textContent.includes("Deny")) || null`, "the denial in the matrix", rows);
    await screenshotDisplay(session, "desktop-discovery-matrix");
    await click(".notice button", "Undo");
    await until<boolean>(`return [...document.querySelectorAll(arguments[0])].some((r) => r.textContent.startsWith("2") && !r.textContent.includes("Deny")) || null`, "the response cleared", rows);
    expect(await rowTexts()).toEqual([expect.stringContaining("Admit"), expect.stringMatching(/^2Example LLC has not paid.*—/)]);

    const writes = seen.filter((s) => s.method === "PUT" || s.method === "DELETE").map((s) => [s.method, s.path.slice("/api/v1/matters/m1".length), s.body]);
    expect(writes).toEqual([
      ["PUT", "/pleadings/complaint-1/paragraphs/p%2F2/response", { answerId: "answer 1", kind: "DENIED", note: null }],
      ["DELETE", "/pleadings/complaint-1/paragraphs/p%2F2/response?answerId=answer%201", { answerId: "answer 1" }],
    ]);
  });

  test("a production is stamped after the matter's highest Bates number", async () => {
    await openSection("Productions");
    await statusIs("2 productions");
    await onRow("Vol. 2", "dblclick");
    await click(`${shown} .btn`, "Assign Bates");
    const sheet = `[role="dialog"]`;
    // Vol. 1 ends at FIC-000010: numbering goes on from 11
    await until<boolean>(`return document.querySelectorAll(arguments[0] + " input")[2]?.value === "11" || null`, "the default start", sheet);
    expect(await value<string>(`return document.querySelector(arguments[0])?.textContent`, sheet)).toContain("2 documents · 3 pages");
    await screenshotDisplay(session, "desktop-discovery-stamp");
    await click(`${sheet} button`, "Assign");
    await toastSays("Stamped Vol. 2 from FIC-000011");
    await until<boolean>(`return document.querySelector(arguments[0] + " h1")?.textContent === "FIC-000011–FIC-000013 · Vol. 2" || null`, "the stamped range", shown);
    expect(seen.find((s) => s.method === "POST" && s.path.endsWith("/stamp"))).toEqual({ method: "POST", path: "/api/v1/matters/m1/productions/vol%2F2/stamp", body: { prefix: "FIC-", width: 6, start: 11 } });
    await screenshotDisplay(session, "desktop-discovery-production");
  });

  test("a produced set's privilege log and the service's ZIP of it are saved where the dialog says", async () => {
    await click(".tabstrip [role=\"tab\"]", "Productions");
    await onRow("Vol. 1", "dblclick");
    await until<boolean>(`return document.querySelector(arguments[0] + " h1")?.textContent === "FIC-000001–FIC-000010 · Vol. 1" || null`, "the produced set", shown);
    const log = saveTo("log.csv");
    await click(`${shown} .btn`, "Export log");
    await toastSays("Exported the Vol. 1 privilege log");
    expect(readFileSync(log, "utf8")).toBe('Bates,Date,Author,Recipients,Privilege,Description\nFIC-0104,2024-03-01,,,Work product,"Advice of counsel, on the hold"\n');
    const archive = saveTo("production.zip");
    await click(`${shown} .btn`, "Export production");
    await toastSays("Exported Vol. 1");
    expect(readFileSync(archive)).toEqual(zip);
    const asked = readFileSync(`${answers}.requests`, "utf8").trim().split("\n").map((line) => JSON.parse(line) as { defaultPath?: string; filters?: unknown });
    expect(asked.slice(-2)).toEqual([
      expect.objectContaining({ defaultPath: "Vol 1 privilege log.csv", filters: [{ name: "CSV", extensions: ["csv"] }] }),
      expect.objectContaining({ defaultPath: "Vol 1.zip" }),
    ]);
  });

  test("every request and answer kept to the contract", () => {
    expect(breaches).toEqual([]);
    const discovery = seen.filter((s) => /^\/api\/v1\/matters\/m1\/(gaps|pleadings|productions)/.test(s.path)).map((s) => `${s.method} ${s.path.slice("/api/v1/matters/m1".length)}`);
    expect(new Set(discovery)).toEqual(
      new Set([
        "GET /gaps",
        "GET /gaps?status=RESOLVED",
        "GET /gaps?status=WONT_FIX",
        "GET /pleadings",
        "GET /pleadings/complaint-1",
        "GET /pleadings/responses",
        "GET /pleadings/matrix",
        "PUT /pleadings/complaint-1/paragraphs/p%2F2/response",
        "DELETE /pleadings/complaint-1/paragraphs/p%2F2/response?answerId=answer%201",
        "GET /productions",
        "GET /productions/vol-1",
        "GET /productions/vol%2F2",
        "POST /productions/vol%2F2/stamp",
        "GET /productions/vol-1/download",
      ]),
    );
  });
});
