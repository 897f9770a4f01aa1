import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { createHash } from "node:crypto";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  composerDocumentListSchema,
  composerDocumentMetaSchema,
  composerDocumentSchema,
  documentCreateSchema,
  documentSaveSchema,
  formatListSchema,
  lockAnswerSchema,
  savedVersionSchema,
  versionListSchema,
  type ComposerDocument,
  type ComposerDocumentMeta,
} from "../../web/api/composer";
import { FilesSettingsSchema } from "../../web/api/matters";
import { sampleCaseData } from "../../web/api/sample/composer-documents";
import { courtFormatByKey, courtFormats } from "../../web/composer/catalogue/formats";
import type { Driver } from "./driver";
import { closeLiveCase, openLiveCase, startLiveProgram } from "./support/liveCase";
import { pageActions } from "./support/pages";
import { answerSessionRoutes, fictitiousMatter, recordingStandIn, type StandInCall } from "./support/standIn";
import { screenshotDisplay, waitFor, type Session } from "./webdriver";

// The Composer in the program's windows against a loopback stand-in for the service, with drafts on
// the firm drive: a new document is made from a template with its draft in a case folder chosen in
// the New Document dialog, opened in an item window, edited and saved; the draft file lies under
// Composer/ in the case folder and the service hears only its digest and word count. The stand-in
// holds every request and answer to the contract's schemas.

const work = mkdtempSync(join(tmpdir(), "hv-composer-live-"));
const answers = join(work, "dialog-answers.json");
const root = join(work, "Case folder");

let driver: Driver;
let session: Session;
const { value, until, click, windowOf, openSection } = pageActions(() => session);
let origin = "";

const matter = fictitiousMatter({ court: "Circuit Court of Kanawha County, West Virginia" });
const settings = { allowFirmDrive: true, defaultFileLocation: "FIRM_DRIVE", composerDraftLocation: "FIRM_DRIVE", aiOnLocalFiles: false, fingerprintCheck: "OPEN", shareLabel: null };
const opening = "The moving party asks the court for relief.";

let meta: ComposerDocumentMeta | null = null;
const documentOf = (record: ComposerDocumentMeta): ComposerDocument => ({
  meta: record,
  content: { type: "doc", content: [{ type: "paragraph", attrs: { blockId: "b-1" }, content: [{ type: "text", text: opening }] }] },
  caseData: { ...sampleCaseData(), court: matter.court },
  format: courtFormatByKey(record.formatKey),
  trackChanges: false,
  exhibitStyle: "number",
  exhibits: [],
  evidenceNow: {},
  restricted: false,
  filedAt: null,
  filedReference: null,
});

/** The service's side: the session, the case's file settings, the Composer's list, formats, document, lock and versions. */
function route({ request, method, path, body, json, refuse, noContent }: StandInCall): void {
  if (answerSessionRoutes(tokens, matter, request, path, body, json)) return;
  const base = "/api/v1/matters/m1";
  if (path === `${base}/files-settings`) return json(200, settings, FilesSettingsSchema);
  if (path === `${base}/composer` && method === "GET") return json(200, { items: meta ? [meta] : [], total: meta ? 1 : 0 }, composerDocumentListSchema);
  if (path === `${base}/composer/formats`) return json(200, { items: courtFormats, total: courtFormats.length }, formatListSchema);
  if (path === `${base}/composer` && method === "POST") {
    held(documentCreateSchema, body, "the new document");
    const create = body as { templateKey: string; title: string; formatKey: string; location?: string };
    meta = {
      id: "doc-1",
      title: create.title || "Motion",
      docType: create.templateKey,
      status: "DRAFT",
      formatKey: create.formatKey,
      updatedAt: new Date().toISOString(),
      updatedBy: "Avery Counsel",
      lock: null,
      revision: 1,
      words: 8,
      location: create.location === "FIRM_DRIVE" ? "FIRM_DRIVE" : "HALVANTO",
      path: create.location === "FIRM_DRIVE" ? "Composer/doc-1.json" : null,
    };
    return json(201, meta, composerDocumentMetaSchema);
  }
  if (meta && path === `${base}/composer/doc-1`) {
    if (method === "GET") return json(200, documentOf(meta), composerDocumentSchema);
    if (method === "PUT") {
      held(documentSaveSchema, body, "the save");
      meta = { ...meta, revision: meta.revision + 1, updatedAt: new Date().toISOString(), words: (body as { words?: number }).words ?? meta.words };
      return json(200, { versionId: String(meta.revision), savedAt: meta.updatedAt, words: meta.words }, savedVersionSchema);
    }
  }
  if (meta && path === `${base}/composer/doc-1/lock`) {
    if (method === "DELETE") return noContent();
    const lock = { userId: "u1", name: "Avery Counsel", until: new Date(Date.now() + 90_000).toISOString(), mine: true };
    return json(200, { lock }, lockAnswerSchema);
  }
  if (meta && path === `${base}/composer/doc-1/versions`) return json(200, { items: [], total: 0 }, versionListSchema);
  return refuse(404, "not_found", "Not found.");
}

const standIn = recordingStandIn(route, { query: true });
const { server: service, seen, breaches, held, tokens } = standIn;

beforeAll(async () => {
  mkdirSync(root, { recursive: true });
  writeFileSync(answers, JSON.stringify({ open: root }));
  ({ origin, driver, session } = await startLiveProgram(standIn, { HV_DIALOG_ANSWERS: answers }));
  await openLiveCase(session, origin);
});

afterAll(() => closeLiveCase({ session, driver, service, origin, work }));

const sheet = `[role="dialog"][aria-label="New Document"]`;

describe("a Composer draft on the firm drive, in the program's windows", () => {
  test("made from a template once the case folder is chosen, its draft written under Composer/", async () => {
    await openSection("Work", "Composer");
    await until<boolean>(`return document.querySelector(".tab-body:not([hidden]) .toolbar")?.textContent.includes("New Document") || null`, "the Composer list");
    await click(".tab-body:not([hidden]) .toolbar .btn", "New Document");
    await until<boolean>(`return document.querySelector(arguments[0]) ? true : null`, "the New Document dialog", sheet);
    // A West Virginia matter: its own formats are offered first (once the matter and the formats are in).
    expect(await until<string>(`return document.querySelector(arguments[0] + " optgroup")?.getAttribute("label") ?? null`, "the grouped formats", sheet)).toBe("West Virginia");
    await session.execute(
      `const radio = [...document.querySelectorAll(arguments[0] + " .composer-template")].find((t) => t.textContent.trim() === "Motion").querySelector("input");
       radio.click(); return null;`,
      sheet,
    );
    // No case folder on this computer yet: Create waits for one.
    const create = () => value<boolean>(`return [...document.querySelectorAll(arguments[0] + " button")].find((b) => b.textContent === "Create").disabled`, sheet);
    expect(await create()).toBe(true);
    await click(`${sheet} button`, "Choose case folder…");
    await until<boolean>(`return [...document.querySelectorAll(arguments[0] + " button")].some((b) => b.textContent === "Choose case folder…") ? null : true`, "the chosen folder", sheet);
    expect(await create()).toBe(false);
    await click(`${sheet} button`, "Create");

    const draft = join(root, "Composer", "doc-1.json");
    await waitFor(async () => (existsSync(draft) ? true : undefined), "the draft in the case folder");
    expect(JSON.parse(readFileSync(draft, "utf8")).content[0].content[0].text).toBe(opening);
    const created = seen.find((s) => s.method === "POST" && s.path === "/api/v1/matters/m1/composer");
    expect(created?.body).toEqual({ templateKey: "motion", title: "", formatKey: "wv-trial", location: "FIRM_DRIVE" });
  });

  test("opened in an item window, edited and saved: the draft holds the text, the service its digest", async () => {
    await session.switchTo(await windowOf("item-m1-document-doc-1"));
    await until<boolean>(`return document.querySelector(".composer-lock-text")?.textContent === "Editing — others read only" || null`, "the lock");
    await until<boolean>(`return document.querySelector(".composer-doc")?.getAttribute("contenteditable") === "true" || null`, "an editable page");
    await session.execute(`document.querySelector(".ProseMirror").editor.chain().focus("end").insertContent(" Drafted on this desktop.").run(); return null;`);
    await until<boolean>(`return /^Saved /.test(document.querySelector(".composer-save-text")?.textContent ?? "") && document.querySelector(".composer-save-text").textContent !== arguments[0] || null`, "the save", "");
    await waitFor(async () => (seen.some((s) => s.method === "PUT") ? true : undefined), "the save on the service");
    const text = readFileSync(join(root, "Composer", "doc-1.json"), "utf8");
    expect(text).toContain("Drafted on this desktop.");
    const put = seen.find((s) => s.method === "PUT");
    expect(put?.body).toEqual({ baseVersionId: "1", location: "FIRM_DRIVE", contentSha256: createHash("sha256").update(text).digest("hex"), words: 12 });
    await screenshotDisplay(session, "desktop-composer-live-draft");
  });

  test("every request and answer held to the contract", () => {
    expect(breaches).toEqual([]);
  });
});
