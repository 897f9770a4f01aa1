// @vitest-environment jsdom
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act } from "react";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { contractBridge, takeViolations } from "../../../tests/web/evidenceContract";
import { withBridge, type FakeBridge, type Recorded } from "../../../tests/web/fakeBridge";
import { button, click, fakeContext, render, type Rendered } from "../../../tests/web/render";
import { capabilities } from "../../api/enums";
import { sampleEvidenceItem } from "../../api/sample/evidence";
import type { EvidenceItem, EvidenceRecord } from "./records";

// The list's context menu and the edit sheet, on the live backend inside a
// recorded desktop shell unless said otherwise.

const folder = "/mnt/firm/Meridian";

async function load(bridge: FakeBridge | null, backend: "live" | "sample" = "live") {
  const mods = await withBridge(bridge, async () => ({
    menu: await import("./menu"),
    actions: await import("./actions"),
    permissions: await import("./permissions"),
    records: await import("./records"),
    items: await import("../../shell/uploads/items"),
    toasts: await import("../../shell/stores/toasts"),
    sheet: await import("./EvidenceEditSheet"),
  }));
  localStorage.setItem("hv.backend", backend);
  return mods;
}

type Mods = Awaited<ReturnType<typeof load>>;

const rowOf = (mods: Mods, id: string): EvidenceItem => mods.records.toEvidenceItem(sampleEvidenceItem("meridian", id)!);

function menuFor(mods: Mods, ids: string[], caps: readonly string[] = capabilities, readIn = true) {
  const ctx = fakeContext("meridian", caps);
  const can = mods.permissions.evidencePermissions(ctx, readIn);
  const edited: string[] = [];
  const entries = mods.menu.evidenceMenu(
    ids.map((id) => rowOf(mods, id)),
    { ctx, can, actions: mods.actions.evidenceActions("meridian"), edit: (row) => edited.push(row.id) },
  );
  const labels = entries.map((e) => (e === "sep" ? "—" : e.disabled ? `(${e.label})` : e.label));
  const choose = async (label: string) => {
    const entry = entries.find((e) => e !== "sep" && e.label === label);
    if (!entry || entry === "sep") throw new Error(`no ${label}`);
    entry.onSelect();
    await new Promise((resolve) => setTimeout(resolve, 0));
  };
  return { labels, choose, ctx, edited };
}

beforeEach(() => localStorage.clear());
afterEach(() => {
  vi.restoreAllMocks();
  expect(takeViolations()).toEqual([]);
});

describe("the context menu", () => {
  test.each([
    ["a firm-drive file", ["msc-000310"], ["Edit Details…", "Mark Attorney–Client", "Mark Work Product", "Mark Not Privileged", "Flag for Attention", "Show on Firm Drive", "Upload to Brivan QOR", "Ask AI About This", "—", "Copy Code"]],
    ["a PDF on the service", ["msc-000201"], ["Edit Details…", "Mark Attorney–Client", "Mark Work Product", "Mark Not Privileged", "Flag for Attention", "Read In as a Pleading…", "Ask AI About This", "—", "Copy Code"]],
    ["three rows", ["msc-000201", "msc-000310", "cfl-000101"], ["(Edit Details…)", "Mark Attorney–Client", "Mark Work Product", "Mark Not Privileged", "—", "Copy 3 Codes"]],
  ])("for %s", async (_what, ids, expected) => {
    const mods = await load(contractBridge());
    expect(menuFor(mods, ids).labels).toEqual(expected);
  });

  test("without rights, or on a read-only matter, only copying is left", async () => {
    const mods = await load(contractBridge());
    // showing the file in its folder needs no right
    expect(menuFor(mods, ["msc-000310"], ["matter.read", "evidence.download"]).labels).toEqual(["Show on Firm Drive", "—", "Copy Code"]);
    expect(menuFor(mods, ["msc-000201"], ["matter.read"]).labels).toEqual(["Copy Code"]);
    const ctx = fakeContext("meridian", capabilities, { readOnly: true });
    expect(mods.permissions.evidencePermissions(ctx, true)).toEqual({ upload: false, edit: false, privilege: false, flag: false, readIn: false, askAi: true });
  });

  test("outside the desktop shell a firm-drive file offers neither the drive nor the upload", async () => {
    const mods = await load(null, "sample");
    expect(menuFor(mods, ["msc-000310"]).labels).not.toContain("Show on Firm Drive");
    expect(menuFor(mods, ["msc-000310"]).labels).not.toContain("Upload to Brivan QOR");
  });

  test("uploading a file this computer cannot reach says so and queues nothing", async () => {
    const mods = await load(
      contractBridge((call) => {
        if (call.name === "drive_path") throw { status: 404, code: "missing", message: "The file isn't in the case folder any more." };
        return null;
      }),
    );
    localStorage.setItem("hv.drive.meridian", folder);
    await menuFor(mods, ["msc-000310"]).choose("Upload to Brivan QOR");
    expect(mods.toasts.toasts.get().map((t) => [t.text, t.tone])).toEqual([["The file isn’t reachable on this computer", "error"]]);
    expect(mods.items.uploadQueue.get()).toEqual([]);
  });

  test("a reachable file is queued to go up from where it lies", async () => {
    const found = `${folder}/Evidence/MSC-000310 Demand for the unpaid balance.docx`;
    const pending: Recorded[] = [];
    const mods = await load(
      contractBridge((call) => {
        if (call.name === "drive_path") return found;
        if (call.name === "api_upload") return new Promise(() => pending.push(call));
        return null;
      }),
    );
    localStorage.setItem("hv.drive.meridian", folder);
    await menuFor(mods, ["msc-000310"]).choose("Upload to Brivan QOR");
    expect(mods.items.uploadQueue.get()[0]).toMatchObject({ mode: "upload-later", evidenceId: "msc-000310", name: "MSC-000310", file: found });
  });

  test("showing on the drive reveals the row's path; codes are copied one a line; Ask AI asks about the item", async () => {
    const bridge = contractBridge();
    const mods = await load(bridge);
    localStorage.setItem("hv.drive.meridian", folder);
    const writeText = vi.fn(async () => {});
    Object.defineProperty(navigator, "clipboard", { value: { writeText }, configurable: true });
    const one = menuFor(mods, ["msc-000310"]);
    await one.choose("Show on Firm Drive");
    expect(bridge.calls.find((c) => c.name === "drive_reveal")?.args).toEqual({ root: folder, relativePath: "Evidence/MSC-000310 Demand letter to Castellan Foods.docx" });
    await one.choose("Ask AI About This");
    expect(one.ctx.asked).toEqual(["What does MSC-000310 show?"]);
    await menuFor(mods, ["msc-000201", "cfl-000101"]).choose("Copy 2 Codes");
    expect(writeText).toHaveBeenCalledWith("MSC-000201\nCFL-000101");
  });
});

describe("the edit sheet", () => {
  let view: Rendered | null = null;
  afterEach(() => {
    view?.unmount();
    view = null;
  });

  async function sheet(caps: readonly string[], backend: "live" | "sample" = "live", answer: (call: Recorded) => unknown = () => ({ version: "2" })) {
    const bridge = contractBridge(answer);
    const mods = await load(backend === "live" ? bridge : null, backend);
    const record = mods.records.toEvidenceRecord(sampleEvidenceItem("meridian", "msc-000250")!);
    const ctx = fakeContext("meridian", caps);
    const can = mods.permissions.evidencePermissions(ctx, false);
    const close = vi.fn();
    const client = new QueryClient();
    const shown = (detail: EvidenceRecord) => <mods.sheet.EvidenceEditSheet matterId="meridian" record={detail} can={can} close={close} />;
    view = await render(shown(record), client);
    /** The detail read again while the sheet is open, as a refresh or the window's focus reads it. */
    const reread = (over: Partial<EvidenceRecord>) =>
      act(async () => view!.root.render(<QueryClientProvider client={client}>{shown({ ...record, ...over })}</QueryClientProvider>));
    const dialog = () => document.querySelector<HTMLElement>('[role="dialog"]')!;
    const labels = () => [...dialog().querySelectorAll(".form-label")].map((l) => l.textContent);
    const field = (label: string) => [...dialog().querySelectorAll(".form-field")].find((f) => f.querySelector(".form-label")?.textContent === label)!.querySelector("input, select, textarea") as HTMLInputElement;
    const change = async (label: string, value: string) => {
      const input = field(label);
      const setter = Object.getOwnPropertyDescriptor(Object.getPrototypeOf(input), "value")!.set!;
      await act(async () => {
        setter.call(input, value);
        input.dispatchEvent(new Event(input.tagName === "SELECT" ? "change" : "input", { bubbles: true }));
      });
    };
    return { bridge, labels, change, reread, close, save: () => button(dialog(), "Save")! };
  }

  test("live: the reason shows with a significance, and a critical one needs it before Save", async () => {
    const s = await sheet(capabilities);
    expect(s.save().disabled).toBe(false);
    expect(s.labels()).toEqual(["Title", "Custodian", "Date", "Significance", "Privilege", "Why it matters", "Description", "Authentication"]);
    await s.change("Significance", "");
    expect(s.labels()).not.toContain("Why it matters");
    await s.change("Significance", "CRITICAL");
    expect(s.save().disabled).toBe(true);
    await s.change("Why it matters", "Where the hold on payment starts.");
    expect(s.save().disabled).toBe(false);
  });

  test("live without the flag and privilege rights: neither significance, reason nor privilege", async () => {
    const s = await sheet(["evidence.edit"]);
    expect(s.labels()).toEqual(["Title", "Custodian", "Date", "Description", "Authentication"]);
  });

  test("a new date is sent as its day with the version, and the sheet closes", async () => {
    const s = await sheet(capabilities);
    await s.change("Date", "2024-03-05");
    await click(s.save());
    await view!.settle();
    expect(s.bridge.calls.map((c) => c.args)).toEqual([
      { method: "PATCH", path: "/api/v1/matters/meridian/evidence/msc-000250", body: { dateCreated: "2024-03-05", ifVersion: "1" } },
    ]);
    expect(s.close).toHaveBeenCalledOnce();
  });

  test("a change made elsewhere while the sheet is open is neither sent back nor taken as seen", async () => {
    const s = await sheet(capabilities);
    await s.reread({ custodian: "Owen Kessler", version: "2" });
    await s.change("Title", "Returned pallets at the Wenlow dock");
    await click(s.save());
    await view!.settle();
    // only what the user changed, against the version the sheet was opened on, so the service can refuse it
    expect(s.bridge.calls.map((c) => c.args)).toEqual([
      { method: "PATCH", path: "/api/v1/matters/meridian/evidence/msc-000250", body: { title: "Returned pallets at the Wenlow dock", ifVersion: "1" } },
    ]);
  });

  test("a refused save keeps the sheet open", async () => {
    const s = await sheet(capabilities, "live", () => {
      throw { status: 422, code: "bad_request", message: "Title is too long." };
    });
    await s.change("Title", "Photograph of the returned pallets, Wenlow");
    await click(s.save());
    await view!.settle();
    expect(s.close).not.toHaveBeenCalled();
    expect(s.save().disabled).toBe(false);
  });
});
