import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  aiReplySchema,
  citationLookupSchema,
  commentCreateSchema,
  composerDocumentListSchema,
  composerDocumentSchema,
  documentLockRequestSchema,
  documentReviewSchema,
  documentSaveSchema,
  draftAssistSchema,
  evidenceFindsSchema,
  exhibitListSchema,
  formatListSchema,
  lockAnswerSchema,
  reviewDecisionSchema,
  savedVersionSchema,
  versionListSchema,
  type CitationLookup,
  type DraftAssist,
} from "../../web/api/composer";
import { sampleAskComposerAi, sampleFindEvidence } from "../../web/api/sample/composer-assistant";
import { sampleComposerDocument, sampleComposerFormats } from "../../web/api/sample/composer";
import { sampleComments } from "../../web/api/sample/composer-panels";
import type { Driver } from "./driver";
import { closeLiveCase, openLiveCase, startLiveProgram } from "./support/liveCase";
import { pageActions } from "./support/pages";
import { answerSessionRoutes, fictitiousMatter, recordingStandIn, type StandInCall } from "./support/standIn";
import { screenshotDisplay, waitFor, type Session } from "./webdriver";

// The Composer's panels in the program's case window against a loopback stand-in for the service:
// a reply to the document's comment thread, the evidence found for the paragraph at the cursor
// and cited there, and the assistant's draft entered as its tracked change, accepted, and the
// decision sent. The stand-in answers from the sample case's records and holds every request
// and answer to the contract's schemas.

const work = mkdtempSync(join(tmpdir(), "hv-composer-panels-live-"));

let driver: Driver;
let session: Session;
const { until, click, type, openSection } = pageActions(() => session);
let origin = "";

const sampleDoc = sampleComposerDocument("meridian", "doc-motion-compel");
const docId = sampleDoc.meta.id;
let revision = sampleDoc.meta.revision;
const review = sampleComments("meridian", docId);

/** The service's side: the session, and the sample document with its lock, versions, exhibits, comments, evidence search and assistant. */
function route({ request, method, path, body, json, refuse, noContent }: StandInCall): void {
  if (answerSessionRoutes(tokens, fictitiousMatter(), request, path, body, json)) return;

  const base = "/api/v1/matters/m1/composer";
  if (path === base) return json(200, { items: [{ ...sampleDoc.meta, revision }], total: 1 }, composerDocumentListSchema);
  if (path === `${base}/formats`) return json(200, sampleComposerFormats(), formatListSchema);
  const rest = path.startsWith(`${base}/${docId}`) ? path.slice(`${base}/${docId}`.length) : null;
  if (rest === "" && method === "GET") return json(200, { ...sampleDoc, meta: { ...sampleDoc.meta, revision } }, composerDocumentSchema);
  if (rest === "" && method === "PUT") {
    held(documentSaveSchema, body, "the saved document");
    revision += 1;
    return json(200, { versionId: String(revision), savedAt: new Date().toISOString(), words: 200 }, savedVersionSchema);
  }
  if (rest === "/lock" && method === "POST") {
    held(documentLockRequestSchema, body, "the lock request");
    return json(200, { lock: { userId: "u1", name: "Avery Counsel", until: new Date(Date.now() + 600_000).toISOString(), mine: true } }, lockAnswerSchema);
  }
  if (rest === "/lock" && method === "DELETE") return noContent();
  if (rest === "/versions") return json(200, { items: [], total: 0 }, versionListSchema);
  if (rest === "/exhibits" && method === "GET") return json(200, { style: "number", items: sampleDoc.exhibits }, exhibitListSchema);
  if (rest === "/comments" && method === "GET") return json(200, review, documentReviewSchema);
  if (rest === "/comments" && method === "POST") {
    held(commentCreateSchema, body, "the new comment");
    const { parentId, body: text } = body as { parentId: string; body: string };
    const thread = review.comments.find((each) => each.id === parentId);
    thread?.replies.push({ id: `r-${thread.replies.length + 1}`, body: text, author: { id: "u1", name: "Avery Counsel" }, createdAt: new Date().toISOString() });
    return json(201, { id: `r-${thread?.replies.length ?? 0}` });
  }
  if (rest === "/evidence" && method === "POST") {
    held(citationLookupSchema, body, "the evidence search");
    const { text, query } = body as CitationLookup;
    return json(200, sampleFindEvidence("meridian", text ?? "", query ?? null), evidenceFindsSchema);
  }
  if (rest === "/ai" && method === "POST") {
    held(draftAssistSchema, body, "the assistant's ask");
    return json(200, sampleAskComposerAi("meridian", draftAssistSchema.parse(body) as DraftAssist), aiReplySchema);
  }
  if (rest?.startsWith("/ai/") && method === "POST") {
    held(reviewDecisionSchema, body, "the decision");
    return noContent();
  }
  return refuse(404, "not_found", "Not found.");
}

const standIn = recordingStandIn(route, { query: true });
const { server: service, seen, breaches, held, tokens } = standIn;

const shown = `.tab-body:not([hidden])`;
const sent = (method: string, suffix: string) => seen.filter((s) => s.method === method && s.path === `/api/v1/matters/m1/composer/${docId}${suffix}`);
const count = (selector: string) => session.execute<number>(`return document.querySelectorAll(arguments[0]).length`, selector);
const textOf = (selector: string) => session.execute<string>(`return document.querySelector(arguments[0])?.textContent ?? ""`, selector);
/** Puts the cursor into the page's paragraph holding the text, as a click there does. */
const clickParagraph = (text: string) =>
  until<boolean>(
    `const p = [...document.querySelectorAll(arguments[0] + " .composer-doc p")].find((each) => each.textContent.includes(arguments[1]));
     if (!p) return null;
     p.dispatchEvent(new MouseEvent("mousedown", { bubbles: true })); p.click();
     const range = document.createRange(); range.setStart(p.firstChild, 3); range.collapse(true);
     const selection = window.getSelection(); selection.removeAllRanges(); selection.addRange(range);
     return true;`,
    `the paragraph "${text}"`,
    shown,
    text,
  );

beforeAll(async () => {
  ({ origin, driver, session } = await startLiveProgram(standIn));
  await openLiveCase(session, origin);
});

afterAll(() => closeLiveCase({ session, driver, service, origin, work }));

describe("the Composer's panels against the service, in the program's case window", () => {
  test("the document opens with its panels, and a reply goes to its thread", async () => {
    await openSection("Work", "Composer");
    await until<boolean>(
      `const row = document.querySelector(arguments[0] + ' .grid-rows [role="row"]'); if (!row) return null;
       row.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, button: 0 }));
       row.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, button: 2, clientX: 400, clientY: 200 }));
       return document.querySelector('[role="menuitem"]') ? true : null;`,
      "the document's row",
      shown,
    );
    await click('[role="menuitem"]', "Open in Tab");
    await until<boolean>(`return document.querySelector(".tab-body:not([hidden]) .composer-doc[contenteditable=true]") ? true : null`, "the editable page");
    await until<boolean>(`return document.querySelectorAll(".composer-panels .composer-card.thread").length === 1 ? true : null`, "the open thread");
    await type(`.composer-panels input[aria-label="Reply"]`, "Added to the draft.");
    await click(".composer-panels .composer-card-actions .btn", "Reply");
    await waitFor(async () => (sent("POST", "/comments").length === 1 ? true : undefined), "the reply");
    expect(sent("POST", "/comments")[0]!.body).toEqual({ body: "Added to the draft.", blockId: "b-motion-p3", quote: null, parentId: "t-motion-1" });
    await until<boolean>(`return document.querySelector(".composer-panels .composer-message.reply") ? true : null`, "the reply in the thread");
    await screenshotDisplay(session, "desktop-composer-panels-review");
  });

  test("the evidence for the paragraph at the cursor is searched and cited", async () => {
    await click(`.composer-panels [role="tab"]`, "Evidence");
    await clickParagraph("The dispute turns on lot 22");
    await waitFor(async () => (sent("POST", "/evidence").length > 0 ? true : undefined), "the evidence search");
    const asked = sent("POST", "/evidence").at(-1)!.body as CitationLookup;
    expect(asked.query).toBeNull();
    expect(asked.text).toContain("The dispute turns on lot 22.");
    await until<boolean>(`return document.querySelector(".composer-panels").textContent.includes("Linked to Its Facts") ? true : null`, "the linked evidence");
    const before = await count(".composer-doc [data-evidence-cite]");
    await click(".composer-panels .composer-card.hit .btn", "Cite");
    await waitFor(async () => ((await count(".composer-doc [data-evidence-cite]")) === before + 1 ? true : undefined), "the new cite");
    await screenshotDisplay(session, "desktop-composer-panels-evidence");
  });

  test("the assistant's draft enters as its tracked change, and accepting it sends the decision", async () => {
    await click(`.composer-panels [role="tab"]`, "Ask AI");
    await clickParagraph("moves under Rule 37");
    await click(`.composer-panels [role="radio"]`, "Draft");
    await until<boolean>(`return document.querySelector('.composer-panels textarea[aria-label="What to draft"]') ? true : null`, "the draft's instruction field");
    await type(`.composer-panels textarea[aria-label="What to draft"]`, "the quality hold");
    await click(".composer-panels .btn", "Propose");
    await waitFor(async () => (sent("POST", "/ai").length === 1 ? true : undefined), "the ask");
    expect(sent("POST", "/ai")[0]!.body).toMatchObject({ command: "draft", instruction: "the quality hold", section: "Introduction", blockId: "b-motion-p1", selection: "" });
    await click(".composer-panels .btn", "Suggest Insertion");
    await waitFor(async () => ((await count(".composer-doc ins.composer-ins")) > 0 ? true : undefined), "the tracked insertion");
    expect(await session.execute<string | null>(`return document.querySelector(".composer-doc ins.composer-ins")?.getAttribute("data-origin") ?? null`)).toBe("AI");
    await screenshotDisplay(session, "desktop-composer-panels-suggestion");
    await click(".composer-panels section[aria-label='Suggestions in the Document'] .btn", "Accept");
    await waitFor(async () => ((await count(".composer-doc ins.composer-ins")) === 0 ? true : undefined), "the accepted text");
    expect(await textOf(".composer-doc")).toContain("Castellan's quality team placed lot 22 on hold on April 10, 2024.");
    await waitFor(async () => (seen.some((s) => s.method === "POST" && s.path.includes("/ai/ai-sample-")) ? true : undefined), "the decision");
    expect(seen.find((s) => s.path.includes("/ai/ai-sample-"))!.body).toEqual({ decision: "accept" });
    await waitFor(async () => (sent("PUT", "").length > 0 ? true : undefined), "the autosave of the accepted text");
  });

  test("every request and answer held to the contract", () => {
    expect(breaches).toEqual([]);
  });
});
