// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { contractBridge, takeViolations } from "../../../tests/web/evidenceContract";
import { withBridge, type FakeBridge, type Recorded } from "../../../tests/web/fakeBridge";
import type { EvidenceActions } from "./actions";
import type { EvidenceRecord } from "./records";

// The evidence operations against a recorded bridge (live) and the sample
// backend: what each sends, in which order, with which version.

const load = async (bridge: FakeBridge | null) =>
  withBridge(bridge, async () => ({
    actions: await import("./actions"),
    undo: await import("../../shell/stores/undo"),
    toasts: await import("../../shell/stores/toasts"),
    queryClient: (await import("../../shell/queryClient")).queryClient,
    sample: await import("../../api/sample/evidence"),
  }));

const detail = (over: Record<string, unknown> = {}): EvidenceRecord => ({
  id: "msc-000101",
  code: "MSC-000101",
  title: "Master Supply Agreement",
  custodian: "Elena Marsh",
  evidenceType: "CONTRACT",
  privilege: "NON_PRIVILEGED",
  productionStatus: "REVIEWED",
  dateCreated: "2021-03-15T09:30:00Z",
  location: "HALVANTO",
  path: null,
  mimeType: "application/pdf",
  version: "4",
  significance: "SUPPORTING",
  significanceNote: "Sets the terms.",
  description: null,
  authenticationNote: null,
  ...over,
}) as unknown as EvidenceRecord;

/** Answers every write with the next version, counting from 5. */
function versions(handle?: (call: Recorded) => unknown) {
  let version = 4;
  return (call: Recorded) => {
    const extra = handle?.(call);
    if (extra !== undefined) return extra;
    if (call.name !== "api_request") return null;
    const { method, path } = call.args as { method: string; path: string };
    if (path.endsWith("/annotations")) return { id: "an-77", layer: "ATTORNEY", page: null, text: "x", createdAt: "2024-07-01T10:00:00Z", createdBy: "Dana Whitlock" };
    if (/\/annotations\//.test(path)) return null;
    return { version: String(++version), method };
  };
}

const writes = (bridge: FakeBridge) =>
  bridge.calls
    .filter((c) => c.name === "api_request")
    .map((c) => {
      const { method, path, body } = c.args as { method: string; path: string; body: unknown };
      return [method, path.replace("/api/v1/matters/meridian", ""), body];
    });

async function live(handle?: (call: Recorded) => unknown) {
  const bridge = contractBridge(versions(handle));
  const mods = await load(bridge);
  localStorage.setItem("hv.backend", "live");
  return { bridge, ...mods, ops: mods.actions.evidenceActions("meridian") };
}

const toastTexts = (toasts: Awaited<ReturnType<typeof load>>["toasts"]) => toasts.toasts.get().map((t) => t.text);

beforeEach(() => localStorage.clear());
afterEach(() => {
  vi.useRealTimers();
  expect(takeViolations()).toEqual([]);
});

describe("update: what changes is sent", () => {
  test("changes equal to the row send nothing, make no operation and no toast", async () => {
    const { bridge, ops, undo, toasts } = await live();
    const row = detail();
    expect(await ops.update(row, { title: "Master Supply Agreement", custodian: "Elena Marsh", dateCreated: "2021-03-15T00:00:00Z", privilege: "NON_PRIVILEGED" })).toBe(true);
    expect(bridge.calls).toEqual([]);
    expect(undo.undoStack.get()).toEqual([]);
    expect(toastTexts(toasts)).toEqual([]);
  });

  test("a changed significance note alone posts the flag with both and sends no PATCH", async () => {
    const { bridge, ops } = await live();
    expect(await ops.update(detail(), { significanceNote: "  Sets net-30 and the rejection window.  " })).toBe(true);
    expect(writes(bridge)).toEqual([["POST", "/evidence/msc-000101/flag", { significance: "SUPPORTING", note: "Sets net-30 and the rejection window." }]]);
  });

  test("fields the live service does not edit are dropped; a new date goes by its day", async () => {
    const { bridge, ops } = await live();
    await ops.update(detail(), { notes: "Sample only", dateCreated: "2024-03-05T00:00:00Z", custodian: null });
    expect(writes(bridge)).toEqual([["PATCH", "/evidence/msc-000101", { custodian: null, dateCreated: "2024-03-05", ifVersion: "4" }]]);
  });

  test("clearing the significance deletes the flag after the PATCH, without a version", async () => {
    const { bridge, ops } = await live();
    await ops.update(detail(), { title: "  MSA  ".trim(), significance: null, significanceNote: null });
    expect(writes(bridge)).toEqual([
      ["PATCH", "/evidence/msc-000101", { title: "MSA", ifVersion: "4" }],
      ["DELETE", "/evidence/msc-000101/flag", {}],
    ]);
  });

  test("the version box carries each answer's version into the undo and the redo", async () => {
    const { bridge, ops, undo } = await live();
    await ops.update(detail(), { title: "MSA" }, "Renamed MSC-000101");
    await undo.undo();
    await undo.redo();
    expect(writes(bridge)).toEqual([
      ["PATCH", "/evidence/msc-000101", { title: "MSA", ifVersion: "4" }],
      ["PATCH", "/evidence/msc-000101", { title: "Master Supply Agreement", ifVersion: "5" }],
      ["PATCH", "/evidence/msc-000101", { title: "MSA", ifVersion: "6" }],
    ]);
  });

  test("without a known version no ifVersion is sent", async () => {
    const { bridge, ops } = await live();
    await ops.update(detail({ version: null }), { title: "MSA" });
    expect(writes(bridge)).toEqual([["PATCH", "/evidence/msc-000101", { title: "MSA" }]]);
  });

  test("a 409 becomes the conflict message and reads the evidence again; other failures pass unchanged", async () => {
    const refused = { status: 409, code: "stale", message: "Version 4 is not current." };
    const { ops, toasts, undo, queryClient } = await live((call) => {
      if (call.name === "api_request") throw refused;
      return undefined;
    });
    const invalidate = vi.spyOn(queryClient, "invalidateQueries");
    expect(await ops.update(detail(), { title: "MSA" })).toBe(false);
    expect(toastTexts(toasts)).toEqual(["Someone else changed this document while you had it open. Their version is showing now; make your change again."]);
    expect(invalidate.mock.calls.map(([filters]) => filters?.queryKey)).toEqual([["matter", "meridian", "evidence"]]);
    expect(undo.undoStack.get()).toEqual([]);

    const other = await live((call) => {
      if (call.name === "api_request") throw { status: 403, code: "forbidden", message: "Your role can’t edit evidence." };
      return undefined;
    });
    expect(await other.ops.update(detail(), { title: "MSA" })).toBe(false);
    expect(toastTexts(other.toasts)).toEqual(["Your role can’t edit evidence."]);
  });

  test("a flag refused after its PATCH went through reads the evidence again before failing", async () => {
    const { bridge, ops, toasts, undo, queryClient } = await live((call) => {
      if ((call.args as { path?: string }).path?.endsWith("/flag")) throw { status: 503, code: "unavailable", message: "Brivan QOR is busy; try again." };
      return undefined;
    });
    const invalidate = vi.spyOn(queryClient, "invalidateQueries");
    expect(await ops.update(detail(), { title: "MSA", significance: "CRITICAL", significanceNote: "Sets the terms." })).toBe(false);
    expect(writes(bridge).map(([method, path]) => `${method} ${path}`)).toEqual(["PATCH /evidence/msc-000101", "POST /evidence/msc-000101/flag"]);
    expect(toastTexts(toasts)).toEqual(["Brivan QOR is busy; try again."]);
    // the title did change: the list and the details must show it, and the next edit build on its version
    expect(invalidate.mock.calls.map(([filters]) => filters?.queryKey)).toEqual([["matter", "meridian", "evidence"]]);
    expect(undo.undoStack.get()).toEqual([]);
  });

  test("an undo that meets a newer version fails with the conflict message and stays undoable", async () => {
    let refuse = false;
    const { ops, undo, toasts } = await live((call) => {
      if (refuse && call.name === "api_request") throw { status: 409, code: "conflict", message: "Changed." };
      return undefined;
    });
    await ops.update(detail(), { title: "MSA" });
    refuse = true;
    await undo.undo();
    expect(toastTexts(toasts).at(-1)).toBe("Someone else changed this document while you had it open. Their version is showing now; make your change again.");
    expect(undo.undoStack.get()).toHaveLength(1);
  });
});

describe("privilege, flags and notes", () => {
  test("marking 30 rows is one operation; its undo restores each row's own privilege; no version is sent", async () => {
    const { bridge, ops, undo, toasts } = await live();
    const rows = Array.from({ length: 30 }, (_, i) => ({
      id: `cf${i}`,
      code: `CF${i}`,
      privilege: i % 2 === 0 ? ("NON_PRIVILEGED" as const) : ("ATTORNEY_CLIENT" as const),
    }));
    await ops.setPrivilege(rows, "ATTORNEY_WORK_PRODUCT");
    expect(undo.undoStack.get().map((o) => o.label)).toEqual(["Marked 30 items work product"]);
    const run = writes(bridge);
    expect(run).toHaveLength(30);
    expect(run.every(([method, , body]) => method === "PATCH" && JSON.stringify(body) === '{"privilege":"ATTORNEY_WORK_PRODUCT"}')).toBe(true);
    bridge.calls.length = 0;
    await undo.undo();
    expect(writes(bridge).map(([, path, body]) => [path, body])).toEqual(rows.map((r) => [`/evidence/${r.id}`, { privilege: r.privilege }]));
    expect(toastTexts(toasts).at(-1)).toBe("Undid marked 30 items work product");
    await ops.setPrivilege(rows.slice(0, 1), "ATTORNEY_CLIENT");
    expect(undo.undoStack.get().at(-1)!.label).toBe("Marked CF0 attorney–client");
  });

  test("marking rows of which one is refused reads the evidence again, since the others did change", async () => {
    const { bridge, ops, undo, toasts, queryClient } = await live((call) => {
      if ((call.args as { path?: string }).path?.endsWith("/evidence/cf1")) throw { status: 403, code: "forbidden", message: "CF1 is under a legal hold." };
      return undefined;
    });
    const invalidate = vi.spyOn(queryClient, "invalidateQueries");
    const rows = ["cf0", "cf1", "cf2"].map((id) => ({ id, code: id.toUpperCase(), privilege: "NON_PRIVILEGED" as const }));
    expect(await ops.setPrivilege(rows, "ATTORNEY_CLIENT")).toBe(false);
    expect(writes(bridge).map(([method, path]) => `${method} ${path}`)).toEqual(["PATCH /evidence/cf0", "PATCH /evidence/cf1", "PATCH /evidence/cf2"]);
    expect(toastTexts(toasts)).toEqual(["CF1 is under a legal hold."]);
    expect(invalidate.mock.calls.map(([filters]) => filters?.queryKey)).toEqual([["matter", "meridian", "evidence"]]);
    expect(undo.undoStack.get()).toEqual([]);
  });

  test.each([
    ["SUPPORTING", "Sets the terms.", { significance: "SUPPORTING", note: "Sets the terms." }],
    [null, null, { significance: "IMPORTANT", note: null }],
  ])("flagging an item of significance %s saves %j; undo restores the earlier pair", async (significance, significanceNote, posted) => {
    const { bridge, ops, undo } = await live((call) => {
      const { method, path } = (call.args ?? {}) as { method?: string; path?: string };
      if (method === "GET" && path?.endsWith("/msc-000301")) return { ...sampleDetail("msc-000301"), significance, significanceNote };
      return undefined;
    });
    await ops.flag({ id: "msc-000301", code: "MSC-000301" }, true);
    await undo.undo();
    expect(writes(bridge)).toEqual([
      ["GET", "/evidence/msc-000301", null],
      ["POST", "/evidence/msc-000301/flag", posted],
      significance ? ["POST", "/evidence/msc-000301/flag", posted] : ["DELETE", "/evidence/msc-000301/flag", {}],
    ]);
    expect(undo.redoStack.get().map((o) => o.label)).toEqual(["Flagged MSC-000301"]);
  });

  test.each([
    ["a privilege mark", (ops: EvidenceActions) => ops.setPrivilege([{ id: "msc-000101", code: "MSC-000101", privilege: "NON_PRIVILEGED" }], "ATTORNEY_CLIENT")],
    ["a flag", (ops: EvidenceActions) => ops.flag({ id: "msc-000101", code: "MSC-000101" }, true)],
  ])("after %s and its undo, undoing an earlier edit builds on the version they left", async (_what, write) => {
    const { bridge, ops, undo, toasts } = await live((call) => {
      const { method } = (call.args ?? {}) as { method?: string };
      return method === "GET" ? sampleDetail("msc-000101") : undefined;
    });
    await ops.update(detail(), { title: "MSA" });
    await write(ops);
    await undo.undo();
    await undo.undo();
    const patches = writes(bridge).filter(([method, , body]) => method === "PATCH" && "title" in (body as object));
    // the edit answered 5, the write 6 and its undo 7: the service would refuse a title put back over 5
    expect(patches.map(([, , body]) => body)).toEqual([
      { title: "MSA", ifVersion: "4" },
      { title: "Master Supply Agreement", ifVersion: "7" },
    ]);
    expect(toastTexts(toasts).at(-1)).toBe("Undid updated MSC-000101");
  });

  test("a note is posted with its page; undo deletes the id the service gave it", async () => {
    const { bridge, ops, undo } = await live();
    await ops.addNote({ id: "msc-000101", code: "MSC-000101" }, "Check § 7.2", 4);
    await undo.undo();
    expect(writes(bridge)).toEqual([
      ["POST", "/evidence/msc-000101/annotations", { text: "Check § 7.2", page: 4 }],
      ["DELETE", "/evidence/msc-000101/annotations/an-77", {}],
    ]);
    expect(undo.redoStack.get()[0]!.label).toBe("Added a note to MSC-000101");
  });
});

describe("on the sample backend", () => {
  async function sample() {
    vi.useFakeTimers();
    const mods = await load(null);
    const settle = async <T>(promise: Promise<T>) => {
      await vi.advanceTimersByTimeAsync(500);
      return promise;
    };
    return { ...mods, settle, ops: mods.actions.evidenceActions("meridian") };
  }

  test("edits save the sample fields, including notes and significance, and undo puts them back", async () => {
    const { ops, sample: records, settle, undo } = await sample();
    const row = records.sampleEvidenceItem("meridian", "msc-000250")!;
    expect(row.significance).toBe("IMPORTANT");
    expect(await settle(ops.update(row, { notes: "Taken at the Wenlow dock", significance: "CRITICAL", authenticationNote: "live only" }))).toBe(true);
    expect(records.sampleEvidenceItem("meridian", "msc-000250")).toMatchObject({ notes: "Taken at the Wenlow dock", significance: "CRITICAL", authenticationNote: null });
    expect(records.sampleEvidenceList("meridian").items.find((r) => r.id === "msc-000250")!.significance).toBe("CRITICAL");
    await settle(undo.undo());
    expect(records.sampleEvidenceItem("meridian", "msc-000250")).toMatchObject({ notes: null, significance: "IMPORTANT" });
  });

  test("a flag marks the item flagged by the sample user; its undo clears it", async () => {
    const { ops, sample: records, settle, undo } = await sample();
    await settle(ops.flag({ id: "msc-000300", code: "MSC-000300" }, true));
    expect(records.sampleEvidenceItem("meridian", "msc-000300")!.flagged).toMatchObject({ by: "Dana Whitlock" });
    await settle(undo.undo());
    expect(records.sampleEvidenceItem("meridian", "msc-000300")!.flagged).toBeNull();
  });

  test("a note goes in as the attorney's and comes out on undo", async () => {
    const { ops, sample: records, settle, undo } = await sample();
    await settle(ops.addNote({ id: "msc-000300", code: "MSC-000300" }, "Schedule agreed", null));
    expect(records.sampleEvidenceItem("meridian", "msc-000300")!.annotations).toMatchObject([{ layer: "ATTORNEY", text: "Schedule agreed", page: null }]);
    await settle(undo.undo());
    expect(records.sampleEvidenceItem("meridian", "msc-000300")!.annotations).toEqual([]);
  });
});

function sampleDetail(id: string) {
  return { ...detail({ id, code: id.toUpperCase() }), ...sampleShape };
}

const sampleShape = {
  confidentiality: "CONFIDENTIAL",
  byteSize: 1,
  pageCount: null,
  uploadedAt: "2024-06-20T15:42:00Z",
  batesBegin: null,
  batesEnd: null,
  linkCounts: { facts: 0, counts: 0 },
  originalFilename: "a.eml",
  sha256: "a".repeat(64),
  source: null,
  dateReceived: null,
  dateNote: null,
  notes: null,
  flagged: null,
  uploadedBy: null,
  integrityOk: true,
  ingestState: "DONE",
  textAvailable: true,
  downloadable: true,
  previewable: true,
  family: { parent: null, members: [] },
  links: { counts: [], facts: [], people: [] },
  annotations: [],
  mimeType: "message/rfc822",
  evidenceType: "EMAIL",
};
