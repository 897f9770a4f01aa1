import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { readFileSync, mkdtempSync, writeFileSync } from "node:fs";
import type { ServerResponse } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { UploadFieldsSchema, UploadResultSchema, UploadStartAnswerSchema, UploadStartSchema } from "../../web/api/evidence-files";
import { FirmChoiceListSchema, type FirmChoice } from "../../web/api/firm";
import { MatterSummarySchema, type MatterDetail } from "../../web/api/matters";
import { CaptionReadSchema, MatterCreateSchema, type CaptionRead } from "../../web/api/new-matter";
import { deadlines } from "../deadlines";
import type { Driver } from "./driver";
import { closeLiveCase, restoreLiveSession, startLiveProgram } from "./support/liveCase";
import { pageActions, writePdf } from "./support/pages";
import { answerSessionRoutes, fictitiousMatter, recordingStandIn, summaryOf, type StandInCall } from "./support/standIn";
import { screenshotDisplay, waitFor, type Session } from "./webdriver";

// The new-case window in the program against a loopback stand-in for the service: a pleading is
// chosen, its caption read through api_multipart, the matter created from it, the pleading saved
// into the matter through api_upload and read through api_stream until "done", and the new matter
// reaches the launch window's case list by "matters-changed"; then a matter filled in by hand, whose
// body leaves out every blank optional field. The stand-in holds every request and answer to the
// contract's schemas.

const work = mkdtempSync(join(tmpdir(), "hv-newcase-live-"));
const pleading = join(work, "Complaint.pdf");
const answers = join(work, "dialog-answers.json");

let driver: Driver;
let session: Session;
const { value, until, click, windowOf } = pageActions(() => session);
let origin = "";

const firm: FirmChoice = { id: "f 1", name: "Example Firm", role: "OWNER", canOpenCases: true, empty: false, practiceAreas: ["LITIGATION"], litigation: true };
const matters: MatterDetail[] = [fictitiousMatter()];

const caption: CaptionRead = {
  fields: {
    name: "Orchard Co. v. Cold Store Inc.",
    court: "Superior Court of Example County",
    caseNumber: "26-CV-0042",
    judge: "",
    plaintiffs: "Orchard Co.",
    defendants: "Cold Store Inc.; A. Manager",
    juryDemand: true,
  },
  kind: "COMPLAINT",
  title: "Complaint for Damages",
  scanned: false,
  paragraphs: 4,
  counts: 1,
};

/** A short reading: the paragraphs, one count with one element, a party, a person, an allegation and a date, then "done". */
const reading: [string, unknown][] = [
  [
    "parsed",
    {
      paragraphs: [
        { n: 1, text: "Plaintiff Orchard Co. grows apples." },
        { n: 2, text: "Defendant Cold Store Inc. stored them and let them spoil on May 2, 2026." },
        { n: 3, text: "Count I — Breach of the storage contract." },
        { n: 4, text: "Orchard Co. lost $12,000." },
      ],
      headings: [{ number: 1, title: "COUNT I — BREACH OF CONTRACT", first: 3 }],
      money: [{ amount: "$12,000", paragraph: 4 }],
    },
  ],
  ["part", { type: "party", name: "Cold Store Inc.", role: "DEFENDANT" }],
  ["part", { type: "count", index: 0, number: 1, title: "Breach of contract" }],
  ["part", { type: "against", index: 0, against: ["Cold Store Inc."] }],
  ["part", { type: "element", count: 0, title: "A valid contract", paragraphs: [2, 3] }],
  ["part", { type: "person", fullName: "A. Manager", role: "Warehouse manager" }],
  ["part", { type: "fact", statement: "The apples spoiled.", paragraphs: [2] }],
  ["part", { type: "date", title: "Apples spoiled", iso: "2026-05-02", display: "May 2, 2026", paragraphs: [2] }],
  [
    "done",
    {
      claims: [{ number: 1, title: "Breach of contract", against: ["Cold Store Inc."], elements: [{ title: "A valid contract", paragraphs: [2, 3] }] }],
      stats: { claims: 1, elements: 1, pleaded: 1, people: 2, dates: 1, allegations: 1, paragraphs: 4 },
      sought: { amount: "$12,000", paragraph: 4 },
      money: [{ amount: "$12,000", paragraph: 4 }],
      look: [],
    },
  ],
];

let multipart: { contentType: string; body: Buffer } | undefined;
let uploaded: Buffer = Buffer.alloc(0);
let streamed: { accept: string | undefined; body: unknown } | undefined;

/** Creates the matter the body asks for, as the service would, and keeps it for the case list. */
function created(body: { name: string; caption?: string; court?: string; caseNumber?: string; practiceArea?: MatterDetail["practiceArea"] }): MatterDetail {
  const matter = fictitiousMatter({
    id: `m${matters.length + 1}`,
    name: body.name,
    caption: body.caption ?? body.name,
    court: body.court ?? null,
    caseNumber: body.caseNumber ?? null,
    practiceArea: body.practiceArea ?? "LITIGATION",
    firm: { id: firm.id, name: firm.name },
  });
  matters.push(matter);
  return matter;
}

function streamReading(response: ServerResponse): void {
  response.writeHead(200, { "content-type": "text/event-stream" });
  for (const [event, data] of reading) response.write(`event: ${event}\ndata: ${JSON.stringify(data)}\n\n`);
  response.end();
}

/** The service's side: the session, the firm list, the caption read, the new matter, the pleading's upload and its reading. */
async function route({ request, response, method, path, url, raw, body, json, refuse }: StandInCall): Promise<void> {
  if (answerSessionRoutes(tokens, matters, request, path, body, json)) return;
  const key = `${method} ${path}`;
  if (key === "GET /api/v1/firms") return json(200, { items: [firm], total: 1 }, FirmChoiceListSchema);
  if (key === "POST /api/v1/firms/f%201/caption") {
    multipart = { contentType: request.headers["content-type"] ?? "", body: raw };
    // a read that takes a moment, as the service's does, so the window is seen waiting for it
    await new Promise((resolve) => setTimeout(resolve, 400));
    return json(200, caption, CaptionReadSchema);
  }
  if (key === "POST /api/v1/firms/f%201/matters") {
    held(MatterCreateSchema, body, "the new matter");
    return json(201, summaryOf(created(body as Parameters<typeof created>[0])), MatterSummarySchema);
  }
  if (key === "POST /api/v1/matters/m2/uploads") {
    held(UploadStartSchema, body, "the upload's start");
    return json(201, { uploadId: "u1", received: 0, size: (body as { size: number }).size }, UploadStartAnswerSchema);
  }
  if (key === "PUT /api/v1/matters/m2/uploads/u1") {
    if (Number(url.searchParams.get("offset")) !== uploaded.length) return refuse(409, "conflict", "Elsewhere.");
    uploaded = Buffer.concat([uploaded, raw]);
    return json(200, { received: uploaded.length });
  }
  if (key === "GET /api/v1/matters/m2/uploads/u1") return json(200, { received: uploaded.length });
  if (key === "POST /api/v1/matters/m2/uploads/u1/complete") {
    held(UploadFieldsSchema, body, "the upload's fields");
    return json(200, { id: "ev 1", code: "ORC-000001", title: "Complaint.pdf", duplicateOf: null, reReadAs: null }, UploadResultSchema);
  }
  if (key === "POST /api/v1/matters/m2/evidence/ev%201/read") {
    streamed = { accept: request.headers.accept, body };
    return streamReading(response);
  }
  return refuse(404, "not_found", "Not found.");
}

const standIn = recordingStandIn(route);
const { server: service, seen, breaches, held, tokens } = standIn;

const caseNames = () =>
  value<string[]>(`return [...document.querySelectorAll('[role="grid"][aria-label="Cases"] [role="row"]:not(.hd) .case-name .name .ellipsis')].map((n) => n.textContent)`);
const listShows = (name: string) => waitFor(async () => ((await caseNames())?.includes(name) ? true : undefined), `“${name}” in the case list`);

/** Opens the new-case window from the launch window and switches to it. */
async function openNewCase(): Promise<void> {
  await session.switchTo(await windowOf("main"));
  await session.executeAsync(`const done = arguments[0]; window.halvanto.invoke("open_new_case", {}).then(done, done);`);
  await session.switchTo(await windowOf("newcase"));
}

beforeAll(async () => {
  writePdf(pleading, "1. Plaintiff Orchard Co. grows apples.");
  writeFileSync(answers, JSON.stringify({ open: pleading }));
  ({ origin, driver, session } = await startLiveProgram(standIn, { HV_DIALOG_ANSWERS: answers }));
  expect(await restoreLiveSession(session, origin)).toBe(true);
  await listShows("Fictitious v. Example");
});

afterAll(() => closeLiveCase({ session, driver, service, origin, work }));

describe("the new-case window against the service, in the program", () => {
  test("a pleading read in end to end, and the new matter in the launch window's list", async () => {
    await openNewCase();
    await click(".nc-page button", "Choose File…");
    // the caption, read from the chosen file through a form upload of its bytes
    await until<boolean>(
      `return document.querySelector(".nc-file-name")?.textContent === "Complaint.pdf" && !document.querySelector(".nc-file .spin") || null`,
      "the caption read",
    );
    expect(multipart?.contentType).toMatch(/^multipart\/form-data; boundary=/);
    const text = multipart!.body.toString("latin1");
    expect(text).toContain('name="file"; filename="Complaint.pdf"');
    expect(multipart!.body.includes(readFileSync(pleading))).toBe(true);
    const caseName = await value<string>(
      `return [...document.querySelectorAll(".form-field")].find((f) => f.querySelector(".form-label")?.textContent === "Case Name")?.querySelector("input")?.value`,
    );
    expect(caseName).toBe(caption.fields.name);
    expect(await value<string[]>(`return [...document.querySelectorAll(".nc-file .pill")].map((p) => p.textContent)`)).toEqual(["Complaint for Damages", "4 paragraphs", "1 count"]);
    await click(".nc-footer button", "Continue");

    await until<boolean>(`const radio = document.querySelector('.nc-side input[type="radio"]'); if (!radio) return null; radio.click(); return true;`, "the plaintiff's card");
    await click(".nc-footer button", "Read the Pleading");

    // the reading plays at its own pace, then the window shows what it found
    await waitFor(() => value<boolean>(`return document.querySelector(".nc-reveal") ? true : null`), "what the reading found", deadlines.slowWork);
    const figures = await value<string[]>(`return [...document.querySelectorAll(".nc-figure")].map((f) => f.textContent)`);
    expect(figures).toEqual(["1Claim", "1Elements", "2People and Companies", "1Dates", "1Allegations", "$12,000Sought · ¶4"]);
    expect(await value<string>(`return document.querySelector(".nc-reveal")?.textContent`)).toContain("Pleaded 1/1 · Evidence 0");
    expect(await value<string | null>(`return document.querySelector(".nc-problem")?.textContent ?? ""`)).toBe("");
    await screenshotDisplay(session, "desktop-newcase-reveal");

    expect(seen.find((s) => s.method === "POST" && s.path.endsWith("/matters"))?.body).toEqual({
      from: "pleading",
      name: caption.fields.name,
      plaintiffs: caption.fields.plaintiffs,
      defendants: caption.fields.defendants,
      side: "PLAINTIFF",
      court: caption.fields.court,
      caseNumber: caption.fields.caseNumber,
      judge: "",
      juryDemand: true,
    });
    expect(uploaded.equals(readFileSync(pleading))).toBe(true);
    expect(streamed).toEqual({ accept: "text/event-stream", body: {} });

    // "matters-changed" reached the launch window, whose list read the matters again without being looked at
    const createdAt = seen.findIndex((s) => s.method === "POST" && s.path.endsWith("/matters"));
    await waitFor(async () => (seen.slice(createdAt).some((s) => s.method === "GET" && s.path === "/api/v1/matters") ? true : undefined), "the list read again");
    await session.switchTo(await windowOf("main"));
    await listShows(caption.fields.name);
    await session.switchTo(await windowOf("newcase"));
    await click(".nc-footer button", "Open Case");
    await windowOf("case-m2");
  });

  test("a matter filled in by hand sends only what was filled in", async () => {
    await openNewCase();
    await click(".nc-choices button", "Fill In by Hand");
    const input = (label: string) =>
      `[...document.querySelectorAll(".form-field")].find((f) => f.querySelector(".form-label")?.textContent === ${JSON.stringify(label)})?.querySelector("input")`;
    await until<boolean>(`return ${input("Client")} ? true : null`, "the form");
    for (const [label, text] of [
      ["Case Name", "Acme Supply v. Harbor Marine"],
      ["Client", "Acme, Inc."],
      ["Caption", "   "],
    ] as const) {
      await session.execute(
        `const input = ${input(label)};
         Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(input, arguments[0]);
         input.dispatchEvent(new Event("input", { bubbles: true }));
         return null;`,
        text,
      );
    }
    expect(await value<string>(`return ${input("Evidence Prefix")}.placeholder`)).toBe("ACME");
    await click(".nc-footer button", "Open Case");
    await windowOf("case-m3");
    const body = seen.filter((s) => s.method === "POST" && s.path.endsWith("/matters")).at(-1)?.body;
    // blank optional fields are left out; a judge, court id, client id or description is never sent
    expect(body).toEqual({ from: "form", practiceArea: "LITIGATION", name: "Acme Supply v. Harbor Marine", newClient: "Acme, Inc.", evidencePrefix: "ACME" });
    await session.switchTo(await windowOf("main"));
    await listShows("Acme Supply v. Harbor Marine");
  });

  test("every request and answer kept to the contract", () => {
    expect(breaches).toEqual([]);
    const own = seen.filter((s) => /^\/api\/v1\/(firms|matters\/m2\/(uploads|evidence))/.test(s.path)).map((s) => `${s.method} ${s.path}`);
    expect(own).toEqual(
      expect.arrayContaining([
        "GET /api/v1/firms",
        "POST /api/v1/firms/f%201/caption",
        "POST /api/v1/firms/f%201/matters",
        "POST /api/v1/matters/m2/uploads",
        "PUT /api/v1/matters/m2/uploads/u1",
        "POST /api/v1/matters/m2/uploads/u1/complete",
        "POST /api/v1/matters/m2/evidence/ev%201/read",
      ]),
    );
  });
});
