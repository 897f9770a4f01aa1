// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { act } from "react";
import { afterEach, beforeEach, describe, expect, test } from "vitest";
import { fakeContext, render, until, type Rendered } from "../../../tests/web/render";
import { capabilities } from "../../api/enums";
import { ReportsSheet } from "./ReportsSheet";

// The Reports sheet on the sample backend: both groups, reports without
// sample tables greyed with "Live only", the arrow keys skipping them, and
// Enter opening the chosen report's window.

let view: Rendered | null = null;
beforeEach(() => localStorage.clear());
afterEach(() => view?.unmount());

const press = (el: Element, key: string) => act(() => void el.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true })));

describe("the Reports sheet", () => {
  test("lists what the role allows, greys what the sample lacks, and opens the chosen one", async () => {
    const ctx = fakeContext("meridian", capabilities);
    let closed = 0;
    view = await render(<ReportsSheet ctx={ctx} close={() => closed++} />, new QueryClient());
    // the sample records arrive on first use: wait for the list
    await until(() => document.querySelectorAll('[role="option"][aria-disabled="false"]').length === 13, "the 13 reports with sample tables");
    const groups = [...document.querySelectorAll(".reports-group")].map((g) => g.textContent);
    expect(groups).toEqual(["Producible", "Work product"]);
    const options = [...document.querySelectorAll('[role="option"]')];
    expect(options).toHaveLength(16);
    const off = options.filter((o) => o.getAttribute("aria-disabled") === "true").map((o) => o.textContent);
    expect(off).toEqual(["Documents referred to in the pleadingsLive only", "Blockchain transaction reportLive only", "Defamation publication matrixLive only"]);
    const list = document.querySelector('[role="listbox"]')!;
    // the chosen report as the list shows it, and as it tells a screen reader while it keeps the focus
    const chosen = () => {
      const shown = document.querySelector('[aria-selected="true"]')?.textContent;
      const told = document.getElementById(list.getAttribute("aria-activedescendant") ?? "")?.textContent;
      return told === shown ? shown : `shown ${shown}, told ${told}`;
    };
    expect(chosen()).toBe("Initial disclosure — people");

    press(list, "ArrowDown");
    press(list, "ArrowDown");
    expect(chosen()).toBe("Damages computation");
    // the next one has no sample tables: the choice passes over it
    press(list, "ArrowDown");
    expect(chosen()).toBe("Production log");
    press(list, "ArrowUp");
    expect(chosen()).toBe("Damages computation");
    for (let i = 0; i < 15; i++) press(list, "ArrowDown");
    expect(chosen()).toBe("Privilege log");
    press(list, "Enter");
    expect(ctx.opened).toEqual(["window report privilege-log Privilege log"]);
    expect(closed).toBe(1);
  });

  test("a role without any report's capability reads so", async () => {
    view = await render(<ReportsSheet ctx={fakeContext("meridian", ["matter.read"])} close={() => {}} />, new QueryClient());
    await until(() => document.querySelector(".sheet-body")?.textContent === "No reports for your role", "the note that there are none");
  });
});

describe("the Export Case sheet on the service", () => {
  test("sizes the export, saves each part without writing over a file there, and says so", async () => {
    const { fakeBridge, withBridge } = await import("../../../tests/web/fakeBridge");
    const { ExportManifestSchema } = await import("../../api/reports");
    const { sampleMatterDetail } = await import("../../api/sample/matters");
    const manifest = {
      documents: 3,
      bytes: 3_000,
      parts: [
        { part: 1, first: "MSC-000101", last: "MSC-000117", documents: 2, bytes: 2_000 },
        { part: 2, first: "MSC-000201", last: "MSC-000201", documents: 1, bytes: 1_000 },
      ],
      firmDrive: { count: 4 },
    };
    expect(() => ExportManifestSchema.parse(manifest)).not.toThrow();
    const onDisk = new Set(["/home/dana/Out/Meridian Supply v. Castellan Foods - part 2 of 2.zip"]);
    const saved: unknown[] = [];
    const bridge = fakeBridge((call) => {
      if (call.name === "dialog.open") return "/home/dana/Out";
      if (call.name === "api_save_file") {
        const dest = (call.args as { dest: string }).dest;
        if (onDisk.has(dest)) return Promise.reject({ status: 0, code: "exists", message: "A file of that name is already there." });
        saved.push(call.args);
        return 10;
      }
      const path = (call.args as { path: string }).path;
      return path.endsWith("/export") ? manifest : sampleMatterDetail("meridian");
    });
    const mods = await withBridge(bridge, async () => ({ sheet: await import("./ExportSheet"), toasts: await import("../../shell/stores/toasts"), render: await import("../../../tests/web/render") }));
    localStorage.setItem("hv.backend", "live");
    let closed = 0;
    view = await mods.render.render(<mods.sheet.ExportSheet ctx={mods.render.fakeContext("meridian", capabilities)} close={() => closed++} />, new QueryClient());
    const body = () => document.querySelector(".sheet-body")?.textContent ?? "";
    await mods.render.until(() => body().includes("ZIP files"), "the export's size");
    expect(body()).toContain("2 ZIP files · up to 250 MB each");
    expect(body()).toContain("4 on the firm drive, not uploaded");
    expect(body()).toContain("MSC-000101 – MSC-000117 · 2");
    const submit = () => document.querySelector<HTMLButtonElement>('.sheet button[type="submit"]')!;
    expect(submit().disabled).toBe(true);
    await mods.render.click(mods.render.button(document.body, "Choose Folder…"));
    await mods.render.until(() => !submit().disabled, "the export to be ready once the folder is chosen");
    await mods.render.click(submit());
    await mods.render.until(() => closed > 0, "the sheet to close once the parts are saved");
    expect(saved).toEqual([
      { path: "/api/v1/matters/meridian/export/parts/1", dest: "/home/dana/Out/Meridian Supply v. Castellan Foods - part 1 of 2.zip", replace: false },
      { path: "/api/v1/matters/meridian/export/parts/2", dest: "/home/dana/Out/Meridian Supply v. Castellan Foods - part 2 of 2 (2).zip", replace: false },
    ]);
    expect(mods.toasts.toasts.get().map((t) => t.text)).toEqual([
      "Exported 2 parts",
      "1 file of that name was already in the folder; the part was saved under a free name.",
    ]);
    expect(closed).toBe(1);
  });
});
