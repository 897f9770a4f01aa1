import { describe, expect, inject, test } from "vitest";
import type { Locator, Page } from "playwright-core";
import { newContext, openPage, screenshotPath, sharedBrowser } from "./browser";
import { view, rows, inspector, sheet, toasts, status, openRow, chipCells, activeTab } from "./locators";
import { nestedControls } from "./structure";

// The chronology sections on the sample backend: the timeline in both
// views, transactions, damages with their formulas and totals, and the case
// graph, each with its sheets, item views and undo; screenshots in light
// and dark.

const browser = sharedBrowser();

const sections = { timeline: "Timeline", transactions: "Transactions", damages: "Damages", graph: "Case graph" } as const;
const caseWindow = () => `${inject("baseUrl")}/index.html?view=case&matter=meridian`;

async function show(page: Page, section: keyof typeof sections): Promise<void> {
  await page.locator('.rail-btn[aria-label="Proof"]').click();
  await page.locator(".nav-item", { hasText: sections[section] }).first().click();
  await expect.poll(() => page.locator('.tabstrip [role="tab"][aria-selected="true"]').textContent()).toBe(sections[section]);
}

async function open(section: keyof typeof sections, dark = false): Promise<Page> {
  const page = await openPage(browser(), "about:blank");
  if (dark) await page.emulateMedia({ colorScheme: "dark" });
  await page.goto(caseWindow());
  await show(page, section);
  return page;
}

const row = (page: Page, text: string) => rows(page).filter({ hasText: text }).first();
const cells = (page: Page, column: number) => rows(page).locator(`[role="gridcell"]:nth-child(${column})`).allTextContents();
const field = (page: Page, label: string) => sheet(page).locator(".form-field", { has: page.locator(`.form-label:text-is("${label}")`) });
const filter = (page: Page) => view(page).locator(".toolbar .field input");
const menuItems = (page: Page) => page.getByRole("menu").getByRole("menuitem").allTextContents();
const shot = (page: Page, name: string) => page.screenshot({ path: screenshotPath(`chronology-${name}`) });
const event = (page: Page, title: string) => view(page).locator(".chronology-event", { hasText: title }).first();
/** The evidence chips of rows in a column, as `chipCells` reads them. */
const evidenceCells = (of: Locator, column: number) => chipCells(of.locator(`[role="gridcell"]:nth-child(${column})`), ".chronology-chip");
const undoByKey = async (page: Page, on: Locator) => {
  await on.click();
  await page.keyboard.press("Control+z");
};

describe("timeline", () => {
  test("the timeline view: months, disputed only, the inspector, the context menu and the table, kept per computer", async () => {
    const page = await open("timeline");
    await expect.poll(() => status(page)).toBe("32 events");
    const headings = await view(page).locator(".chronology-month-head").allTextContents();
    expect(headings.slice(0, 3)).toEqual(["March 2021 1", "January 2022 1", "November 2023 1"]);
    await expect.poll(() => event(page, "Castellan raises its forecast").locator(".chronology-date").textContent()).toBe("Nov 2023 (approx.)");
    await shot(page, "timeline");

    await event(page, "quality hold").click();
    await expect.poll(() => inspector(page).locator("h2").textContent()).toBe("Castellan places lot 22 on quality hold");
    await expect.poll(() => inspector(page).locator(".chronology-conflict").allTextContents()).toEqual(["15 Apr 2024 · MSC-000240, Renata Okafor"]);
    await page.keyboard.press("ArrowDown");
    await expect.poll(() => inspector(page).locator("h2").textContent()).toBe("Returned pallets photographed");
    await shot(page, "timeline-inspector");
    await event(page, "Returned pallets").click({ button: "right" });
    expect(await menuItems(page)).toEqual(["Edit Event…", "Mark Disputed…", "Ask AI About ThisCtrl+J", "Copy", "Delete Event…"]);
    await page.keyboard.press("Escape");
    // the undated event comes last, under a heading of its own
    await view(page).getByRole("listbox").focus();
    await page.keyboard.press("End");
    await expect.poll(() => inspector(page).locator("h2").textContent()).toBe("Castellan uses lot 22 goods in its production runs");
    await expect.poll(() => view(page).locator(".chronology-month-head").last().textContent()).toBe("Date unknown 1");

    await view(page).getByRole("button", { name: "Disputed only" }).click();
    await expect.poll(() => status(page)).toBe("4 events");
    await filter(page).fill("no such words");
    await expect.poll(() => view(page).locator(".grid-state").textContent()).toBe("No matches");
    await filter(page).fill("");

    await view(page).getByRole("button", { name: "Table" }).click();
    await expect.poll(() => cells(page, 7)).toEqual(["Dates conflict", "Disputed", "Disputed", "Dates conflict"]);
    await shot(page, "timeline-table");
    await page.reload();
    await show(page, "timeline");
    await expect.poll(() => view(page).getByRole("grid", { name: "Timeline" }).count()).toBe(1);
    expect(await page.evaluate(() => localStorage.getItem("chronology.timeline.mode"))).toBe("table");
    await page.evaluate(() => localStorage.setItem("chronology.timeline.mode", "grid"));
    await page.reload();
    await show(page, "timeline");
    await expect.poll(() => view(page).locator(".chronology-timeline").count()).toBe(1);
    await page.close();
  });

  test("the months are groups of options named by their headings, with no control inside an option; clicks and keys still work", async () => {
    const page = await open("timeline");
    const list = view(page).getByRole("listbox", { name: "Timeline" });
    await expect.poll(() => status(page)).toBe("32 events");
    expect(await nestedControls(list)).toEqual([]);
    // a listbox holds groups of options, each named by its heading, which is no part of the list itself; the
    // groups stand in a box of no role that is as tall as the whole list
    const roles = await list.evaluate((l) =>
      [...l.children].flatMap((box) => [...box.children].map((g) => [box.getAttribute("role") ?? "no role", g.getAttribute("role"), ...[...g.children].map((c) => c.getAttribute("role"))].join(" "))),
    );
    expect(new Set(roles.map((r) => r.replace(/( option)+$/, " option…")))).toEqual(new Set(["no role group presentation option…"]));
    await expect.poll(() => list.getByRole("group", { name: "January 2022 1" }).getByRole("option").allTextContents()).toEqual([expect.stringContaining("Amendment No. 1 extends the term")]);

    // the keys: the list is one stop, the arrows choose, Enter edits
    await list.focus();
    await page.keyboard.press("ArrowDown");
    await expect.poll(() => inspector(page).locator("h2").textContent()).toBe("Supply Agreement signed");
    await page.keyboard.press("Enter");
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toBe("Edit Event");
    await page.keyboard.press("Escape");
    await expect.poll(() => sheet(page).count()).toBe(0);
    // the evidence the chips open, by the keyboard from the inspector and by the pointer from the chip
    await inspector(page).getByRole("button", { name: "MSC-000101" }).press("Enter");
    await expect.poll(() => activeTab(page)).toBe("MSC-000101");
    await page.keyboard.press("Control+w");
    await expect.poll(() => activeTab(page)).toBe("Timeline");
    await event(page, "Amendment No. 1").locator(".chronology-chip", { hasText: "MSC-000117" }).click();
    await expect.poll(() => activeTab(page)).toBe("MSC-000117");
    await page.keyboard.press("Control+w");
    // the chip's press chose no event: the first stays selected
    await expect.poll(() => inspector(page).locator("h2").textContent()).toBe("Supply Agreement signed");
    await event(page, "Amendment No. 1").dblclick();
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toBe("Edit Event");
    await page.close();
  });

  test("adding an event known to the month, marking it disputed, and undo", async () => {
    const page = await open("timeline");
    await view(page).getByRole("button", { name: "Add Event" }).click();
    await field(page, "Title").locator("input").fill("Castellan's auditors visit the plant");
    await field(page, "Date known to").locator("select").selectOption("MONTH");
    await field(page, "Month").locator("select").selectOption("3");
    await field(page, "Year").locator("input").fill("202");
    await expect.poll(() => sheet(page).getByRole("button", { name: "Add" }).isDisabled()).toBe(true);
    await field(page, "Year").locator("input").fill("2024");
    await field(page, "Sources").locator("input").fill("msc-000230");
    await shot(page, "event-sheet");
    await sheet(page).getByRole("button", { name: "Add" }).click();
    await expect.poll(() => toasts(page)).toContain("Added “Castellan's auditors visit the plant”");
    await expect.poll(() => status(page)).toBe("1 selected");
    await expect.poll(() => event(page, "auditors").locator(".chronology-date").textContent()).toBe("Mar 2024 (approx.)");

    await event(page, "auditors").click({ button: "right" });
    await page.getByRole("menuitem", { name: "Mark Disputed…" }).click();
    await field(page, "Disputed by").locator("textarea").fill("Delacroix says they never came.");
    await sheet(page).getByRole("button", { name: "Mark Disputed" }).click();
    await expect.poll(() => toasts(page)).toContain("Marked “Castellan's auditors visit the plant” disputed");
    await expect.poll(() => inspector(page).locator(".prose").allTextContents()).toContain("Delacroix says they never came.");

    await undoByKey(page, event(page, "auditors"));
    await expect.poll(() => toasts(page)).toContain("Undid marked “Castellan's auditors visit the plant” disputed");
    await page.keyboard.press("Control+z");
    await expect.poll(() => event(page, "auditors").count()).toBe(0);
    await expect.poll(() => status(page)).toBe("32 events");
    await page.close();
  });
});

describe("a timeline of thousands of events", () => {
  // the gallery's timeline section over a made-up timeline of this many events, one in 41 undated
  const count = 3000;
  const undated = Math.floor(count / 41);
  async function openLong(): Promise<{ page: Page; list: Locator }> {
    const page = await openPage(browser(), `${inject("baseUrl")}/gallery/index.html?bench=timeline&rows=${count}`);
    const list = page.getByRole("listbox", { name: "Timeline" });
    await expect.poll(() => list.getByRole("option").count()).toBeGreaterThan(0);
    return { page, list };
  }
  /** What the list draws: its options, the places they tell, the heading stuck at its top and the month of the first event showing there. */
  const drawn = (list: Locator) =>
    list.evaluate((l) => {
      const box = l.getBoundingClientRect();
      const options = [...l.querySelectorAll('[role="option"]')];
      const first = options.find((o) => o.getBoundingClientRect().bottom > box.top + 1);
      const heading = (o: Element | undefined) => o?.closest('[role="group"]')?.querySelector(".chronology-month-head")?.textContent ?? null;
      return {
        options: options.length,
        sizes: [...new Set(options.map((o) => o.getAttribute("aria-setsize")))],
        places: options.map((o) => Number(o.getAttribute("aria-posinset"))),
        top: document.elementFromPoint(box.left + 200, box.top + 5)?.closest(".chronology-month-head")?.textContent ?? null,
        firstMonth: heading(first),
      };
    });
  /** The selected option: its place, title and month, whether it stands wholly in view, and whether the list points at it. */
  const chosen = (list: Locator) =>
    list.evaluate((l) => {
      const option = l.querySelector('[role="option"][aria-selected="true"]');
      if (!option) return null;
      const box = l.getBoundingClientRect();
      const at = option.getBoundingClientRect();
      return {
        at: Number(option.getAttribute("aria-posinset")),
        title: option.querySelector(".chronology-title span")?.textContent ?? null,
        month: option.closest('[role="group"]')?.querySelector(".chronology-month-head")?.textContent ?? null,
        // the list scrolls by whole pixels to rows that stand at fractions of one
        inView: at.top > box.top - 1 && at.bottom < box.bottom + 1,
        pointedAt: l.getAttribute("aria-activedescendant") === option.id,
      };
    });

  test("while its events are sorted and drawn the list says it is loading, never that there are none", async () => {
    const context = await newContext(browser(), { viewport: { width: 1280, height: 800 } });
    // what the list says, each time that changes, from the page's first script on
    await context.addInitScript(() => {
      const said: string[] = [];
      Object.assign(window, { said });
      new MutationObserver(() => {
        const state = document.querySelector(".chronology-event") ? "events" : (document.querySelector(".tab-body .grid-state")?.textContent ?? null);
        if (state !== null && said.at(-1) !== state) said.push(state);
      }).observe(document, { childList: true, subtree: true, characterData: true });
    });
    const page = await context.newPage();
    await page.goto(`${inject("baseUrl")}/gallery/index.html?bench=timeline&rows=${count}`);
    await expect.poll(() => page.locator(".chronology-event").count()).toBeGreaterThan(0);
    expect(await page.evaluate(() => (window as unknown as { said: string[] }).said)).toEqual(["Loading…", "events"]);
    await context.close();
  });

  test("only the events in view and a few around them are in the page, each telling its place among all, under its month's heading", async () => {
    const { page, list } = await openLong();
    const start = await drawn(list);
    expect(start.options).toBeLessThan(60);
    expect(start.sizes).toEqual([String(count)]);
    expect(start.places.slice(0, 3)).toEqual([1, 2, 3]);
    expect(start.top).toBe(start.firstMonth);

    // halfway down, the month being read keeps its heading at the top
    await list.evaluate((l) => (l.scrollTop = l.scrollHeight / 2));
    await expect.poll(async () => (await drawn(list)).places[0]).toBeGreaterThan(count / 3);
    const middle = await drawn(list);
    expect(middle.options).toBeLessThan(60);
    expect(middle.places).toEqual(middle.places.map((_, i) => middle.places[0]! + i));
    expect(middle.top).not.toBeNull();
    expect(middle.top).toBe(middle.firstMonth);
    await page.close();
  });

  test("End and Up reach the last events, in view under their heading, the list pointing at each; the selection stays in the page", async () => {
    const { page, list } = await openLong();
    await list.focus();
    await page.keyboard.press("End");
    await expect.poll(() => chosen(list)).toMatchObject({ at: count, month: `Date unknown ${undated}`, inView: true, pointedAt: true });
    await page.keyboard.press("ArrowUp");
    await expect.poll(() => chosen(list)).toMatchObject({ at: count - 1, month: `Date unknown ${undated}`, inView: true, pointedAt: true });
    await expect.poll(async () => (await drawn(list)).top).toBe(`Date unknown ${undated}`);
    expect((await drawn(list)).options).toBeLessThan(60);
    const last = (await chosen(list))!.title;
    await expect.poll(() => page.locator("aside.inspector h2").textContent()).toBe(last);

    // scrolled back to the top by hand, the selected event is still drawn, for the list to point at
    await list.evaluate((l) => (l.scrollTop = 0));
    await expect.poll(async () => (await drawn(list)).places[0]).toBe(1);
    expect(await chosen(list)).toMatchObject({ at: count - 1, inView: false, pointedAt: true });
    await page.keyboard.press("Home");
    await expect.poll(() => chosen(list)).toMatchObject({ at: 1, month: expect.stringMatching(/^January 2019 \d+$/), inView: true, pointedAt: true });
    await page.close();
  });

  test("the filter finds an event far down the list; chosen there, it is shown again in the whole list", async () => {
    const { page, list } = await openLong();
    // the 2,998th event by its number
    await page.locator(".toolbar .field input").fill("call 2998 with");
    await expect.poll(() => list.getByRole("option").allTextContents()).toEqual([expect.stringContaining("Call 2998 with Castellan purchasing about the hold")]);
    expect(await drawn(list)).toMatchObject({ sizes: ["1"], places: [1] });
    await list.getByRole("option").click();
    await page.locator(".toolbar .field input").fill("");
    await expect.poll(async () => (await drawn(list)).sizes).toEqual([String(count)]);
    await expect.poll(() => chosen(list)).toMatchObject({ title: "Call 2998 with Castellan purchasing about the hold", inView: true, pointedAt: true });
    expect((await chosen(list))!.at).toBeGreaterThan(count * 0.9);
    expect((await drawn(list)).options).toBeLessThan(60);
    await page.close();
  });
});

describe("transactions", () => {
  test("the list, the sums per currency, an added amount, the item view, in light and dark", async () => {
    const page = await open("transactions");
    await expect.poll(() => cells(page, 1)).toEqual(["TX-06", "TX-01", "TX-07", "TX-05", "TX-02", "TX-10", "TX-03", "TX-11", "TX-08", "TX-04", "TX-09"]);
    expect(await evidenceCells(row(page, "TX-05"), 7)).toEqual([{ chips: ["MSC-000220", "+1"], crossing: 0, rest: "CFL-000412" }]);
    await row(page, "TX-02").click();
    await row(page, "TX-11").click({ modifiers: ["Control"] });
    await expect.poll(() => status(page)).toBe("2 selected · $48,200.00 + 9,800.00 EUR");
    await shot(page, "transactions");

    await view(page).getByRole("button", { name: "Add Transaction" }).click();
    await field(page, "Description").locator("input").fill("Partial payment on Invoice 114");
    await field(page, "Amount").locator("input").fill("12.345");
    await expect.poll(() => sheet(page).getByRole("button", { name: "Add" }).isDisabled()).toBe(true);
    await expect.poll(() => field(page, "Amount").locator(".chronology-invalid").count()).toBe(1);
    await field(page, "Amount").locator("input").fill("$1,200");
    await field(page, "Date").locator("input").fill("2024-07-15");
    await sheet(page).getByRole("button", { name: "Add" }).click();
    await expect.poll(() => toasts(page)).toContain("Added a transaction");
    await expect.poll(() => row(page, "TX-12").textContent()).toContain("$1,200.00");

    await openRow(row(page, "TX-02"));
    await expect.poll(() => view(page).locator(".item-head h1").textContent()).toBe("Invoice 114 — March deliveries");
    await expect.poll(() => view(page).locator(".chronology-big").textContent()).toBe("$48,200.00");
    await shot(page, "transaction-item");
    await page.close();

    const dark = await open("transactions", true);
    await row(dark, "TX-05").click();
    await expect.poll(() => inspector(dark).locator("h2").textContent()).toBe("Lot 22 delivered to the Alder warehouse");
    await shot(dark, "transactions-dark");
    await dark.close();
  });
});

describe("damages", () => {
  test("totals with trebling, the calculated figure taken over and undone, the inputs sheet and the computed line", async () => {
    const page = await open("damages");
    await expect.poll(() => cells(page, 1)).toEqual(["D-1", "D-2", "D-3", "D-4", "D-5"]);
    const totals = await view(page).locator(".chronology-totals").innerText();
    expect(totals).toContain("Compensatory\n$162,207.50");
    expect(totals).toContain("Total with trebling\n$175,167.50");
    // Whole chips inside the Evidence cell; "+n" for the codes without room, named in its tooltip.
    expect(await evidenceCells(rows(page), 5)).toEqual([
      { chips: ["MSC-000201", "+3"], crossing: 0, rest: "MSC-000202, MSC-000203, MSC-000210" },
      { chips: ["MSC-000320"], crossing: 0, rest: null },
      { chips: ["MSC-000101", "+1"], crossing: 0, rest: "MSC-000210" },
      { chips: [], crossing: 0, rest: null },
      { chips: [], crossing: 0, rest: null },
    ]);
    await row(page, "D-3").click();
    await expect.poll(() => inspector(page).getByText("Differs").count()).toBe(1);
    await shot(page, "damages");
    await inspector(page).getByRole("button", { name: "Use" }).click();
    await expect.poll(() => toasts(page)).toContain("Set D-3 to the calculated figure");
    await expect.poll(() => row(page, "D-3").textContent()).toContain("$9,441.56");
    await undoByKey(page, row(page, "D-3"));
    await expect.poll(() => row(page, "D-3").textContent()).toContain("$8,392.50");

    await row(page, "D-1").click({ button: "right" });
    await page.getByRole("menuitem", { name: "Edit Inputs…" }).click();
    await expect.poll(() => sheet(page).locator(".chronology-calc").textContent()).toContain("$139,875.00");
    // the inputs' table holds rows of header and body cells, each field and button in a cell
    const cellRoles = await sheet(page).getByRole("table").getByRole("row").evaluateAll((rs) => rs.flatMap((r) => [...r.children].map((c) => c.getAttribute("role"))));
    expect([cellRoles.length, new Set(cellRoles)]).toEqual([30, new Set(["columnheader", "cell"])]);
    // and each field is named by its column's heading, in each of the four rows
    const named = (name: string) => sheet(page).getByRole("table").getByRole("textbox", { name, exact: true }).count();
    expect(await Promise.all(["Input", "Value", "Unit", "Source", "Note"].map(named))).toEqual([4, 4, 4, 4, 4]);
    await sheet(page).locator(".chronology-inputs input").nth(11).fill("40,000.00");
    await expect.poll(() => sheet(page).locator(".chronology-calc").textContent()).toContain("Set claimed amount to $139,950.00");
    await shot(page, "inputs-sheet");
    await sheet(page).getByRole("button", { name: "Save" }).click();
    await expect.poll(() => toasts(page)).toContain("Updated D-1 inputs");
    await expect.poll(() => row(page, "D-1").textContent()).toContain("$139,950.00");
    await undoByKey(page, row(page, "D-1"));
    await expect.poll(() => row(page, "D-1").textContent()).toContain("$139,875.00");

    await openRow(row(page, "D-5"));
    await expect.poll(() => view(page).locator(".chronology-rows tfoot").textContent()).toBe("3 × $6,480.00$19,440.00");
    await shot(page, "damage-item");
    await page.close();
  });
});

/** The graph's drawn nodes, and those whose box is not wholly inside the drawing area. */
const nodesInView = (area: Locator) =>
  area.evaluate((el) => {
    const within = el.getBoundingClientRect();
    const drawn = [...el.querySelectorAll("[data-node]")];
    const out = drawn.filter((n) => {
      const b = n.querySelector("rect.box")!.getBoundingClientRect();
      return b.left < within.left || b.right > within.right || b.top < within.top || b.bottom > within.bottom;
    });
    return { drawn: drawn.length, out: out.map((n) => n.getAttribute("data-node")) };
  });

describe("case graph", () => {
  test("the keys choose a node as a press does: Down from none the first, Down and Up along the nodes, Enter opens it", async () => {
    const page = await open("graph");
    await expect.poll(() => status(page)).toBe("27 nodes · 38 links");
    const area = view(page).getByRole("application", { name: "Case graph" });
    await area.focus();
    // the status line, which a screen reader reads as it changes, names the chosen node; so does the inspector
    const chosen = async () => {
      const line = /^(.+) · \d+ links?$/.exec((await status(page)) ?? "");
      return line && (await inspector(page).locator("h2").allTextContents())[0] === line[1] ? line[1] : null;
    };
    await page.keyboard.press("ArrowDown");
    let first: string | null | undefined = null;
    await expect.poll(async () => (first = await chosen())).not.toBeNull();
    await page.keyboard.press("ArrowDown");
    // the status line and the inspector change one after the other: chosen is null in between
    await expect.poll(async () => [null, first].includes(await chosen())).toBe(false);
    await page.keyboard.press("ArrowUp");
    await expect.poll(chosen).toBe(first);
    await page.keyboard.press("Enter");
    await expect.poll(() => activeTab(page)).toBe(first);
    await page.close();
  });

  test("selection, a drag that only pans past 4 pixels, zoom about the pointer, in light and dark", async () => {
    const page = await open("graph");
    await expect.poll(() => status(page)).toBe("27 nodes · 38 links");
    const area = view(page).getByRole("application", { name: "Case graph" });
    const transform = () => area.locator("svg > g").getAttribute("transform");
    const node = area.locator('[data-node="f:f4"] rect.box');
    let box = (await node.boundingBox())!;
    const before = await transform();
    const zoom = () => view(page).locator(".chronology-zoom").textContent();
    const fullWidth = await zoom();

    await page.mouse.move(box.x + 40, box.y + 20);
    await page.mouse.down();
    await page.mouse.move(box.x + 43, box.y + 20);
    await page.mouse.up();
    await expect.poll(() => status(page)).toBe("Fact 4 · 5 links");
    await expect.poll(() => inspector(page).locator("h2").textContent()).toBe("Fact 4");
    // The inspector narrows the drawing area; the automatic fit follows it, every column in view.
    await expect.poll(() => nodesInView(area)).toEqual({ drawn: 27, out: [] });
    await shot(page, "graph-selected");
    // Closing it fits the full width again: the very view of before, so the 3-pixel move did not pan.
    await page.keyboard.press("Escape");
    await expect.poll(() => transform()).toBe(before);

    await node.click();
    await expect.poll(() => status(page)).toBe("Fact 4 · 5 links");
    box = (await node.boundingBox())!;
    await page.mouse.move(box.x + 40, box.y + 20);
    await page.mouse.down();
    await page.mouse.move(box.x + 45, box.y + 20, { steps: 2 });
    await page.mouse.up();
    await expect.poll(() => transform()).not.toBe(before);
    await expect.poll(() => status(page)).toBe("Fact 4 · 5 links");

    const shown = await zoom();
    await page.keyboard.down("Control");
    await page.mouse.wheel(0, -100);
    await page.keyboard.up("Control");
    await expect.poll(() => zoom()).not.toBe(shown);
    await page.keyboard.press("Escape");
    await expect.poll(() => status(page)).toBe("27 nodes · 38 links");

    // A view the user zoomed stays theirs when the inspector opens, moved only as far as keeps
    // the selected node in sight: Count II at the right edge would otherwise go under it.
    await page.keyboard.press("0");
    await expect.poll(() => zoom()).toBe(fullWidth);
    const spot = (await area.locator('[data-node="c:2"] rect.box').boundingBox())!;
    await page.mouse.move(spot.x + 20, spot.y + 20);
    await page.keyboard.down("Control");
    await page.mouse.wheel(0, -30);
    await page.keyboard.up("Control");
    await expect.poll(() => zoom()).not.toBe(fullWidth);
    const zoomed = await zoom();
    await page.mouse.click(spot.x + 20, spot.y + 20);
    await expect.poll(() => status(page)).toBe("Count II · 3 links");
    await expect.poll(() => nodesInView(area).then((v) => v.out.includes("c:2"))).toBe(false);
    await expect.poll(() => area.locator('[data-node="c:2"]').count()).toBe(1);
    expect(await zoom()).toBe(zoomed);
    await page.close();

    const dark = await open("graph", true);
    await expect.poll(() => status(dark)).toBe("27 nodes · 38 links");
    await view(dark).getByRole("application", { name: "Case graph" }).locator('[data-node="p:w-iverson"] rect.box').click();
    await expect.poll(() => status(dark)).toBe("Paul Iverson · 4 links");
    await shot(dark, "graph-dark");
    await dark.close();
  });
});
