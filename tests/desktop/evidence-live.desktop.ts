import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { appendFileSync, mkdirSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  EvidenceDetailSchema,
  EvidenceListQuerySchema,
  EvidencePageSchema,
  EvidenceUpdateSchema,
  type EvidenceDetail,
  type EvidenceRow,
} from "../../web/api/evidence";
import {
  DriveEvidenceCreateSchema,
  FingerprintMismatchSchema,
  UploadFieldsSchema,
  UploadResultSchema,
  UploadStartAnswerSchema,
  UploadStartSchema,
  type UploadStart,
} from "../../web/api/evidence-files";
import { FilesSettingsSchema } from "../../web/api/matters";
import type { Driver } from "./driver";
import { fictitiousDetail, fictitiousRow, rowOf } from "./support/evidenceRecords";
import { closeLiveCase, openLiveCase, startLiveProgram } from "./support/liveCase";
import { pageActions, writePdf } from "./support/pages";
import { answerSessionRoutes, fictitiousMatter, recordingStandIn, type StandInCall } from "./support/standIn";
import { screenshotDisplay, waitFor, type Session } from "./webdriver";

// The evidence section in the program's case window against a loopback stand-in for the service:
// the session restored from the real keychain, the list read page by page, an edit that meets
// someone else's change (409) and then saves on their version, a file added onto a real case
// folder and registered with the service, the viewer's fingerprint check (the service records
// fingerprints in upper case), and the mismatch reported once the file changes on disk. The
// stand-in holds every request and answer to the contract's schemas.

const work = mkdtempSync(join(tmpdir(), "hv-evidence-live-"));
const answers = join(work, "dialog-answers.json");
const root = join(work, "Case folder");
const incoming = join(work, "incoming");
const exhibit = join(incoming, "Signed delivery receipt.pdf");
const xdotool = (...args: string[]) => execFileSync("xdotool", args, { encoding: "utf8" });

let driver: Driver;
let session: Session;
const { value, until, click, type } = pageActions(() => session);
let origin = "";

// ---- the stand-in service --------------------------------------------------------------------

const details = new Map<string, EvidenceDetail>();
function addItem(item: EvidenceRow, sha256: string, version: string): void {
  details.set(item.id, fictitiousDetail(item, sha256, version));
}
for (const n of [1, 2, 3]) addItem(fictitiousRow(n), "ab".repeat(32), "3");

const matter = fictitiousMatter({ badges: { evidence: 3, unresolved: 0, gaps: 0, affidavits: 0, review: 0, tasks: 0, deadlines: 0 } });
const settings = { allowFirmDrive: true, defaultFileLocation: "FIRM_DRIVE", composerDraftLocation: "HALVANTO", aiOnLocalFiles: false, fingerprintCheck: "OPEN", shareLabel: null };
/** The first edit of FIC-0002 meets a change someone else made meanwhile. */
let otherEditPending = true;
/** Uploads the service holds, by upload id: what the start said and the bytes received so far. */
const uploads = new Map<string, { start: UploadStart; bytes: Buffer }>();
const sha256 = (bytes: Buffer) => createHash("sha256").update(bytes).digest("hex");

/** The service's side: the session, the case's file settings, the evidence list and records, registrations, uploads and mismatch reports. */
function route({ request, method, path, url, raw, body, json, refuse, noContent }: StandInCall): void {
  if (answerSessionRoutes(tokens, matter, request, path, body, json)) return;
  if (path === "/api/v1/matters/m1/files-settings") return json(200, settings, FilesSettingsSchema);
  if (path === "/api/v1/matters/m1/evidence" && method === "GET") {
    held(EvidenceListQuerySchema, Object.fromEntries(url.searchParams), "the evidence list's query");
    // two pages, so that the client follows the cursor
    const all = [...details.values()].map(({ id }) => fictitiousRow(Number(id.slice(3)) || 0, details.get(id)));
    const first = url.searchParams.get("cursor") === null;
    const items = first ? all.slice(0, 2) : all.slice(2);
    const page = { items: items.map(rowOf), nextCursor: first ? "page-2" : null, total: all.length };
    return json(200, page, EvidencePageSchema);
  }
  if (path === "/api/v1/matters/m1/evidence/register" && method === "POST") {
    held(DriveEvidenceCreateSchema, body, "the registration");
    const record = body as { filename: string; size: number; sha256: string; mimeType: string; relativePath: string };
    const item = fictitiousRow(4, { id: "ev-4", code: "FIC-0004", title: "Signed delivery receipt", dateCreated: null, location: "FIRM_DRIVE", path: record.relativePath, byteSize: record.size });
    // the service keeps the fingerprint in upper case
    addItem(item, record.sha256.toUpperCase(), "1");
    return json(201, { id: item.id, code: item.code });
  }
  if (path === "/api/v1/matters/m1/uploads" && method === "POST") {
    held(UploadStartSchema, body, "the upload's start");
    const start = body as UploadStart;
    const uploadId = `up-${uploads.size + 1}`;
    uploads.set(uploadId, { start, bytes: Buffer.alloc(0) });
    return json(201, { uploadId, received: 0, size: start.size }, UploadStartAnswerSchema);
  }
  const uploadPath = /^\/api\/v1\/matters\/m1\/uploads\/([^/]+)(\/complete)?$/.exec(path);
  const upload = uploadPath ? uploads.get(uploadPath[1]!) : undefined;
  if (upload && !uploadPath![2] && method === "PUT") {
    if (Number(url.searchParams.get("offset")) !== upload.bytes.length) {
      return json(409, { error: { code: "conflict", message: "Offset mismatch." }, current: { received: upload.bytes.length } });
    }
    upload.bytes = Buffer.concat([upload.bytes, raw]);
    return json(200, { received: upload.bytes.length });
  }
  if (upload && uploadPath![2] && method === "POST") {
    held(UploadFieldsSchema, body, "the upload's fields");
    const { filename, mimeType } = upload.start;
    const title = filename.replace(/\.[^.]*$/, "");
    const item = fictitiousRow(5, { id: "ev-5", code: "FIC-0005", title, dateCreated: null, mimeType, byteSize: upload.bytes.length });
    addItem(item, sha256(upload.bytes), "1");
    return json(200, { id: item.id, code: item.code, title, duplicateOf: null, reReadAs: null }, UploadResultSchema);
  }
  const match = /^\/api\/v1\/matters\/m1\/evidence\/([^/]+)(\/[a-z-]+)?$/.exec(path);
  const item = match ? details.get(decodeURIComponent(match[1]!)) : undefined;
  if (item && !match![2] && method === "GET") return json(200, item, EvidenceDetailSchema);
  if (item && !match![2] && method === "PATCH") {
    held(EvidenceUpdateSchema, body, "the edit");
    const change = body as { ifVersion?: string; title?: string };
    if (otherEditPending) {
      otherEditPending = false;
      details.set(item.id, { ...item, title: "Renamed by a colleague", version: String(Number(item.version) + 1) });
      return refuse(409, "conflict", "This record has changed.");
    }
    if (change.ifVersion !== item.version) return refuse(409, "conflict", "This record has changed.");
    const next = { ...item, ...(change.title ? { title: change.title } : {}), version: String(Number(item.version) + 1) };
    details.set(item.id, next);
    return json(200, next, EvidenceDetailSchema);
  }
  if (item && match![2] === "/fingerprint-mismatch" && method === "POST") {
    held(FingerprintMismatchSchema, body, "the mismatch report");
    return noContent();
  }
  return refuse(404, "not_found", "Not found.");
}

const standIn = recordingStandIn(route, { query: true });
const { server: service, seen, breaches, held, tokens } = standIn;

// ---- the page ------------------------------------------------------------------------------

const toasts = () => session.execute<string[]>(`return [...document.querySelectorAll(".notice .text")].map((t) => t.textContent)`);
const grid = `.tab-body:not([hidden]) .grid-rows [role="row"]`;
const shown = `.tab-body:not([hidden])`;

async function selectRow(code: string): Promise<void> {
  await until<boolean>(
    `const found = [...document.querySelectorAll(arguments[0])].find((r) => r.textContent.startsWith(arguments[1]));
     if (!found) return null;
     found.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, button: 0 }));
     return true;`,
    `the row ${code}`,
    grid,
    code,
  );
}

beforeAll(async () => {
  mkdirSync(root, { recursive: true });
  mkdirSync(incoming, { recursive: true });
  writePdf(exhibit, "Received in good order");
  writeFileSync(answers, "{}");
  ({ origin, driver, session } = await startLiveProgram(standIn, { HV_DIALOG_ANSWERS: answers }));
  await openLiveCase(session, origin);
});

afterAll(() => closeLiveCase({ session, driver, service, origin, work }));

describe("evidence against the service, in the program's case window", () => {
  test("the list is read from the service page by page", async () => {
    await click('[role="tab"]', "Evidence");
    await until<boolean>(`return document.querySelector(".statusbar .tab-status")?.textContent === "3 items" || null`, "the live list");
    const lists = seen.filter((s) => s.method === "GET" && s.path.startsWith("/api/v1/matters/m1/evidence?"));
    expect(lists.map((s) => s.path)).toEqual([
      "/api/v1/matters/m1/evidence?limit=200&sort=code&order=asc",
      "/api/v1/matters/m1/evidence?limit=200&sort=code&order=asc&cursor=page-2",
    ]);
    expect(await value<string>(`return document.querySelector(".statusbar")?.textContent`)).toContain("Connected");
  });

  test("an edit that meets someone else's change says so, shows their version, and saves on it next time", async () => {
    await selectRow("FIC-0002");
    await click(`${shown} .inspector .btn`, "Edit");
    const sheet = `[role="dialog"][aria-label="Edit FIC-0002"]`;
    await until<boolean>(`return document.querySelector(arguments[0]) ? true : null`, "the edit sheet", sheet);
    await type(`${sheet} .form-field input`, "Final delivery schedule");
    await click(`${sheet} button`, "Save");
    await waitFor(async () => ((await toasts()).some((t) => t.startsWith("Someone else changed this document")) ? true : undefined), "the conflict message");
    expect(await toasts()).toContain("Someone else changed this document while you had it open. Their version is showing now; make your change again.");
    await until<boolean>(`return document.querySelector(arguments[0] + " h2")?.textContent === "Renamed by a colleague" || null`, "their version", `${shown} .inspector`);
    await screenshotDisplay(session, "desktop-evidence-live-conflict");
    await click(`${sheet} button`, "Cancel");

    await click(`${shown} .inspector .btn`, "Edit");
    await until<boolean>(`return document.querySelector(arguments[0] + " .form-field input")?.value === "Renamed by a colleague" || null`, "the sheet on their version", sheet);
    await type(`${sheet} .form-field input`, "Final delivery schedule");
    await click(`${sheet} button`, "Save");
    await waitFor(async () => ((await toasts()).includes("Updated FIC-0002") ? true : undefined), "the saved edit");
    const edits = seen.filter((s) => s.method === "PATCH").map((s) => s.body);
    expect(edits).toEqual([
      { title: "Final delivery schedule", ifVersion: "3" },
      { title: "Final delivery schedule", ifVersion: "4" },
    ]);
  });

  test("a file added onto the firm drive is copied into the case folder and registered with its fingerprint", async () => {
    writeFileSync(answers, JSON.stringify({ open: [exhibit] }));
    await click(`${shown} .toolbar .btn`, "Add files");
    const sheet = `[role="dialog"][aria-label="Add 1 file to evidence"]`;
    await until<boolean>(`return document.querySelector(arguments[0]) ? true : null`, "the add-files sheet", sheet);
    writeFileSync(answers, JSON.stringify({ open: root }));
    await click(`${sheet} button`, "Choose…");
    // the folder's field goes once the chosen folder is stored; only then is the custodian the first field
    await until<boolean>(
      `return [...document.querySelectorAll(arguments[0] + " button")].some((b) => b.textContent === "Choose…") ? null : true`,
      "the chosen case folder",
      sheet,
    );
    await type(`${sheet} .form-field input`, "  Dock office  ");
    await click(`${sheet} button`, "Add");
    await until<boolean>(`return document.querySelector(".statusbar .status-btn")?.textContent === "1 added" || null`, "the registered file");
    await until<boolean>(`return document.querySelector(arguments[0] + " .toolbar .n")?.textContent === "4" || null`, "the new item in the list", shown);
    const sha = createHash("sha256").update(readFileSync(exhibit)).digest("hex");
    expect(seen.find((s) => s.path.endsWith("/evidence/register"))?.body).toEqual({
      filename: "Signed delivery receipt.pdf",
      size: readFileSync(exhibit).length,
      sha256: sha,
      mimeType: "application/pdf",
      relativePath: "Evidence/Signed delivery receipt.pdf",
      custodian: "Dock office",
    });
  });

  test("the viewer checks the file against the service's fingerprint, then reports the mismatch once it changes", async () => {
    await until<boolean>(
      `const found = [...document.querySelectorAll(arguments[0])].find((r) => r.textContent.startsWith("FIC-0004"));
       if (!found) return null;
       found.dispatchEvent(new MouseEvent("dblclick", { bubbles: true }));
       return true;`,
      "the new row",
      grid,
    );
    await until<boolean>(`return document.querySelector(".tab-body:not([hidden]) iframe.ev-frame") ? true : null`, "the viewer's frame");
    // upper case on the service, lower case on the drive: the same fingerprint
    expect(await value<string>(`return document.querySelector(".tab-body:not([hidden]) .drive-warn")?.textContent`)).toBeUndefined();
    expect(seen.filter((s) => s.path.endsWith("/fingerprint-mismatch"))).toEqual([]);
    await screenshotDisplay(session, "desktop-evidence-live-viewer");

    const copy = join(root, "Evidence", "Signed delivery receipt.pdf");
    appendFileSync(copy, "\n% stamped after the fact\n");
    await session.execute(`window.halvanto.service("window", "setFocus"); return null;`);
    await until<boolean>("return document.hasFocus() || null", "the case window's focus");
    xdotool("key", "--clearmodifiers", "ctrl+r");
    await until<string>(`return document.querySelector(".tab-body:not([hidden]) .drive-warn")?.textContent`, "the warning");
    await waitFor(async () => (seen.some((s) => s.path.endsWith("/fingerprint-mismatch")) ? true : undefined), "the mismatch report");
    expect(seen.filter((s) => s.path.endsWith("/fingerprint-mismatch")).map((s) => [s.path, s.body])).toEqual([
      ["/api/v1/matters/m1/evidence/ev-4/fingerprint-mismatch", { found: createHash("sha256").update(readFileSync(copy)).digest("hex") }],
    ]);
    await screenshotDisplay(session, "desktop-evidence-live-changed");
  });

  test("a file kept on the service is sent in chunks from the add-files sheet and becomes an item", async () => {
    const letter = join(incoming, "Carrier's letter.pdf");
    writePdf(letter, "Delivery accepted under protest");
    writeFileSync(answers, JSON.stringify({ open: [letter] }));
    await click('[role="tab"]', "Evidence");
    await click(`${shown} .toolbar .btn`, "Add files");
    const sheet = `[role="dialog"][aria-label="Add 1 file to evidence"]`;
    await until<boolean>(`return document.querySelector(arguments[0]) ? true : null`, "the add-files sheet", sheet);
    await click(`${sheet} label.radio`, "Upload to Brivan QOR");
    await type(`${sheet} .form-field input`, "Carrier");
    await click(`${sheet} button`, "Add");
    await until<boolean>(`return document.querySelector(arguments[0] + " .toolbar .n")?.textContent === "5" || null`, "the uploaded item in the list", shown);

    const [upload] = [...uploads.values()];
    expect(upload?.start).toEqual({ filename: "Carrier's letter.pdf", size: readFileSync(letter).length, sha256: sha256(readFileSync(letter)), mimeType: "application/pdf" });
    expect(upload?.bytes.equals(readFileSync(letter))).toBe(true);
    expect(seen.filter((s) => s.path.startsWith("/api/v1/matters/m1/uploads")).map((s) => `${s.method} ${s.path}`)).toEqual([
      "POST /api/v1/matters/m1/uploads",
      "PUT /api/v1/matters/m1/uploads/up-1?offset=0",
      "POST /api/v1/matters/m1/uploads/up-1/complete",
    ]);
    // the empty source is left out of the fields
    expect(seen.find((s) => s.path.endsWith("/complete"))?.body).toEqual({ custodian: "Carrier" });
    await screenshotDisplay(session, "desktop-evidence-live-uploaded");
  });

  test("every request and answer held to the contract", () => {
    expect(breaches).toEqual([]);
  });
});
