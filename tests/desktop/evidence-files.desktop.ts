import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { appendFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { startDriver, type Driver } from "./driver";
import { newSession, screenshotDisplay, waitFor, type Session } from "./webdriver";

// What the evidence viewer asks of the real window for a file on the firm drive, step by step as
// the firm-drive layer takes them: the case folder chosen with the folder dialog (answered from a
// file, HV_DIALOG_ANSWERS), a file added into it, the check before showing it (status, allow,
// fingerprint, path), the file shown through the local-file scheme under the content security
// policy (a PDF in a frame, audio and video that play and seek, so the scheme answers ranges), and
// the fingerprint after the file changes on disk.

type Outcome = { ok: true; value: unknown } | { ok: false; error: unknown };

const program = resolve(import.meta.dirname, "../../build/native/halvanto");
const work = mkdtempSync(join(tmpdir(), "hv-evidence-desktop-"));
const answers = join(work, "dialog-answers.json");
const root = join(work, "Meridian case folder");
const incoming = join(work, "incoming");

let driver: Driver;
let session: Session;

const settle = (expression: string, ...args: unknown[]) =>
  session.executeAsync<Outcome>(
    `const done = arguments[arguments.length - 1];
     Promise.resolve().then(() => ${expression}).then((value) => done({ ok: true, value: value ?? null }), (error) => done({ ok: false, error: String(error && error.message || error) }));`,
    ...args,
  );
const invoke = (command: string, args: Record<string, unknown>) =>
  session.executeAsync<Outcome>(
    `const done = arguments[arguments.length - 1];
     window.halvanto.invoke(arguments[0], arguments[1]).then((value) => done({ ok: true, value: value ?? null }), (error) => done({ ok: false, error }));`,
    command,
    args,
  );
const value = async <T>(outcome: Promise<Outcome>): Promise<T> => {
  const result = await outcome;
  if (!result.ok) throw new Error(JSON.stringify(result.error));
  return result.value as T;
};
const sha256 = (path: string) => createHash("sha256").update(readFileSync(path)).digest("hex");

interface Added {
  relativePath: string;
  filename: string;
  size: number;
  sha256: string;
  inPlace: boolean;
}

/**
 * Runs `work` inside the frame with this id, and inside the first frame of that frame when it has
 * one (WebDriver may enter frames of other origins), then comes back to the page.
 */
async function inFrame<T>(id: string, work: () => Promise<T>): Promise<T> {
  const element = await session.execute<Record<string, string>>(`return document.getElementById(arguments[0])`, id);
  const call = (path: string, body: unknown) =>
    fetch(`${driver.url}/session/${session.id}${path}`, { method: "POST", headers: { "content-type": "application/json" }, body: JSON.stringify(body) }).then((r) => r.json());
  await call("/frame", { id: element });
  try {
    if (await session.execute<boolean>("return window.frames.length > 0")) await call("/frame", { id: 0 });
    return await work();
  } finally {
    await call("/frame", { id: null });
  }
}

/** The firm-drive layer's check before the viewer shows a file: answers the file's local-file address. */
async function openAsViewer(relativePath: string, recorded: string): Promise<{ state: string; url?: string; found?: string }> {
  const status = await value<{ online: boolean }>(invoke("drive_status", { root }));
  if (!status.online) return { state: "offline" };
  await value(invoke("drive_allow", { root }));
  const fingerprint = await invoke("drive_fingerprint", { root, relativePath });
  if (!fingerprint.ok) return { state: "missing" };
  const path = await value<string>(invoke("drive_path", { root, relativePath }));
  const url = `asset://localhost/${encodeURIComponent(path)}`;
  const found = fingerprint.value as string;
  return found.toLowerCase() === recorded.toLowerCase() ? { state: "ok", url } : { state: "changed", url, found };
}

/** A one-page PDF with a line of text, written by hand. */
function writePdf(path: string): void {
  const stream = "BT /F1 24 Tf 72 700 Td (Master Supply Agreement) Tj ET";
  const objects = [
    "<< /Type /Catalog /Pages 2 0 R >>",
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
    `<< /Length ${stream.length} >>\nstream\n${stream}\nendstream`,
    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
  ];
  let body = "%PDF-1.4\n";
  const offsets: number[] = [];
  objects.forEach((object, i) => {
    offsets.push(body.length);
    body += `${i + 1} 0 obj\n${object}\nendobj\n`;
  });
  const xref = body.length;
  body += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n${offsets.map((o) => `${String(o).padStart(10, "0")} 00000 n \n`).join("")}`;
  body += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  writeFileSync(path, body);
}

beforeAll(async () => {
  mkdirSync(root, { recursive: true });
  mkdirSync(incoming, { recursive: true });
  writePdf(join(incoming, "Master Supply Agreement.pdf"));
  // two seconds of tone and of test picture, long enough to play and to seek into
  execFileSync("gst-launch-1.0", ["-q", "audiotestsrc", "num-buffers=90", "!", "audioconvert", "!", "wavenc", "!", "filesink", `location=${join(incoming, "Call recording.wav")}`]);
  execFileSync("gst-launch-1.0", ["-q", "videotestsrc", "num-buffers=30", "!", "video/x-raw,width=160,height=120,framerate=15/1", "!", "vp8enc", "!", "webmmux", "!", "filesink", `location=${join(incoming, "Dock camera.webm")}`]);
  writeFileSync(answers, "{}");
  driver = await startDriver({ HV_DIALOG_ANSWERS: answers });
  session = await newSession(driver.url, program);
  await waitFor(() => session.execute<string | undefined>("return window.halvanto && window.halvanto.label"), "the bridge");
  // the page counts what the content security policy refuses
  await session.execute(`window.__refused = []; document.addEventListener("securitypolicyviolation", (e) => window.__refused.push(e.violatedDirective + " " + e.blockedURI)); return null;`);
});

afterAll(async () => {
  await session?.close();
  // the web process may still be writing its caches into the throw-away home for a moment
  for (let attempt = 0; ; attempt++) {
    try {
      driver?.stop();
      break;
    } catch (error) {
      if (attempt > 20) throw error;
      await new Promise((r) => setTimeout(r, 250));
    }
  }
  rmSync(work, { recursive: true, force: true });
});

const added: Record<string, Added> = {};

describe("a firm-drive file from the folder dialog to the viewer", () => {
  test("the case folder is chosen with the folder dialog", async () => {
    writeFileSync(answers, JSON.stringify({ open: root }));
    expect(await settle(`window.halvanto.service("dialog", "open", { multiple: false, directory: true })`)).toEqual({ ok: true, value: root });
    const request = JSON.parse(readFileSync(`${answers}.requests`, "utf8").trim().split("\n").at(-1)!) as Record<string, unknown>;
    expect(request).toMatchObject({ operation: "open", multiple: false, directory: true });
  });

  test("files are added into the folder's Evidence subfolder with their fingerprints", async () => {
    for (const name of ["Master Supply Agreement.pdf", "Call recording.wav", "Dock camera.webm"]) {
      const file = await value<Added>(invoke("drive_add", { root, subfolder: "Evidence", file: join(incoming, name) }));
      expect(file).toEqual({ relativePath: `Evidence/${name}`, filename: name, size: readFileSync(join(incoming, name)).length, sha256: sha256(join(incoming, name)), inPlace: false });
      added[name] = file;
    }
  });

  test("a PDF opens in a frame from the local-file scheme under the content security policy", async () => {
    const pdf = added["Master Supply Agreement.pdf"]!;
    // the service may have recorded the fingerprint in upper case; it still matches
    const open = await openAsViewer(pdf.relativePath, pdf.sha256.toUpperCase());
    expect(open.state).toBe("ok");
    await session.execute(
      `const frame = document.createElement("iframe");
       frame.id = "viewer-frame";
       frame.style = "position:fixed;left:20px;top:20px;width:560px;height:540px;border:1px solid #888;background:#fff";
       frame.src = arguments[0] + "#page=1&zoom=100";
       document.body.appendChild(frame);
       return null;`,
      open.url,
    );
    // the frame holds the web view's own PDF viewer, on an origin of its own: read its text from inside
    const text = await inFrame("viewer-frame", () =>
      waitFor(
        async () =>
          (await session.execute<string | null>(`const layer = document.querySelector(".textLayer"); return layer && layer.textContent.trim() ? layer.textContent.trim() : null;`)) ??
          undefined,
        "the PDF's text",
      ),
    );
    expect(text).toBe("Master Supply Agreement");
    await screenshotDisplay(session, "desktop-evidence-pdf-frame");
    expect(await session.execute<string[]>("return window.__refused")).toEqual([]);
  });

  // Not yet: WebKitGTK hands a media element's custom-scheme address straight to GStreamer, which
  // has no source for "asset:" ("Loading failed, error: FormatError", MEDIA_ERR_SRC_NOT_SUPPORTED),
  // so the scheme's range answers are never asked for. Marked as failing so that it shows the day the
  // window shell gives media a way in.
  test.fails.each([
    ["audio", "Call recording.wav"],
    ["video", "Dock camera.webm"],
  ])("%s plays and seeks through the local-file scheme", async (tag, name) => {
    const file = added[name]!;
    const open = await openAsViewer(file.relativePath, file.sha256);
    expect(open.state).toBe("ok");
    const played = await settle(
      `new Promise((done, failed) => {
         const media = document.createElement(arguments[1]);
         media.muted = true;
         media.controls = true;
         media.style = "position:fixed;right:20px;bottom:20px;width:320px";
         media.onerror = () => failed(new Error("media error " + (media.error && media.error.code)));
         setTimeout(() => failed(new Error("did not play: readyState " + media.readyState + ", time " + media.currentTime)), 15000);
         media.addEventListener("loadedmetadata", () => {
           const duration = media.duration;
           media.addEventListener("seeked", () => {
             const seekedTo = media.currentTime;
             media.addEventListener("timeupdate", function tick() {
               if (media.currentTime <= seekedTo) return;
               media.removeEventListener("timeupdate", tick);
               done({ duration, seekedTo, seekable: media.seekable.length > 0 ? media.seekable.end(0) : 0 });
             });
             media.play().catch(failed);
           }, { once: true });
           media.currentTime = duration / 2;
         }, { once: true });
         media.src = arguments[0];
         document.body.appendChild(media);
       })`,
      open.url,
      tag,
    );
    expect(played.ok, JSON.stringify(played)).toBe(true);
    const { duration, seekedTo, seekable } = (played as { value: { duration: number; seekedTo: number; seekable: number } }).value;
    expect(duration).toBeGreaterThan(1.5);
    expect(seekedTo).toBeGreaterThan(0.5);
    expect(seekable).toBeGreaterThan(1.5);
    if (tag === "video") await screenshotDisplay(session, "desktop-evidence-media");
    expect(await session.execute<string[]>("return window.__refused")).toEqual([]);
  });

  test("after the file changes on disk its fingerprint no longer matches; a removed file is missing", async () => {
    const pdf = added["Master Supply Agreement.pdf"]!;
    appendFileSync(join(root, pdf.relativePath), "\n% annotated on the share\n");
    const open = await openAsViewer(pdf.relativePath, pdf.sha256);
    expect(open).toMatchObject({ state: "changed", found: sha256(join(root, pdf.relativePath)) });
    expect(open.found).not.toBe(pdf.sha256);
    rmSync(join(root, pdf.relativePath));
    expect((await openAsViewer(pdf.relativePath, pdf.sha256)).state).toBe("missing");
  });
});
