// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { act } from "react";
import { afterEach, beforeEach, describe, expect, test } from "vitest";
import { fakeBridge, withBridge, type Recorded } from "../../../tests/web/fakeBridge";
import { typeInto, type Rendered } from "../../../tests/web/render";
import { sampleFirmChoices } from "../../api/sample/user";

// The new-case window on the service through a recorded bridge: a pleading
// chosen, its caption read and edited, and the matter's creation failing;
// a matter by hand created but not opened.

let view: Rendered | null = null;
beforeEach(() => localStorage.clear());
afterEach(() => view?.unmount());

const caption = {
  fields: { name: "Harbor v. Calder", court: "Superior Court", caseNumber: "25-CV-1", judge: "", plaintiffs: "Harbor Freight", defendants: "Calder & Sons", juryDemand: false },
  kind: "complaint",
  title: "Complaint",
  scanned: false,
  paragraphs: 40,
  counts: 3,
};

const requestOf = (call: Recorded) => call.args as { method: string; path: string; body: unknown };

const matter = {
  id: "m-new",
  name: "",
  caption: "Harbor v. Calder",
  court: null,
  caseNumber: null,
  practiceArea: "LITIGATION",
  role: "LEAD_ATTORNEY",
  closedAt: null,
  firm: { id: "hollis-brandt", name: "Hollis & Brandt LLP" },
};

/** The window on the service; `answer` answers the calls the firm list leaves. */
async function openWindow(answer: (call: Recorded) => unknown, firms: unknown = sampleFirmChoices()) {
  const bridge = fakeBridge((call) => {
    if (call.name === "api_request" && requestOf(call).method === "GET" && requestOf(call).path === "/api/v1/firms") return firms;
    return answer(call);
  });
  const mods = await withBridge(bridge, async () => ({ window: await import("./NewCaseWindow"), render: await import("../../../tests/web/render") }));
  localStorage.setItem("hv.backend", "live");
  view = await mods.render.render(<mods.window.NewCaseWindow />, new QueryClient());
  return { bridge, ...mods.render };
}

const posts = (calls: readonly Recorded[]) => calls.filter((c) => c.name === "api_request" && requestOf(c).method === "POST");

describe("the new-case window from a pleading", () => {
  test("a failed creation keeps the details: back on the details step the edited fields are there to correct", async () => {
    const { bridge, until, click, button } = await openWindow((call) => {
      if (call.name === "dialog.open") return "/home/dana/Complaint.pdf";
      if (call.name === "api_multipart") return caption;
      if (call.name === "api_request") return Promise.reject({ status: 422, code: "invalid", message: "The case number is not valid." });
      return null;
    });
    const body = document.body;
    await until(() => button(body, "Choose File…") !== undefined, "the pleading step");
    await click(button(body, "Choose File…"));
    const field = (value: string) => [...body.querySelectorAll<HTMLInputElement>(".nc-content input.input")].find((i) => i.value === value);
    await until(() => field("25-CV-1") !== undefined, "the caption's fields");
    await typeInto(field("25-CV-1")!, "25-CV-00017");

    await click(button(body, "Continue"));
    await until(() => body.querySelector('.nc-side input[type="radio"]') !== null, "the side step");
    await click(body.querySelector('.nc-side input[type="radio"]'));
    await click(button(body, "Read the Pleading"));
    await until(() => body.textContent?.includes("The case number is not valid.") === true, "the creation's failure");
    expect(posts(bridge.calls)).toHaveLength(1);

    await click(button(body, "Back"));
    await until(() => body.querySelector(".nc-step.on")?.textContent === "2Details", "the details step");
    expect(field("25-CV-00017")).toBeDefined();
    expect(field("Harbor v. Calder")).toBeDefined();
    expect(button(body, "Continue")?.disabled).toBe(false);
  });
});

describe("the new-case window by hand", () => {
  test("a matter created but not opened is opened, not created again, on the next press", async () => {
    let openings = 0;
    const { bridge, until, click, button } = await openWindow((call) => {
      if (call.name === "api_request") return { ...matter, name: (requestOf(call).body as { name: string }).name };
      if (call.name === "open_case") return ++openings === 1 ? Promise.reject({ status: 0, code: "window", message: "No window." }) : null;
      return null;
    });
    const body = document.body;
    await until(() => button(body, "Fill In by Hand") !== undefined, "the pleading step");
    await click(button(body, "Fill In by Hand"));
    const byPlaceholder = (text: string) => body.querySelector<HTMLInputElement>(`input[placeholder="${text}"]`)!;
    await typeInto(byPlaceholder("Harbor Freight Lines v. Calder Marine"), "Harbor v. Calder");
    await typeInto(byPlaceholder("Harbor Freight Lines, Inc."), "Harbor Freight");
    const open = () => button(body, "Open Case")!;
    await click(open());
    await until(() => openings === 1 && button(body, "Open Case")?.disabled === false, "the first opening to fail");
    expect(body.textContent).toContain("No window.");
    await click(open());
    await until(() => openings === 2, "the second opening");
    expect(posts(bridge.calls)).toHaveLength(1);
    expect(bridge.calls.filter((c) => c.name === "open_case").map((c) => c.args)).toEqual([
      { matterId: "m-new", title: "Harbor v. Calder" },
      { matterId: "m-new", title: "Harbor v. Calder" },
    ]);
  });
});

describe("the new-case window by hand in another firm", () => {
  const firmOf = (id: string, practiceAreas: string[]) => ({ id, name: id, role: "OWNER", canOpenCases: true, empty: false, practiceAreas, litigation: true });

  test.each([
    { areas: ["EMPLOYMENT"], sent: "EMPLOYMENT" },
    { areas: ["FAMILY", "EMPLOYMENT"], sent: "FAMILY" },
  ])("a firm chosen after the form opened sends its own practice area: $areas gives $sent", async ({ areas, sent }) => {
    const firms = { items: [firmOf("first", ["LITIGATION", "COMMERCIAL_CONTRACTS"]), firmOf("second", areas)], total: 2 };
    const { bridge, until, click, button } = await openWindow((call) => (call.name === "api_request" ? { ...matter, id: "m-second" } : null), firms);
    const body = document.body;
    await until(() => button(body, "Fill In by Hand") !== undefined, "the pleading step");
    await click(button(body, "Fill In by Hand"));
    const firmSelect = body.querySelector<HTMLSelectElement>(".nc-firm select")!;
    await act(async () => {
      firmSelect.value = "second";
      firmSelect.dispatchEvent(new Event("change", { bubbles: true }));
    });
    const byPlaceholder = (text: string) => body.querySelector<HTMLInputElement>(`input[placeholder="${text}"]`)!;
    await typeInto(byPlaceholder("Harbor Freight Lines v. Calder Marine"), "Harbor v. Calder");
    await typeInto(byPlaceholder("Harbor Freight Lines, Inc."), "Harbor Freight");
    await click(button(body, "Open Case"));
    await until(() => posts(bridge.calls).length === 1, "the creation");
    const created = requestOf(posts(bridge.calls)[0]!);
    expect(created.path).toBe("/api/v1/firms/second/matters");
    expect((created.body as { practiceArea: string }).practiceArea).toBe(sent);
  });
});
