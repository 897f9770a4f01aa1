import { afterAll, beforeAll, describe, expect, inject, test } from "vitest";
import { execFileSync, spawn, type ChildProcess } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { createInterface } from "node:readline";
import { newSession, screenshotDisplay, waitFor, type Session } from "./webdriver";

// The nine case-folder commands through the real window's bridge, on a case folder of the test's own.
const fakeFileManager = resolve(import.meta.dirname, "../../build/native/tests/native/hv_fake_file_manager");
// A 2 by 2 red PNG, for the local-file scheme.
const png = Buffer.from(
  "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAEElEQVR4nGM4o6QERAwQCgAgdgRBhNis/gAAAABJRU5ErkJggg==",
  "base64",
);

type Outcome = { ok: true; value: unknown } | { ok: false; error: unknown };

let session: Session;
let work: string;
let root: string;

const invoke = (command: string, args: Record<string, unknown>) =>
  session.executeAsync<Outcome>(
    `const done = arguments[arguments.length - 1];
     window.halvanto.invoke(arguments[0], arguments[1]).then((value) => done({ ok: true, value: value ?? null }), (error) => done({ ok: false, error }));`,
    command,
    args,
  );
const ok = (value: unknown) => ({ ok: true, value });
const refused = (status: number, code: string, message: string) => ({ ok: false, error: { status, code, message } });
const outside = refused(0, "bad_path", "That path is outside the case folder.");

// Whether the page can show the image at this path through the local-file scheme.
const imageLoads = (path: string) =>
  session.executeAsync<boolean>(
    `const done = arguments[arguments.length - 1];
     const image = new Image();
     image.onload = () => done(image.naturalWidth === 2);
     image.onerror = () => done(false);
     image.src = "asset://localhost/" + encodeURIComponent(arguments[0]);`,
    path,
  );

beforeAll(async () => {
  work = mkdtempSync(join(tmpdir(), "hv-drive-desktop-"));
  root = join(work, "Case Folder");
  mkdirSync(join(root, "Evidence"), { recursive: true });
  writeFileSync(join(root, "Evidence", "photo.png"), png);
  writeFileSync(join(root, "Evidence", "notes.md"), "# Notes\n");
  writeFileSync(join(work, "outside.png"), png);
  symlinkSync(join(work, "outside.png"), join(root, "Evidence", "escape.png"));
  session = await newSession(inject("driverUrl"), inject("programPath"));
  await waitFor(() => session.execute<string | undefined>("return window.halvanto && window.halvanto.label"), "the bridge");
});

afterAll(async () => {
  await session?.close();
  rmSync(work, { recursive: true, force: true });
});

describe("case-folder commands in the real window", () => {
  test("status, write, read, text and fingerprint", async () => {
    expect(await invoke("drive_status", { root })).toEqual(ok({ online: true, writable: true, files: 3, bytes: png.length + 8 + join(work, "outside.png").length }));
    expect(await invoke("drive_status", { root: join(work, "unplugged") })).toEqual(ok({ online: false, writable: false, files: 0, bytes: 0 }));

    const draft = JSON.stringify({ title: "Motion to dismiss", body: "Grüße" });
    expect(await invoke("drive_write", { root, relativePath: "Composer/d1.json", text: draft })).toEqual(ok(null));
    expect(readFileSync(join(root, "Composer", "d1.json"), "utf8")).toBe(draft);
    expect(await invoke("drive_read", { root, relativePath: "Composer/d1.json" })).toEqual(ok(draft));
    expect(await invoke("drive_read", { root, relativePath: "Composer/d2.json" })).toEqual(ok(null));
    expect(await invoke("drive_text", { root, relativePath: "Evidence/notes.md" })).toEqual(ok("# Notes\n"));
    expect(await invoke("drive_text", { root, relativePath: "Evidence/letter.doc" })).toEqual(ok(""));

    execFileSync("python3", ["-c", `import zipfile, sys
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("word/document.xml", "<w:document><w:body><w:p><w:t>A</w:t></w:p><w:p><w:tab/><w:t>B &amp;lt;</w:t></w:p></w:body></w:document>")`,
      join(root, "Evidence", "brief.docx")]);
    expect(await invoke("drive_text", { root, relativePath: "Evidence/brief.docx" })).toEqual(ok("A\n\tB &lt;\n"));

    const sha = createHash("sha256").update(png).digest("hex");
    expect(await invoke("drive_fingerprint", { root, relativePath: "Evidence/photo.png" })).toEqual(ok(sha));
    expect(await invoke("drive_fingerprint", { root, relativePath: "Evidence/gone.pdf" })).toEqual(
      refused(404, "missing", "The file isn't in the case folder any more."),
    );
  });

  test("nothing reaches outside the folder", async () => {
    symlinkSync(join(work, "outside.png"), join(root, "Evidence", "escape.md"));  // a kind that drive_text reads
    for (const command of ["drive_read", "drive_text", "drive_fingerprint", "drive_path", "drive_reveal"]) {
      for (const relativePath of ["../outside.png", "/etc/hosts", "Evidence/escape.md"]) {
        expect(await invoke(command, { root, relativePath })).toEqual(outside);
      }
    }
    expect(await invoke("drive_write", { root, relativePath: "Evidence/escape.png", text: "x" })).toEqual(outside);
    expect(await invoke("drive_write", { root, relativePath: "", text: "x" })).toEqual(refused(0, "file", "That isn't a file."));
    expect(readFileSync(join(work, "outside.png"))).toEqual(png);
  });

  test("add copies under a free name or keeps a file where it lies", async () => {
    const source = join(work, "report.pdf");
    writeFileSync(source, "%PDF-1.4 report");
    const sha = createHash("sha256").update("%PDF-1.4 report").digest("hex");
    for (const name of ["report.pdf", "report (2).pdf"]) {
      expect(await invoke("drive_add", { root, subfolder: "Evidence", file: source })).toEqual(
        ok({ relativePath: `Evidence/${name}`, filename: name, size: 15, sha256: sha, inPlace: false }),
      );
    }
    const inPlace = await invoke("drive_add", { root, subfolder: "Evidence", file: join(root, "Evidence", "notes.md") });
    expect(inPlace).toMatchObject(ok({ relativePath: "Evidence/notes.md", inPlace: true }));
    expect(await invoke("drive_add", { root, subfolder: "Evidence", file: work })).toEqual(refused(0, "file", "That isn't a file."));
    expect(await invoke("drive_add", { root: join(work, "unplugged"), subfolder: "Evidence", file: source })).toEqual(
      refused(0, "offline", "The case folder isn't reachable."),
    );
  });

  test("allow lets the page show the folder's files, and only those", async () => {
    const photo = join(root, "Evidence", "photo.png");
    const path = await invoke("drive_path", { root, relativePath: "Evidence/photo.png" });
    expect(path).toEqual(ok(photo));
    expect(await invoke("drive_path", { root, relativePath: "Evidence" })).toEqual(refused(404, "missing", "The file isn't in the case folder any more."));

    expect(await imageLoads(photo)).toBe(false);
    expect(await invoke("drive_allow", { root })).toEqual(ok(null));
    expect(await invoke("drive_allow", { root: join(work, "unplugged") })).toEqual(refused(0, "offline", "The case folder isn't reachable."));
    expect(await imageLoads(photo)).toBe(true);
    expect(await imageLoads(join(root, "Evidence", "escape.png"))).toBe(false);  // a link to outside
    expect(await imageLoads(join(work, "outside.png"))).toBe(false);

    await session.execute(
      `const image = document.createElement("img");
       image.src = "asset://localhost/" + encodeURIComponent(arguments[0]);
       image.style = "position:fixed;left:40px;top:40px;width:160px;height:160px;image-rendering:pixelated;border:4px solid #222";
       document.body.appendChild(image);`,
      photo,
    );
    await screenshotDisplay(session, "desktop-drive-allowed-image");
  });

  test("reveal asks the file manager to select the file or show the folder", async () => {
    const manager: ChildProcess = spawn(fakeFileManager, [], { stdio: ["pipe", "pipe", "inherit"] });
    const lines = createInterface({ input: manager.stdout! })[Symbol.asyncIterator]();
    const next = async () => (await lines.next()).value as string;
    try {
      expect(await next()).toBe("ready");
      const uri = (path: string) => "file://" + path.split("/").map(encodeURIComponent).join("/");
      expect(await invoke("drive_reveal", { root, relativePath: "Evidence/photo.png" })).toEqual(ok(null));
      expect(await next()).toBe(`ShowItems ${uri(join(root, "Evidence", "photo.png"))}`);
      expect(await invoke("drive_reveal", { root, relativePath: "Evidence/vanished.pdf" })).toEqual(ok(null));
      expect(await next()).toBe(`ShowFolders ${uri(join(root, "Evidence"))}`);
      expect(await invoke("drive_reveal", { root, relativePath: "" })).toEqual(ok(null));
      expect(await next()).toBe(`ShowFolders ${uri(root)}`);
    } finally {
      manager.stdin!.end();
    }
  });
});
