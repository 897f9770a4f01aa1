import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdirSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { createServer, type Server } from "node:http";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import type { z } from "zod";
import { EvidenceDetailSchema, EvidencePageSchema, type EvidenceDetail, type EvidenceRow } from "../../web/api/evidence";
import { FilesSettingsSchema } from "../../web/api/matters";
import { quietSpell } from "../deadlines";
import { startDriver, type Driver } from "./driver";
import { fictitiousDetail, fictitiousRow, rowOf } from "./support/evidenceRecords";
import { playsAndSeeks } from "./support/media";
import { closeLiveCase, openLiveCase } from "./support/liveCase";
import { pageActions, writePdf } from "./support/pages";
import { answerSessionRoutes, contractCheck, fictitiousMatter, listen, readBody, serviceTokens, storedSession } from "./support/standIn";
import { newSession, screenshotDisplay, type Session } from "./webdriver";

// The viewer's frames in the program's case window, against a loopback stand-in for the service:
// a web page kept on the firm drive under a PDF record, shown in a viewer frame, runs none of its
// script, so it never reaches the bridge's message handler, writes into its own page or speaks to
// the window; nor does the same page named as a PDF. The PDF, a preview that came as text or as an
// image, and the audio player still show their files.

const program = resolve(import.meta.dirname, "../../build/native/halvanto");
const work = mkdtempSync(join(tmpdir(), "hv-viewer-frames-"));
const root = join(work, "Case folder");
const fixtures = join(work, "fixtures");

let driver: Driver;
let session: Session;
const { until, click, type } = pageActions(() => session);
let service: Server;
let origin = "";
const { breaches, held } = contractCheck();
const tokens = serviceTokens();

// A page that, were its script run, would post to the bridge, mark its own title and text, and
// tell the window that holds it what it could reach and what the bridge answered.
const hostilePage = `<!doctype html><html><head><title>untouched</title></head><body><p id="m">static text</p><script>
document.title = "script ran";
document.getElementById("m").textContent = "script ran";
const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.halvanto;
parent.postMessage({ ran: true, reached: typeof handler }, "*");
handler.postMessage(JSON.stringify({ kind: "emit", event: "menu", payload: "file.sign_out" })).then((reply) => parent.postMessage({ reply }, "*"));
</script></body></html>`;

const sha256 = (bytes: Buffer | string) => createHash("sha256").update(bytes).digest("hex");
const pdf = join(fixtures, "Warehouse lease.pdf");
const png = join(fixtures, "preview.png");
const wav = join(fixtures, "call.wav");

/** What the stand-in answers for an item's file, by item id: the content type and the bytes. */
const files = new Map<string, { type: string; bytes: () => Buffer }>([
  ["ev-1", { type: "application/pdf", bytes: () => readFileSync(pdf) }],
  ["ev-2", { type: "text/plain; charset=utf-8", bytes: () => Buffer.from("Minutes of the board\nsecond line") }],
  ["ev-3", { type: "image/png", bytes: () => readFileSync(png) }],
  ["ev-4", { type: "audio/wav", bytes: () => readFileSync(wav) }],
]);

const matter = fictitiousMatter();
const office = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
const onDrive = (n: number, title: string, path: string): EvidenceDetail =>
  fictitiousDetail(fictitiousRow(n, { title, location: "FIRM_DRIVE", path }), sha256(hostilePage), "1");
const items: EvidenceDetail[] = [
  fictitiousDetail(fictitiousRow(1, { title: "Warehouse lease" }), "ab".repeat(32), "1"),
  fictitiousDetail(fictitiousRow(2, { title: "Board minutes", mimeType: office }), "ab".repeat(32), "1", { previewable: true }),
  fictitiousDetail(fictitiousRow(3, { title: "Site plan", mimeType: office }), "ab".repeat(32), "1", { previewable: true }),
  fictitiousDetail(fictitiousRow(4, { title: "Dispatch call", mimeType: "audio/wav" }), "ab".repeat(32), "1"),
  onDrive(5, "Opposing memo", "Evidence/Opposing memo.html"),
  onDrive(6, "Opposing letter", "Evidence/Opposing letter.pdf"),
];

async function startService(): Promise<void> {
  service = createServer(async (request, response) => {
    const body = await readBody(request);
    const url = new URL(request.url ?? "", "http://stand-in");
    const path = url.pathname;
    const json = (status: number, answer: unknown, schema?: z.ZodType) => {
      if (schema) held(schema, answer, `the answer to ${path}`);
      response.writeHead(status, { "content-type": "application/json" }).end(JSON.stringify(answer));
    };
    const refresh = path === "/api/v1/auth/refresh" ? (JSON.parse(body) as unknown) : null;
    if (answerSessionRoutes(tokens, matter, request, path, refresh, json)) return;
    if (path === "/api/v1/matters/m1/files-settings") {
      const settings = { allowFirmDrive: true, defaultFileLocation: "ASK", composerDraftLocation: "HALVANTO", aiOnLocalFiles: false, fingerprintCheck: "OPEN", shareLabel: null };
      return json(200, settings, FilesSettingsSchema);
    }
    if (path === "/api/v1/matters/m1/evidence") return json(200, { items: items.map(rowOf), nextCursor: null, total: items.length }, EvidencePageSchema);
    const match = /^\/api\/v1\/matters\/m1\/evidence\/([^/]+)(\/download|\/preview)?$/.exec(path);
    const item = items.find((i) => i.id === match?.[1]);
    if (item && !match![2]) return json(200, item, EvidenceDetailSchema);
    const file = item && files.get(item.id);
    if (file) return response.writeHead(200, { "content-type": file.type }).end(file.bytes());
    return json(404, { error: { code: "not_found", message: "Not found." } });
  });
  origin = await listen(service);
}

const shown = ".tab-body:not([hidden])";

/** Opens the item of that title from the evidence list in its viewer tab. */
async function openItem(item: EvidenceRow): Promise<void> {
  await click('[role="tab"]', "Evidence");
  await until<boolean>(`return document.querySelector(arguments[0]) ? true : null`, "the evidence list", `${shown} .toolbar input[placeholder="Filter"]`);
  await type(`${shown} .toolbar input[placeholder="Filter"]`, item.title);
  const row = `${shown} .grid-rows [role="row"]`;
  await until<boolean>(`return document.querySelectorAll(arguments[0]).length === 1 || null`, `the row of ${item.title}`, row);
  await session.execute(`document.querySelector(arguments[0]).dispatchEvent(new MouseEvent("dblclick", { bubbles: true })); return null;`, row);
  await until<boolean>(`return document.querySelector(arguments[0] + " .ev-viewer .ev-title")?.textContent === arguments[1] || null`, `the viewer of ${item.title}`, shown, item.title);
}

/** Runs `work` inside the shown viewer's frame (and, with `nested`, the frame inside it), then comes back. */
async function inFrame<T>(work: () => Promise<T>, nested = false): Promise<T> {
  const frame = await until<Record<string, string>>(`return document.querySelector(arguments[0] + " iframe.ev-frame")`, "the viewer's frame", shown);
  const call = (id: unknown) =>
    fetch(`${driver.url}/session/${session.id}/frame`, { method: "POST", headers: { "content-type": "application/json" }, body: JSON.stringify({ id }) });
  await call(frame);
  try {
    if (nested) await until<boolean>("return window.frames.length > 0 || null", "the frame's own viewer");
    if (nested) await call(0);
    return await work();
  } finally {
    await call(null);
  }
}

const sandbox = () => until<string>(`return document.querySelector(arguments[0] + " iframe.ev-frame")?.getAttribute("sandbox")`, "the viewer's frame", shown);

beforeAll(async () => {
  mkdirSync(join(root, "Evidence"), { recursive: true });
  mkdirSync(fixtures, { recursive: true });
  writePdf(pdf, "Lease of the Wenlow warehouse");
  execFileSync("gst-launch-1.0", ["-q", "videotestsrc", "num-buffers=1", "!", "video/x-raw,width=160,height=120", "!", "pngenc", "!", "filesink", `location=${png}`]);
  execFileSync("gst-launch-1.0", ["-q", "audiotestsrc", "num-buffers=90", "!", "audioconvert", "!", "wavenc", "!", "filesink", `location=${wav}`]);
  writeFileSync(join(root, "Evidence", "Opposing memo.html"), hostilePage);
  writeFileSync(join(root, "Evidence", "Opposing letter.pdf"), hostilePage);
  await startService();
  storedSession.put(origin, tokens.first());
  driver = await startDriver();
  session = await newSession(driver.url, program);
  await openLiveCase(session, origin, { "hv.drive.m1": root });
  // every message a frame posts to the window, and every "menu" event the bridge sends it
  await session.execute(`window.__posted = []; window.addEventListener("message", (e) => window.__posted.push(JSON.stringify(e.data)));
    window.__menu = []; window.halvanto.listen("menu", (id) => window.__menu.push(id)); return null;`);
});

afterAll(() => closeLiveCase({ session, driver, service, origin, work, storage: ["hv.drive.m1"] }));

describe("the viewer's frames in the program's case window", () => {
  test.each([
    ["a web page", items[4]!, "", { title: "untouched", text: "static text", pdfViewer: false }],
    // served as a PDF by its name, it goes to the web view's PDF viewer, which cannot read it
    ["a web page named as a PDF", items[5]!, "allow-scripts allow-same-origin", { title: "", text: null, pdfViewer: true }],
  ])("%s on the firm drive under a PDF record runs no script and never reaches the bridge", async (_what, item, grant, expected) => {
    await session.execute("window.__posted.length = 0; window.__menu.length = 0; return null;");
    await openItem(item);
    expect(await sandbox()).toBe(grant);
    // what the frame holds: the file's own page as it came, nothing written into it
    const page = await inFrame(() =>
      until<{ href: string; title: string; text: string | null; pdfViewer: boolean }>(
        `const text = document.getElementById("m"), pdfViewer = document.querySelector('iframe[src^="webkit-pdfjs-viewer:"]');
         return (text && document.readyState === "complete") || pdfViewer ? { href: location.href, title: document.title, text: text && text.textContent, pdfViewer: Boolean(pdfViewer) } : null`,
        "the frame's page",
      ),
    );
    expect(page).toEqual({ href: `asset://localhost/${encodeURIComponent(join(root, item.path!))}#page=1&zoom=100`, ...expected });
    // a script that ran would have spoken by now: to the window, and through the bridge
    await quietSpell();
    expect(await session.execute<string[]>("return window.__posted")).toEqual([]);
    expect(await session.execute<string[]>("return window.__menu")).toEqual([]);
    await screenshotDisplay(session, `desktop-viewer-frame-hostile-${item.id}`);
  });

  test("a PDF from the service shows in the web view's own viewer", async () => {
    await openItem(items[0]!);
    expect(await sandbox()).toBe("allow-scripts allow-same-origin");
    const text = await inFrame(
      () => until<string>(`const layer = document.querySelector(".textLayer"); return layer && layer.textContent.trim() ? layer.textContent.trim() : null;`, "the PDF's text"),
      true,
    );
    expect(text).toBe("Lease of the Wenlow warehouse");
    await screenshotDisplay(session, "desktop-viewer-frame-pdf");
  });

  test("a preview that came as text shows its text in a frame that runs no script", async () => {
    await openItem(items[1]!);
    expect(await sandbox()).toBe("");
    const text = await inFrame(() => until<string>(`return document.querySelector("pre")?.textContent`, "the preview's text"));
    expect(text).toBe("Minutes of the board\nsecond line");
    await screenshotDisplay(session, "desktop-viewer-frame-text");
  });

  test("a preview that came as an image shows the image in a frame that runs no script", async () => {
    await openItem(items[2]!);
    expect(await sandbox()).toBe("");
    const width = await inFrame(() => until<number>(`const image = document.querySelector("img"); return image && image.complete && image.naturalWidth ? image.naturalWidth : null`, "the preview's image"));
    expect(width).toBe(160);
    await screenshotDisplay(session, "desktop-viewer-frame-image");
  });

  test("an audio file from the service plays in the viewer's player", async () => {
    await openItem(items[3]!);
    const played = await playsAndSeeks(session, `${shown} audio`);
    expect(played).toMatchObject({ ok: true });
  });

  test("every answer held to the contract", () => {
    expect(breaches).toEqual([]);
  });
});
