// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { act, createElement } from "react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { contractBridge, takeViolations } from "../../../tests/web/evidenceContract";
import { withBridge, type FakeBridge, type Recorded } from "../../../tests/web/fakeBridge";
import { render } from "../../../tests/web/render";
import { warmUp } from "../../../tests/web/warmUp";

const load = () => import("./index");
warmUp(() => withBridge(null, load));
const folder = "/mnt/firm/Meridian";
const sha = "ab".repeat(32);
const added = { relativePath: "Evidence/Lease (2).pdf", filename: "Lease (2).pdf", size: 3, sha256: sha, inPlace: false };

async function shell(answer: (call: Recorded) => unknown, backend: "live" | "sample" = "live") {
  const bridge = contractBridge(answer);
  const drive = await withBridge(bridge, load);
  localStorage.setItem("hv.backend", backend);
  return { bridge, drive };
}

const names = (bridge: FakeBridge) => bridge.calls.map((c) => c.name);
const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

beforeEach(() => localStorage.clear());
afterEach(() => {
  vi.restoreAllMocks();
  vi.useRealTimers();
  expect(takeViolations()).toEqual([]);
});

describe("case folders", () => {
  test("a matter never set has none; an empty path clears the key; every write counts", async () => {
    const drive = await withBridge(null, load);
    expect(drive.caseFolder("m")).toBeNull();
    drive.setCaseFolder("m", folder);
    expect(localStorage.getItem("hv.drive.m")).toBe(folder);
    expect(drive.caseFolder("m")).toBe(folder);
    drive.setCaseFolder("m", "");
    expect(localStorage.getItem("hv.drive.m")).toBeNull();
    expect(drive.caseFolder("m")).toBeNull();
    drive.setCaseFolder("m", null);
    expect(drive.caseFolderChanges.get()).toBe(3);
  });

  test("a storage that fails reads as no folder and ignores the write, but the change still counts", async () => {
    const drive = await withBridge(null, load);
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("denied");
    });
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new Error("full");
    });
    expect(drive.caseFolder("m")).toBeNull();
    drive.setCaseFolder("m", folder);
    expect(drive.caseFolderChanges.get()).toBe(1);
  });

  test("a folder chosen or cleared in another window (the preferences) shows in this one", async () => {
    const drive = await withBridge(null, load);
    const Probe = () => createElement("output", null, drive.useCaseFolder("m") ?? "none");
    const view = await render(createElement(Probe), new QueryClient());
    const shown = () => view.container.querySelector("output")?.textContent;
    const otherWindowWrites = (value: string | null) =>
      act(async () => {
        const oldValue = localStorage.getItem("hv.drive.m");
        if (value === null) localStorage.removeItem("hv.drive.m");
        else localStorage.setItem("hv.drive.m", value);
        window.dispatchEvent(new StorageEvent("storage", { key: "hv.drive.m", oldValue, newValue: value }));
      });
    expect(shown()).toBe("none");
    await otherWindowWrites(folder);
    expect(shown()).toBe(folder);
    await otherWindowWrites(null);
    expect(shown()).toBe("none");
    view.unmount();
  });

  test("choosing asks the dialog for one folder; cancel and a browser give null", async () => {
    const { bridge, drive } = await shell((call) => (call.name === "dialog.open" ? folder : null));
    expect(await drive.chooseCaseFolder()).toBe(folder);
    expect(bridge.calls[0]!.args).toEqual({ multiple: false, directory: true });
    bridge.answer = () => null;
    expect(await drive.chooseCaseFolder()).toBeNull();
    const browser = await withBridge(null, load);
    expect(await browser.chooseCaseFolder()).toBeNull();
  });
});

describe("wrapped commands", () => {
  test("outside the shell or without a folder they answer harmlessly and send nothing", async () => {
    const browser = await withBridge(null, load);
    localStorage.setItem("hv.drive.m", folder);
    expect(await browser.driveStatus(folder)).toEqual({ online: false, writable: false, files: 0, bytes: 0 });
    expect(await browser.driveText("m", "a.txt")).toBe("");
    expect(await browser.driveFingerprint("m", "a.txt")).toBeNull();
    expect(await browser.drivePath("m", "a.txt")).toBeNull();
    expect(await browser.driveRead("m", "a.txt")).toBeNull();
    expect(await browser.driveReveal("m", "a.txt")).toBeUndefined();
    await expect(browser.driveWrite("m", "a.txt", "x")).rejects.toMatchObject({ message: "This case’s folder isn’t set on this computer." });

    const { bridge, drive } = await shell(() => null);
    expect(await drive.driveText("other", "a.txt")).toBe("");
    await expect(drive.driveWrite("other", "a.txt", "x")).rejects.toMatchObject({ message: "This case’s folder isn’t set on this computer." });
    expect(bridge.calls).toEqual([]);
  });

  test("with a folder each command gets the folder as root and its failure unchanged", async () => {
    const missing = { status: 404, code: "missing", message: "The file isn't in the case folder any more." };
    const { bridge, drive } = await shell((call) => {
      if (call.name === "drive_read") throw missing;
      return { drive_text: "Page one", drive_fingerprint: sha, drive_path: `${folder}/a.txt` }[call.name] ?? null;
    });
    localStorage.setItem("hv.drive.m", folder);
    expect(await drive.driveText("m", "a.txt")).toBe("Page one");
    expect(await drive.driveFingerprint("m", "a.txt")).toBe(sha);
    expect(await drive.drivePath("m", "a.txt")).toBe(`${folder}/a.txt`);
    await drive.driveReveal("m", "a.txt");
    await drive.driveWrite("m", "Composer/d1.json", "{}");
    await expect(drive.driveRead("m", "a.txt")).rejects.toEqual(missing);
    expect(bridge.calls.map((c) => [c.name, c.args])).toEqual([
      ["drive_text", { root: folder, relativePath: "a.txt" }],
      ["drive_fingerprint", { root: folder, relativePath: "a.txt" }],
      ["drive_path", { root: folder, relativePath: "a.txt" }],
      ["drive_reveal", { root: folder, relativePath: "a.txt" }],
      ["drive_write", { root: folder, relativePath: "Composer/d1.json", text: "{}" }],
      ["drive_read", { root: folder, relativePath: "a.txt" }],
    ]);
  });

  test.each([
    ["Report.PDF", "application/pdf"],
    ["scan.jpeg", "image/jpeg"],
    ["call.m4a", "audio/mp4"],
    ["clip.MOV", "video/quicktime"],
    ["mail.eml", "message/rfc822"],
    ["ledger.xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"],
    ["archive.tar.gz", "application/octet-stream"],
    ["pdf", "application/pdf"],
    ["README", "application/octet-stream"],
  ])("%s is sent as %s", async (name, type) => {
    const { mimeForFile } = await withBridge(null, load);
    expect(mimeForFile(name)).toBe(type);
  });
});

describe("adding a file to the case folder", () => {
  test.each([
    // shell, folder set, message
    [false, false, "Choose this case’s folder on the firm drive first."],
    [true, false, "Choose this case’s folder on the firm drive first."],
    [false, true, "The firm drive needs the desktop app."],
  ])("in the shell %s with a folder %s it throws %s", async (inShell, withFolder, message) => {
    const bridge = contractBridge();
    const drive = await withBridge(inShell ? bridge : null, load);
    if (withFolder) localStorage.setItem("hv.drive.m", folder);
    await expect(drive.addToCaseFolder("m", "/tmp/a.pdf", { custodian: "", source: "" })).rejects.toEqual({ status: 0, code: "drive", message });
    expect(bridge.calls).toEqual([]);
  });

  test("copies into Evidence, then registers with the file's fingerprint; blank fields are left out", async () => {
    const { bridge, drive } = await shell((call) => (call.name === "drive_add" ? added : { code: "MSC-0102" }));
    localStorage.setItem("hv.drive.m", folder);
    const answer = await drive.addToCaseFolder("m", "/home/ann/Lease.pdf", { custodian: "   ", source: "  Client laptop " });
    expect(answer).toEqual({ code: "MSC-0102", duplicateOf: null });
    expect(bridge.calls.map((c) => c.args)).toEqual([
      { root: folder, subfolder: "Evidence", file: "/home/ann/Lease.pdf" },
      {
        method: "POST",
        path: "/api/v1/matters/m/evidence/register",
        body: { filename: "Lease (2).pdf", size: 3, sha256: sha, mimeType: "application/pdf", relativePath: "Evidence/Lease (2).pdf", source: "Client laptop" },
      },
    ]);
  });

  test.each([
    ["the existing item", { id: "msc-000117", code: "MSC-000117" }, { code: "MSC-000117", duplicateOf: "msc-000117" }],
    ["nothing the user may see", null, { code: null, duplicateOf: "screened" }],
  ])("a duplicate naming %s is answered, not thrown", async (_what, existing, expected) => {
    const duplicate = { status: 409, code: "duplicate", message: "Already in this matter.", duplicateOf: existing };
    const { drive } = await shell((call) => {
      if (call.name === "drive_add") return added;
      throw duplicate;
    });
    localStorage.setItem("hv.drive.m", folder);
    expect(await drive.addToCaseFolder("m", "/tmp/a.pdf", { custodian: "", source: "" })).toEqual(expected);
  });

  test("any other refusal of the registration is thrown; the copy has been made", async () => {
    const refused = { status: 403, code: "forbidden", message: "You can't add evidence to this case." };
    const { bridge, drive } = await shell((call) => {
      if (call.name === "drive_add") return added;
      throw refused;
    });
    localStorage.setItem("hv.drive.m", folder);
    await expect(drive.addToCaseFolder("m", "/tmp/a.pdf", { custodian: "", source: "" })).rejects.toEqual(refused);
    expect(names(bridge)).toEqual(["drive_add", "api_request"]);
  });

  test("in sample mode a file whose content is a sample row's is that row; another becomes a new row", async () => {
    const { bridge, drive } = await shell(() => null, "sample");
    const sample = await import("../../api/sample/evidence");
    localStorage.setItem("hv.drive.meridian", folder);
    const known = sample.sampleEvidenceItem("meridian", "msc-000117")!.sha256.toUpperCase();
    bridge.answer = () => ({ ...added, sha256: known.toLowerCase() });
    expect(await drive.addToCaseFolder("meridian", "/tmp/amendment.pdf", { custodian: "", source: "" })).toEqual({ code: "MSC-000117", duplicateOf: "msc-000117" });
    bridge.answer = () => added;
    expect(await drive.addToCaseFolder("meridian", "/tmp/Lease.pdf", { custodian: " Ann Lee ", source: "" })).toEqual({ code: "MSC-000361", duplicateOf: null });
    expect(sample.sampleEvidenceItem("meridian", "msc-000361")).toMatchObject({
      title: "Lease (2)",
      custodian: "Ann Lee",
      evidenceType: "OTHER",
      privilege: "NON_PRIVILEGED",
      confidentiality: "CONFIDENTIAL",
      productionStatus: "COLLECTED",
      location: "FIRM_DRIVE",
      path: "Evidence/Lease (2).pdf",
      sha256: sha,
      originalFilename: "Lease (2).pdf",
      batesBegin: null,
    });
    // the same content added again is now a duplicate of the new row
    expect(await drive.addToCaseFolder("meridian", "/tmp/Lease.pdf", { custodian: "", source: "" })).toEqual({ code: "MSC-000361", duplicateOf: "msc-000361" });
  });
});

describe("opening a firm-drive file", () => {
  const record = { id: "msc-000310", path: "Evidence/MSC-000310 Demand.docx", sha256: sha };
  const online = { online: true, writable: true, files: 12, bytes: 4096 };

  function answers(over: Partial<Record<string, unknown>> = {}) {
    return (call: Recorded) => {
      const value = { drive_status: online, drive_allow: null, drive_fingerprint: sha, drive_path: `${folder}/${record.path}`, ...over }[call.name];
      if (value instanceof Error) throw { status: 0, code: "drive", message: value.message };
      return value ?? null;
    };
  }

  test.each([
    ["the page is in a browser", false, folder, record, {}, { state: "browser" }],
    ["no folder is set", true, null, record, {}, { state: "no-folder" }],
    ["the record has no path", true, folder, { ...record, path: null }, {}, { state: "missing" }],
    ["the folder is unreachable", true, folder, record, { drive_status: { ...online, online: false, writable: false } }, { state: "offline" }],
    ["the file is gone", true, folder, record, { drive_fingerprint: new Error("The file isn't in the case folder any more.") }, { state: "missing" }],
    ["it matches", true, folder, record, {}, { state: "ok", path: `${folder}/${record.path}` }],
    // the service may record the fingerprint in upper-case hexadecimal
    ["it matches in other letter case", true, folder, { ...record, sha256: sha.toUpperCase() }, {}, { state: "ok", path: `${folder}/${record.path}` }],
    ["it was edited", true, folder, record, { drive_fingerprint: "cd".repeat(32) }, { state: "changed", path: `${folder}/${record.path}`, found: "cd".repeat(32) }],
  ] as const)("%s", async (_when, inShell, root, evidence, over, expected) => {
    const bridge = contractBridge(answers(over));
    const drive = await withBridge(inShell ? bridge : null, load);
    localStorage.setItem("hv.backend", "live");
    if (root) localStorage.setItem("hv.drive.m", root);
    expect(await drive.openDriveFile("m", evidence)).toEqual(expected);
  });

  test("a check allows the folder, fingerprints the file, and reports a mismatch once without waiting for it", async () => {
    let answerMismatch: (value: null) => void = () => {};
    const { bridge, drive } = await shell((call) => {
      if (call.name === "api_request") return new Promise((resolve) => (answerMismatch = resolve));
      return answers({ drive_fingerprint: "cd".repeat(32) })(call);
    });
    localStorage.setItem("hv.drive.m", folder);
    expect((await drive.openDriveFile("m", record)).state).toBe("changed");
    expect(bridge.calls.map((c) => [c.name, c.args])).toEqual([
      ["drive_status", { root: folder }],
      ["drive_allow", { root: folder }],
      ["drive_fingerprint", { root: folder, relativePath: record.path }],
      ["drive_path", { root: folder, relativePath: record.path }],
      ["api_request", { method: "POST", path: "/api/v1/matters/m/evidence/msc-000310/fingerprint-mismatch", body: { found: "cd".repeat(32) } }],
    ]);
    answerMismatch(null);
  });

  test("a refused mismatch report is ignored; in sample mode nothing is reported", async () => {
    const { bridge, drive } = await shell((call) => {
      if (call.name === "api_request") throw { status: 500, code: "internal", message: "Down." };
      return answers({ drive_fingerprint: "cd".repeat(32) })(call);
    });
    localStorage.setItem("hv.drive.m", folder);
    expect((await drive.openDriveFile("m", record)).state).toBe("changed");
    await flush();
    localStorage.setItem("hv.backend", "sample");
    expect((await drive.openDriveFile("m", record)).state).toBe("changed");
    expect(names(bridge).filter((n) => n === "api_request")).toHaveLength(1);
  });

  test.each(["drive_status", "drive_allow", "drive_path"])("a failure of %s is thrown", async (command) => {
    const { drive } = await shell(answers({ [command]: new Error("Permission denied") }));
    localStorage.setItem("hv.drive.m", folder);
    await expect(drive.openDriveFile("m", record)).rejects.toMatchObject({ code: "drive", message: "Permission denied" });
  });
});

describe("files settings and upload requests", () => {
  test("live: read and change the matter's settings, ask for an upload", async () => {
    const settings = { allowFirmDrive: true, defaultFileLocation: "ASK", composerDraftLocation: "HALVANTO", aiOnLocalFiles: false, fingerprintCheck: "DAILY", shareLabel: null };
    const { bridge, drive } = await shell((call) => {
      const path = String(call.args?.path);
      return path.endsWith("/upload-request") ? { notified: 3 } : settings;
    });
    expect(await drive.getFilesSettings("m 1")).toEqual(settings);
    await drive.updateFilesSettings("m 1", { fingerprintCheck: "OPEN" });
    expect(await drive.requestUpload("m 1", "msc/1")).toEqual({ notified: 3 });
    expect(bridge.calls.map((c) => c.args)).toEqual([
      { method: "GET", path: "/api/v1/matters/m%201/files-settings", body: null },
      { method: "PATCH", path: "/api/v1/matters/m%201/files-settings", body: { fingerprintCheck: "OPEN" } },
      { method: "POST", path: "/api/v1/matters/m%201/evidence/msc%2F1/upload-request", body: {} },
    ]);
  });

  test("sample: turning the firm drive off shows the service everywhere and AI off; on again brings the earlier values back", async () => {
    vi.useFakeTimers();
    const drive = await withBridge(null, load);
    const settle = async <T>(promise: Promise<T>) => {
      await vi.dynamicImportSettled();
      await vi.advanceTimersByTimeAsync(120);
      return promise;
    };
    expect(await settle(drive.getFilesSettings("meridian"))).toMatchObject({ allowFirmDrive: true, defaultFileLocation: "FIRM_DRIVE", fingerprintCheck: "OPEN" });
    await settle(drive.updateFilesSettings("meridian", { defaultFileLocation: "ASK" }));
    expect(await settle(drive.updateFilesSettings("meridian", { allowFirmDrive: false }))).toMatchObject({
      defaultFileLocation: "HALVANTO",
      composerDraftLocation: "HALVANTO",
      aiOnLocalFiles: false,
    });
    expect(await settle(drive.getFilesSettings("meridian"))).toMatchObject({ allowFirmDrive: false, defaultFileLocation: "ASK", aiOnLocalFiles: true });
    expect(await settle(drive.updateFilesSettings("meridian", { allowFirmDrive: true }))).toMatchObject({
      defaultFileLocation: "ASK",
      composerDraftLocation: "FIRM_DRIVE",
      aiOnLocalFiles: true,
    });
    expect(await settle(drive.requestUpload("meridian", "msc-000310"))).toEqual({ notified: 2 });
  });

  test("the preferences open in the shell by command, in a browser in a new tab", async () => {
    const { bridge, drive } = await shell(() => null);
    await drive.openPrefs("files", "m 1");
    await drive.openPrefs();
    expect(bridge.calls.map((c) => [c.name, c.args])).toEqual([
      ["open_prefs", { pane: "files", matterId: "m 1" }],
      ["open_prefs", { pane: null, matterId: null }],
    ]);
    const browser = await withBridge(null, load);
    const open = vi.spyOn(window, "open").mockReturnValue(null);
    await browser.openPrefs("files", "a/b");
    await browser.openPrefs();
    expect(open.mock.calls).toEqual([
      ["?view=prefs&pane=files&matter=a%2Fb", "_blank"],
      ["?view=prefs", "_blank"],
    ]);
  });
});
