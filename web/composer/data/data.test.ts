// @vitest-environment jsdom
import { createHash } from "node:crypto";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { composerDocumentListSchema, composerDocumentSchema, formatListSchema, versionListSchema } from "../../api/composer";
import { composerTreeSchema } from "../../api/composer-content";
import { composerRoutes } from "../../../tests/web/composerContract";
import { contractBridge, takeViolations } from "../../../tests/web/evidenceContract";
import { type Recorded, withBridge } from "../../../tests/web/fakeBridge";
import { warmUp } from "../../../tests/web/warmUp";
import { composerFileName, draftPath } from "./paths";

const folder = "/mnt/firm/Meridian";
const load = () => Promise.all([import("./documents"), import("./closeGuard"), import("../../api/sample/composer")]);
warmUp(() => withBridge(null, load));

async function live(answer: (call: Recorded) => unknown) {
  const bridge = contractBridge(answer, composerRoutes);
  const [documents, guard, sample] = await withBridge(bridge, load);
  localStorage.setItem("hv.backend", "live");
  localStorage.setItem("hv.drive.meridian", folder);
  return { bridge, documents, guard, sample };
}

const request = (call: Recorded) => call.args as { method: string; path: string; body: unknown };
const isApi = (call: Recorded, method: string, path: RegExp) =>
  call.name === "api_request" && request(call).method === method && path.test(request(call).path);
const sha256 = (text: string) => createHash("sha256").update(text, "utf8").digest("hex");

/** A firm-drive document as the service sends it, with the meta's draft path given. */
async function driveDocument(path: string | null) {
  const { sampleComposerDocument } = await import("../../api/sample/composer");
  const document = sampleComposerDocument("meridian", "doc-motion-compel");
  return { ...document, meta: { ...document.meta, revision: 4, location: "FIRM_DRIVE" as const, path } };
}

beforeEach(() => localStorage.clear());
afterEach(() => {
  vi.useRealTimers();
  expect(takeViolations()).toEqual([]);
});

describe("drafts on the firm drive", () => {
  test("a missing draft is written from the service's text; a save sends its digest and word count, never the text", async () => {
    const service = await driveDocument("Composer/../Billing/rates.json");
    const files = new Map<string, string>();
    const { bridge, documents } = await live((call) => {
      if (call.name === "drive_read") return files.get(String(call.args?.relativePath)) ?? null;
      if (call.name === "drive_write") return files.set(String(call.args?.relativePath), String(call.args?.text)) && null;
      if (isApi(call, "GET", /composer\/doc-motion-compel$/)) return service;
      if (isApi(call, "PUT", /composer\/doc-motion-compel$/)) return { versionId: "5", savedAt: "2024-07-03T10:00:00Z", words: 7 };
      return null;
    });
    const opened = await documents.openDocument("meridian", "doc-motion-compel");
    expect([...files.keys()]).toEqual(["Composer/doc-motion-compel.json"]);
    expect(opened.content).toEqual(service.content);

    const edited = { type: "doc" as const, content: [{ type: "paragraph" as const, content: [{ type: "text" as const, text: "Seven words of the new draft here." }] }] };
    await documents.saveDocument("meridian", "doc-motion-compel", opened.meta.currentVersionId, edited);
    const written = files.get("Composer/doc-motion-compel.json")!;
    expect(written).toBe(JSON.stringify(edited));
    const put = bridge.calls.find((call) => isApi(call, "PUT", /composer\/doc-motion-compel$/))!;
    expect(request(put).body).toEqual({ baseVersionId: "4", location: "FIRM_DRIVE", contentSha256: sha256(written), words: 7 });
    const writes = bridge.calls.map((call) => call.name);
    expect(writes.lastIndexOf("drive_write")).toBeLessThan(bridge.calls.indexOf(put));

    files.set("Composer/doc-motion-compel.json", JSON.stringify(edited));
    const again = await documents.openDocument("meridian", "doc-motion-compel");
    expect(again.content).toEqual(edited);
  });

  test("a save that loses to another copy puts the winner's draft back and keeps its own text in a conflict copy", async () => {
    const service = await driveDocument(null);
    const winner = JSON.stringify(service.content);
    const files = new Map<string, string>([["Composer/doc-motion-compel.json", winner]]);
    const { documents } = await live((call) => {
      if (call.name === "drive_read") return files.get(String(call.args?.relativePath)) ?? null;
      if (call.name === "drive_write") return files.set(String(call.args?.relativePath), String(call.args?.text)) && null;
      if (isApi(call, "GET", /doc-motion-compel$/)) return service;
      if (isApi(call, "PUT", /doc-motion-compel$/)) throw { status: 409, code: "stale", message: "This document changed elsewhere." };
      return null;
    });
    await documents.openDocument("meridian", "doc-motion-compel");
    const losing = { type: "doc" as const, content: [{ type: "paragraph" as const, content: [{ type: "text" as const, text: "Mine" }] }] };
    await expect(documents.saveDocument("meridian", "doc-motion-compel", "3", losing)).rejects.toMatchObject({ status: 409 });
    expect(files.get("Composer/doc-motion-compel.json")).toBe(winner);
    const copies = [...files.entries()].filter(([path]) => path.includes(".conflict-"));
    expect(copies.map(([path, text]) => [/^Composer\/doc-motion-compel\.conflict-[0-9T-]+Z\.json$/.test(path), text])).toEqual([
      [true, JSON.stringify(losing)],
    ]);
  });

  test("a firm-drive document without a draft or service text fails; without a case folder it cannot open", async () => {
    const empty = { ...(await driveDocument(null)), content: { type: "doc" as const, content: [] } };
    const { documents } = await live((call) => (call.name === "api_request" ? empty : null));
    await expect(documents.openDocument("meridian", "doc-motion-compel")).rejects.toEqual({
      status: 404,
      code: "not_found",
      message: "This draft isn’t in the case folder on this computer.",
    });
    localStorage.removeItem("hv.drive.meridian");
    await expect(documents.openDocument("meridian", "doc-motion-compel")).rejects.toMatchObject({ status: 0, code: "drive" });
  });

  test("a named version copies the draft, and fails when the draft cannot be read", async () => {
    const files = new Map<string, string>();
    const service = await driveDocument(null);
    const { documents } = await live((call) => {
      if (call.name === "drive_read") return files.get(String(call.args?.relativePath)) ?? null;
      if (call.name === "drive_write") return files.set(String(call.args?.relativePath), String(call.args?.text)) && null;
      if (isApi(call, "GET", /doc-motion-compel$/)) return service;
      if (isApi(call, "POST", /versions$/)) return { id: "v-9", label: "Filed", createdAt: "2024-07-03T10:00:00Z" };
      return null;
    });
    await documents.openDocument("meridian", "doc-motion-compel");
    const version = await documents.saveVersion("meridian", "doc-motion-compel", "Filed");
    expect(version).toEqual({ id: "v-9", label: "Filed", createdAt: "2024-07-03T10:00:00Z", createdBy: "—" });
    expect(files.get("Composer/doc-motion-compel/versions/v-9.json")).toBe(files.get("Composer/doc-motion-compel.json"));

    files.clear();
    await expect(documents.saveVersion("meridian", "doc-motion-compel", "Again")).rejects.toMatchObject({ status: 0, code: "drive" });
  });

  test("restoring a version whose file is gone fails and leaves the draft unchanged", async () => {
    const service = await driveDocument(null);
    const { bridge, documents } = await live((call) => {
      if (call.name === "drive_read") return String(call.args?.relativePath).includes("versions") ? null : JSON.stringify(service.content);
      if (isApi(call, "GET", /doc-motion-compel$/)) return service;
      return null;
    });
    await documents.openDocument("meridian", "doc-motion-compel");
    await expect(documents.restoreVersion("meridian", "doc-motion-compel", "v-1")).rejects.toEqual({
      status: 404,
      code: "not_found",
      message: "That version’s text isn’t in the case folder.",
    });
    expect(bridge.calls.some((call) => call.name === "drive_write" || isApi(call, "POST", /restore$/))).toBe(false);
  });

  test("a restore the service refuses leaves the draft as it was: it holds the only copy of the current text", async () => {
    const service = await driveDocument(null);
    const current = JSON.stringify({ type: "doc", content: [{ type: "paragraph", content: [{ type: "text", text: "Today’s draft." }] }] });
    const files = new Map<string, string>([
      ["Composer/doc-motion-compel.json", current],
      ["Composer/doc-motion-compel/versions/v-1.json", JSON.stringify(service.content)],
    ]);
    const { documents } = await live((call) => {
      if (call.name === "drive_read") return files.get(String(call.args?.relativePath)) ?? null;
      if (call.name === "drive_write") return files.set(String(call.args?.relativePath), String(call.args?.text)) && null;
      if (isApi(call, "GET", /doc-motion-compel$/)) return service;
      if (isApi(call, "POST", /restore$/)) throw { status: 503, code: "unavailable", message: "Service unavailable" };
      return null;
    });
    await documents.openDocument("meridian", "doc-motion-compel");
    await expect(documents.restoreVersion("meridian", "doc-motion-compel", "v-1")).rejects.toMatchObject({ status: 503 });
    expect(files.get("Composer/doc-motion-compel.json")).toBe(current);
  });

  test("ids are encoded into paths", async () => {
    const { bridge, documents } = await live(() => ({ lock: { userId: "u", name: "U", until: "2099-01-01T00:00:00Z", mine: true } }));
    await documents.lockDocument("meridian", "a/b c");
    expect(request(bridge.calls[0]!).path).toBe("/api/v1/matters/meridian/composer/a%2Fb%20c/lock");
  });
});

describe("where a new document is kept", () => {
  const settings = (composerDraftLocation: "FIRM_DRIVE" | "HALVANTO", allowFirmDrive = true) => ({
    allowFirmDrive,
    defaultFileLocation: "FIRM_DRIVE",
    composerDraftLocation,
    aiOnLocalFiles: false,
    fingerprintCheck: "OPEN",
    shareLabel: null,
  });

  test.each([
    [settings("FIRM_DRIVE"), true, "FIRM_DRIVE"],
    [settings("FIRM_DRIVE"), false, undefined],
    [settings("FIRM_DRIVE", false), true, undefined],
    [settings("HALVANTO"), true, undefined],
    [null, true, undefined],
  ])("settings %j with a folder %s send location %s", async (files, withFolder, location) => {
    const service = await driveDocument(null);
    const created = { ...service.meta, id: "doc-new", location: location ?? ("HALVANTO" as const) };
    const { bridge, documents } = await live((call) => {
      if (isApi(call, "GET", /files-settings$/)) {
        if (!files) throw { status: 500, code: "server", message: "Down." };
        return files;
      }
      if (isApi(call, "POST", /composer$/)) return created;
      if (isApi(call, "GET", /doc-new$/)) return { ...service, meta: created };
      return null;
    });
    if (!withFolder) localStorage.removeItem("hv.drive.meridian");
    await documents.createDocument("meridian", { templateKey: "motion", title: "New", formatKey: "co-trial" });
    const post = bridge.calls.find((call) => isApi(call, "POST", /composer$/))!;
    expect(request(post).body).toEqual({ templateKey: "motion", title: "New", formatKey: "co-trial", ...(location ? { location } : {}) });
    const drafted = bridge.calls.filter((call) => call.name === "drive_write").map((call) => call.args?.relativePath);
    expect(drafted).toEqual(location ? ["Composer/doc-new.json"] : []);
  });

  test("the firm drive chosen in the dialog without a case folder fails before the service is asked", async () => {
    const { bridge, documents } = await live(() => null);
    localStorage.removeItem("hv.drive.meridian");
    await expect(
      documents.createDocument("meridian", { templateKey: "motion", title: "", formatKey: "co-trial", location: "FIRM_DRIVE" }),
    ).rejects.toEqual({ status: 0, code: "drive", message: "Choose this case’s folder on the firm drive first." });
    expect(bridge.calls).toEqual([]);
  });
});

describe("draft paths and file names", () => {
  test.each([
    [null, "Composer/d1.json"],
    ["Composer/Motion.json", "Composer/Motion.json"],
    ["Composer/drafts/Motion.json", "Composer/drafts/Motion.json"],
    ["Composer/../Billing/rates.json", "Composer/d1.json"],
    ["Evidence/lease.json", "Composer/d1.json"],
    ["Composer/Motion.docx", "Composer/d1.json"],
    ["/etc/Composer/x.json", "Composer/d1.json"],
    ["Composer/.json", "Composer/d1.json"],
    ["Composer\\..\\x.json", "Composer/d1.json"],
  ])("the service's %j gives %s", (given, path) => {
    expect(draftPath("d1", given)).toBe(path);
  });

  test("an id that is no plain file name is encoded", () => {
    expect(draftPath("../x", null)).toBe("Composer/%2E%2E%2Fx.json");
  });

  test.each([
    ["Motion: to compel / (draft)", "Motion to compel draft.docx"],
    ["?!*", "Document.docx"],
    ["x".repeat(200), `${"x".repeat(80)}.docx`],
  ])("%j is saved as %s", (title, name) => {
    expect(composerFileName(title, "docx")).toBe(name);
  });
});

describe("the close guard", () => {
  async function guarded() {
    const { bridge, guard } = await live(() => null);
    const names = () => bridge.calls.map((call) => `${call.name}${call.args && "hold" in call.args ? `:${String(call.args.hold)}` : ""}`);
    return { bridge, guard, names };
  }
  const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

  test.each([
    ["a close is not held", "close-requested", []],
    // The native side may still count the window as holding: it hears at once that the page is done.
    ["the program's end is let go at once", "quit-requested", ["window.holdClose:false"]],
  ])("with no pending save %s", async (_, event, after) => {
    const { bridge, guard, names } = await guarded();
    guard.installCloseGuard();
    bridge.fire(event, null);
    await settle();
    expect(names()).toEqual(after);
  });

  test.each([
    ["the window closes", "close-requested", ["window.holdClose:true", "window.holdClose:false", "window.close"]],
    // The page lets go of its closes, and the native side ends the program.
    ["the program ends, its window left open", "quit-requested", ["window.holdClose:true", "window.holdClose:false"]],
  ])("a slow save finishes before %s", async (_, event, after) => {
    const { bridge, guard, names } = await guarded();
    guard.installCloseGuard();
    let finish = () => {};
    const flush = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)));
    guard.registerPendingSave(flush);
    expect(names()).toEqual(["window.holdClose:true"]);
    bridge.fire(event, null);
    await settle();
    expect(flush).toHaveBeenCalledTimes(1);
    expect(names()).toEqual(["window.holdClose:true"]);
    finish();
    await settle();
    await settle();
    expect(names()).toEqual(after);
  });

  test.each([
    ["a close", "close-requested", "window.close"],
    ["the program's end", "quit-requested", "window.holdClose:false"],
  ])("a save that never finishes holds %s for 5 s", async (_, event, last) => {
    vi.useFakeTimers();
    const { bridge, guard, names } = await guarded();
    guard.installCloseGuard();
    guard.registerPendingSave(() => new Promise(() => {}));
    bridge.fire(event, null);
    await vi.advanceTimersByTimeAsync(4_999);
    expect(names()).toEqual(["window.holdClose:true"]);
    await vi.advanceTimersByTimeAsync(1);
    expect(names().at(-1)).toBe(last);
  });
});

describe("sample answers", () => {
  test("pass the contract's schemas, and a save against an old base is refused", async () => {
    const sample = await import("../../api/sample/composer");
    const list = sample.sampleComposerList("meridian");
    expect(composerDocumentListSchema.parse(list).items.map((meta) => meta.id)).toHaveLength(3);
    for (const meta of list.items) {
      const document = composerDocumentSchema.parse(sample.sampleComposerDocument("meridian", meta.id));
      expect(composerTreeSchema.parse(document.content).content.length).toBeGreaterThan(3);
      versionListSchema.parse(sample.sampleComposerVersions("meridian", meta.id));
    }
    formatListSchema.parse(sample.sampleComposerFormats());
    expect(sample.sampleComposerList("larkspur").items).toEqual([]);
    const motion = sample.sampleComposerDocument("meridian", "doc-motion-compel");
    const saved = sample.sampleComposerSave("meridian", "doc-motion-compel", { baseVersionId: String(motion.meta.revision), content: motion.content });
    expect(() => sample.sampleComposerSave("meridian", "doc-motion-compel", { baseVersionId: String(motion.meta.revision), content: motion.content })).toThrow(
      expect.objectContaining({ status: 409, code: "stale" }),
    );
    expect(sample.sampleComposerDocument("meridian", "doc-motion-compel").meta.revision).toBe(Number(saved.versionId));
    expect(() => sample.sampleComposerSave("meridian", "doc-discovery-responses", { baseVersionId: "1", content: motion.content })).toThrow(
      expect.objectContaining({ status: 423, message: "Priya Nand is editing this document." }),
    );
  });
});
