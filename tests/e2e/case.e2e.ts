import { describe, expect, inject, test } from "vitest";
import type { Page } from "playwright-core";
import { newContext, openPage, screenshotPath, sharedBrowser } from "./browser";
import { focusRing, holdsFocus, openRow, pressUntilFocused, ringCount, ringOf, rows, toasts, view } from "./locators";
import { rail } from "./sample-case";
import { nestedControls } from "./structure";

const browser = sharedBrowser();

const caseWindow = (matter: string) => `${inject("baseUrl")}/index.html?view=case&matter=${matter}`;
const tabs = (page: Page) => page.getByRole("tab").allTextContents();
const active = (page: Page) => page.locator('[role="tab"][aria-selected="true"]').textContent();
const navItem = (page: Page, label: string) => page.locator(".nav-item", { hasText: label });

/** The tab's box in the strip, which holds the tab and its close button side by side. */
const tabBox = (page: Page, title: string) => page.locator(".tabstrip .tab").filter({ has: page.getByRole("tab", { name: title, exact: true }) });
/** The focused control's role (or tag) and name; null while nothing has the focus. */
const focused = (page: Page) =>
  page.evaluate(() => {
    const e = document.activeElement;
    return e && e !== document.body ? `${e.getAttribute("role") ?? e.tagName.toLowerCase()} ${e.getAttribute("aria-label") ?? e.textContent}` : null;
  });

/**
 * How many whole pixels of the active tab's box lie outside the tab strip's box. Part of one may: the
 * strip's scroll width is rounded, and the last tab can end a part pixel past it.
 */
async function activeTabHidden(page: Page): Promise<number> {
  const strip = (await page.locator(".tabstrip").boundingBox())!;
  const tab = (await page.locator(".tabstrip .tab.on").boundingBox())!;
  return Math.floor(Math.max(0, strip.x - tab.x, tab.x + tab.width - (strip.x + strip.width)));
}

async function open(matter: string, size?: { width: number; height: number }): Promise<Page> {
  const page = await openPage(browser(), caseWindow(matter), size);
  await expect.poll(() => tabs(page)).toEqual(["Overview", "Evidence"]);
  return page;
}

describe("the case window on the sample backend", () => {
  test("tabs open from the navigator, close by mark, middle button and Ctrl+W, and follow the title", async () => {
    const page = await open("meridian");
    await navItem(page, "Counts").click();
    await navItem(page, "Facts").click();
    await navItem(page, "Counts").click();
    await expect.poll(() => tabs(page)).toEqual(["Overview", "Evidence", "Counts", "Facts"]);
    await expect.poll(() => active(page)).toBe("Counts");
    await expect.poll(() => page.title()).toBe("Meridian Supply v. Castellan Foods — Counts");
    await expect.poll(() => page.getByRole("tabpanel", { name: "Counts" }).getByRole("grid", { name: "Counts" }).count()).toBe(1);

    await page.getByRole("tab", { name: "Evidence" }).click({ button: "middle" });
    await expect.poll(() => tabs(page)).toEqual(["Overview", "Counts", "Facts"]);
    await page.getByRole("button", { name: "Close Counts" }).click();
    expect([await tabs(page), await active(page)]).toEqual([["Overview", "Facts"], "Facts"]);
    await page.keyboard.press("Control+w");
    expect([await tabs(page), await active(page)]).toEqual([["Overview"], "Overview"]);
    await page.keyboard.press("Control+w");
    await expect.poll(() => page.locator(".tabstrip").textContent()).toBe("No tabs open");
    await expect.poll(() => page.title()).toBe("Meridian Supply v. Castellan Foods");
    await page.close();
  });

  test("each tab and its close button are controls side by side, and the tablist owns the tabs alone", async () => {
    const page = await open("meridian");
    await navItem(page, "Counts").click();
    expect(await nestedControls(page.locator(".tabstrip"))).toEqual([]);
    const tablist = page.locator(".tabstrip").getByRole("tablist", { name: "Open tabs" });
    const owned = () =>
      tablist.evaluate((list) => ({
        held: list.children.length,
        owned: (list.getAttribute("aria-owns") ?? "").split(" ").map((id) => {
          const tab = document.getElementById(id);
          return `${tab?.getAttribute("role")} ${tab?.textContent}`;
        }),
      }));
    expect(await owned()).toEqual({ held: 0, owned: ["tab Overview", "tab Evidence", "tab Counts"] });
    await page.keyboard.press("Control+w");
    await expect.poll(owned).toEqual({ held: 0, owned: ["tab Overview", "tab Evidence"] });
    await page.close();
  });

  test("the keyboard reaches the active tab and its close button; the arrows move along the strip", async () => {
    const page = await open("meridian");
    await navItem(page, "Counts").click();
    await navItem(page, "Facts").click();
    // one stop in the Tab order for the strip's tabs: the active one
    await expect.poll(() => page.locator('.tabstrip [role="tab"][tabindex="0"]').allTextContents()).toEqual(["Facts"]);
    await page.getByRole("tab", { name: "Facts" }).focus();
    await page.keyboard.press("ArrowLeft");
    await expect.poll(() => active(page)).toBe("Counts");
    expect(await focused(page)).toBe("tab Counts");
    await page.keyboard.press("Tab");
    expect(await focused(page)).toBe("button Close Counts");
    await page.keyboard.press("Enter");
    await expect.poll(() => tabs(page)).toEqual(["Overview", "Evidence", "Facts"]);
    expect([await active(page), await focused(page)]).toEqual(["Facts", "tab Facts"]);
    for (const [key, tab] of [["Home", "Overview"], ["End", "Facts"], ["ArrowRight", "Overview"], ["ArrowLeft", "Facts"], ["ArrowLeft", "Evidence"]] as const) {
      await page.keyboard.press(key);
      await expect.poll(() => active(page), { message: key }).toBe(tab);
      expect(await focused(page), key).toBe(`tab ${tab}`);
    }
    await page.keyboard.press("Shift+Tab");
    await page.keyboard.press("Tab");
    expect(await focused(page)).toBe("tab Evidence");
    await page.keyboard.press("Tab");
    await page.keyboard.press(" ");
    await expect.poll(() => tabs(page)).toEqual(["Overview", "Facts"]);
    expect([await active(page), await focused(page)]).toEqual(["Facts", "tab Facts"]);
    await page.close();
  });

  test("a press on a tab activates it and leaves the focus; its close closes that tab only; a double click opens an item tab's window", async () => {
    const page = await open("meridian");
    await navItem(page, "Counts").click();
    await page.getByRole("tab", { name: "Evidence" }).click();
    await openRow(rows(page).first());
    await expect.poll(() => tabs(page)).toHaveLength(4);
    const item = (await tabs(page))[3]!;
    await expect.poll(() => active(page)).toBe(item);
    await page.getByRole("tab", { name: "Counts" }).click();
    await expect.poll(() => active(page)).toBe("Counts");
    expect(await focused(page)).not.toBe("tab Counts");
    await tabBox(page, "Evidence").hover();
    await tabBox(page, "Evidence").getByRole("button", { name: "Close Evidence" }).click();
    expect([await tabs(page), await active(page)]).toEqual([["Overview", "Counts", item], "Counts"]);
    // a press anywhere in the tab's box, beside the tab's title too
    const overview = (await tabBox(page, "Overview").boundingBox())!;
    await tabBox(page, "Overview").click({ position: { x: overview.width - 3, y: overview.height / 2 } });
    await expect.poll(() => active(page)).toBe("Overview");
    const [popup] = await Promise.all([page.waitForEvent("popup"), tabBox(page, item).dblclick()]);
    await expect.poll(() => new URL(popup.url()).searchParams.get("view")).toBe("item");
    await page.context().close();
  });

  test("the rail chooses the group; a press on the open one folds the panel; badges show as counts and dots", async () => {
    const page = await open("meridian");
    await expect.poll(() => rail(page, "Case").getAttribute("aria-pressed")).toBe("true");
    await expect.poll(() => navItem(page, "Review queue").locator(".count").textContent()).toBe("6");
    await expect.poll(() => rail(page, "Proof").locator(".rail-dot").count()).toBe(1);
    await rail(page, "Proof").click();
    await expect.poll(() => page.locator(".sect-panel .panel-head").textContent()).toBe("Proof");
    await expect.poll(() => navItem(page, "Evidence").locator(".count").textContent()).toBe("48");
    await expect.poll(() => rail(page, "Proof").locator(".rail-dot").count()).toBe(0);
    await rail(page, "Proof").click();
    await expect.poll(() => page.locator(".sect-panel").count()).toBe(0);
    await page.keyboard.press("Control+0");
    await expect.poll(() => page.locator(".sect-panel .panel-head").textContent()).toBe("Proof");
    await navItem(page, "Case graph").click();
    await rail(page, "Case").click();
    await page.getByRole("tab", { name: "Case graph" }).click();
    await expect.poll(() => page.locator(".sect-panel .panel-head").textContent()).toBe("Case");
    await page.close();
  });

  test("the tab strip scrolls to show the active tab whole, and the wheel over it scrolls it sideways", async () => {
    const page = await open("meridian", { width: 1440, height: 900 });
    const strip = page.locator(".tabstrip");
    // the Case group shows first; a press on its rail button would fold the panel
    const opened = [[null, ["Counts", "Facts", "Issues", "Contradictions", "Review queue"]], ["Proof", ["Witnesses", "People", "Affidavits", "Timeline", "Transactions", "Damages", "Case graph"]]] as const;
    for (const [group, labels] of opened) {
      if (group) await rail(page, group).click();
      for (const label of labels) {
        await navItem(page, label).click();
        await expect.poll(() => active(page)).toBe(label);
        await expect.poll(() => activeTabHidden(page)).toBe(0);
      }
    }
    // the strip must overflow, or nothing above needed a scroll
    expect(await strip.evaluate((e) => e.scrollWidth > e.clientWidth)).toBe(true);
    for (const theme of ["light", "dark"]) {
      await page.evaluate((t) => document.documentElement.setAttribute("data-theme", t), theme);
      await page.screenshot({ path: screenshotPath(`case-many-tabs-${theme}`), clip: { x: 0, y: 0, width: 1440, height: 160 } });
    }
    await page.evaluate(() => document.documentElement.removeAttribute("data-theme"));

    await rail(page, "Case").click();
    await navItem(page, "Overview").click();
    await expect.poll(() => active(page)).toBe("Overview");
    await expect.poll(() => activeTabHidden(page)).toBe(0);

    await strip.hover();
    await page.mouse.wheel(0, 120);
    await expect.poll(() => strip.evaluate((e) => ({ sideways: e.scrollLeft > 0, down: e.scrollTop }))).toEqual({ sideways: true, down: 0 });
    await page.close();
  });

  test("the search palette goes to a section, or to another case", async () => {
    const page = await open("meridian");
    await page.keyboard.press("Control+k");
    const palette = page.getByRole("dialog", { name: "Search this case" });
    await expect.poll(() => palette.getByRole("option").count()).toBe(8);
    expect(await palette.getByRole("group").evaluateAll((g) => g.map((e) => e.getAttribute("aria-label")))).toEqual(["Go to"]);
    await page.screenshot({ path: screenshotPath("case-palette") });
    await page.keyboard.type("s");
    await expect.poll(() => palette.getByRole("group", { name: "Go to" }).getByRole("option").count()).toBe(6);
    await page.keyboard.press("Backspace");
    await page.keyboard.type("tim");
    await expect.poll(() => palette.getByRole("group", { name: "Go to" }).getByRole("option").allTextContents()).toEqual(["Timeline", "Time"]);
    // the sample case's evidence answers too: the e-mail about payment timing
    await expect.poll(() => palette.getByRole("group", { name: "Evidence" }).getByRole("option").count()).toBe(1);
    for (let i = 0; i < 4; i++) await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Enter");
    await expect.poll(() => palette.count()).toBe(0);
    await expect.poll(() => active(page)).toBe("MSC-000300");

    await page.getByRole("button", { name: "Search this case" }).click();
    await page.keyboard.type("zzz");
    await expect.poll(() => palette.textContent()).toContain("No matches");
    // the list's box says so, and is no listbox while it has no options to hold
    await expect.poll(() => palette.getByRole("listbox").count()).toBe(0);
    await page.keyboard.press("Escape");
    await expect.poll(() => palette.count()).toBe(0);

    await page.keyboard.press("Control+k");
    await page.keyboard.type("larkspur");
    await palette.getByRole("option", { name: /Larkspur Dental Group/ }).click();
    await page.waitForURL(/matter=larkspur/);
    await page.close();
  });

  test("the case switcher opens another matter; the avatar menu names the user and signs out", async () => {
    const page = await open("meridian");
    await page.getByRole("button", { name: "Switch case" }).click();
    const switcher = page.getByRole("dialog", { name: "Switch Case" });
    await expect.poll(() => switcher.locator(".pick-row.on .name").textContent()).toBe("Estate of Ruth Ashdown");
    await page.keyboard.type("castellan");
    await page.keyboard.press("Enter");
    await expect.poll(() => switcher.count()).toBe(0);
    expect(page.url()).toMatch(/matter=meridian/);

    await page.getByRole("button", { name: "Dana Whitlock", exact: true }).click();
    await expect.poll(() => page.getByRole("menuitem").allTextContents()).toEqual(["Dana Whitlock · Lead attorney", "Settings…Ctrl+,", "Sign Out"]);
    await page.getByRole("menuitem", { name: "Sign Out" }).click();
    await page.waitForURL((url) => url.search === "");
    await expect.poll(() => page.locator(".case-row").count()).toBeGreaterThan(4);
    await page.close();
  });

  test("a closed matter shows the read-only banner and only the sections its grants allow", async () => {
    const page = await open("kestrel");
    await expect.poll(() => page.locator(".banner").textContent()).toBe("Case closed · read-only");
    await expect.poll(() => page.getByRole("button", { name: "Ask AI" }).count()).toBe(0);
    await expect.poll(() => navItem(page, "Review queue").count()).toBe(0);
    await page.getByRole("button", { name: "Work", exact: true }).click();
    await expect.poll(() => page.locator(".sect-panel .nav-item").allTextContents()).toEqual(["Authority"]);
    await page.screenshot({ path: screenshotPath("case-readonly") });
    await page.close();
  });

  test("switching the theme in one page changes another", async () => {
    const context = await newContext(browser(), { viewport: { width: 1280, height: 800 } });
    const frame = await context.newPage();
    await frame.goto(caseWindow("meridian"));
    await expect.poll(() => frame.getByRole("tab").count()).toBe(2);
    const gallery = await context.newPage();
    await gallery.goto(`${inject("baseUrl")}/gallery/index.html`);
    await gallery.getByRole("button", { name: "Dark", exact: true }).click();
    await expect.poll(() => frame.evaluate(() => document.documentElement.dataset.theme)).toBe("dark");
    await frame.screenshot({ path: screenshotPath("case-window-dark") });
    await gallery.getByRole("button", { name: "System", exact: true }).click();
    await expect.poll(() => frame.evaluate(() => document.documentElement.dataset.theme ?? "system")).toBe("system");
    await context.close();
  });
});

describe("the keyboard in the case window", () => {
  test("Tab and Shift+Tab reach the navigator and the tabs", async () => {
    const page = await open("meridian");
    const navigator = page.getByRole("navigation", { name: "Navigator" });
    // the overview drawn, as a person sees it before reaching for the keys: a panel still loading its
    // view takes no stop of Tab's
    await expect.poll(() => page.getByRole("tabpanel", { name: "Overview" }).locator(".ov-head").count()).toBe(1);
    await pressUntilFocused(page, "Tab", navigator.getByRole("button", { name: "Overview", exact: true }));
    await pressUntilFocused(page, "Tab", page.getByRole("tab", { name: "Overview" }));
    await pressUntilFocused(page, "Tab", page.getByRole("tabpanel", { name: "Overview" }));
    await pressUntilFocused(page, "Shift+Tab", page.getByRole("tab", { name: "Overview" }));
    await pressUntilFocused(page, "Shift+Tab", navigator.getByRole("button", { name: /^Review queue/ }));
    await pressUntilFocused(page, "Shift+Tab", rail(page, "Case"));
    await page.close();
  });

  test("the palette opens with Ctrl+K wherever the focus is and Escape closes it", async () => {
    const page = await open("meridian");
    const palette = page.getByRole("dialog", { name: "Search this case" });
    for (const focus of [navItem(page, "Counts"), rail(page, "Proof"), page.getByRole("button", { name: "Ask AI" })]) {
      await focus.focus();
      await page.keyboard.press("Control+k");
      await expect.poll(() => holdsFocus(palette)).toBe(true);
      await page.keyboard.press("Escape");
      await expect.poll(() => palette.count()).toBe(0);
    }
    await page.close();
  });

  // Each control in the order Tab reaches it: the ring it draws (on a grid, its current row), and none
  // at all once a click has taken the focus there; screenshots of both for a person to compare.
  test.each(["light", "dark"] as const)("the focus shows a ring where Tab puts it, and none after a click (%s)", async (theme) => {
    const page = await open("meridian");
    await page.evaluate((t) => document.documentElement.setAttribute("data-theme", t), theme);
    const focused = page.locator(":focus");
    const grid = () => view(page).getByRole("grid");
    const controls = [
      { name: "rail", reach: rail(page, "Proof"), ring: rail(page, "Proof") },
      { name: "navigator", reach: navItem(page, "Evidence"), ring: navItem(page, "Evidence") },
      { name: "tab", reach: page.locator(".tabstrip"), ring: focused, click: page.getByRole("tab", { name: "Evidence" }) },
      { name: "button", reach: view(page).getByRole("button", { name: "Add files" }), ring: view(page).getByRole("button", { name: "Add files" }), click: null },
      { name: "field", reach: view(page).locator(".toolbar .field"), ring: view(page).locator(".toolbar .field") },
      { name: "grid", reach: grid(), ring: grid() },
    ];
    for (const { name, reach, ring, click } of controls) {
      await pressUntilFocused(page, "Tab", reach);
      expect([name, await ringOf(ring), await ringCount(page)]).toEqual([name, focusRing[theme], 1]);
      await page.screenshot({ path: screenshotPath(`focus-${name}-keyboard-${theme}`) });
      if (click === null) continue;
      await (click ?? ring).click();
      expect([name, await ringCount(page)]).toEqual([name, 0]);
      await page.screenshot({ path: screenshotPath(`focus-${name}-click-${theme}`) });
    }
    // In the grid the arrows choose a row, and the ring moves onto it.
    const current = view(page).locator(".grid-row.current");
    await page.keyboard.press("Shift+Tab");
    await page.keyboard.press("Tab");
    expect(await holdsFocus(grid())).toBe(true);
    await page.keyboard.press("ArrowDown");
    expect([await ringOf(current), await ringOf(grid()), await ringCount(page)]).toEqual([focusRing[theme], "none", 1]);
    await page.screenshot({ path: screenshotPath(`focus-grid-row-keyboard-${theme}`) });
    await view(page).locator(".grid-row", { hasText: "MSC-000230" }).click();
    expect(await ringCount(page)).toBe(0);
    await page.screenshot({ path: screenshotPath(`focus-grid-row-click-${theme}`) });
    await page.close();
  });
});

describe("the quick look", () => {
  test("Space closes it unless a text field has the focus; Escape closes it", async () => {
    const page = await openPage(browser(), `${inject("baseUrl")}/gallery/index.html`);
    const look = page.getByRole("dialog", { name: "MSC-000301 · Email: Delacroix re out-of-tolerance batch" });
    await page.getByRole("button", { name: "Quick look" }).click();
    // the evidence viewer, compact: the sample e-mail without thumbnails or details
    await expect.poll(() => look.locator(".mailhead").textContent()).toContain("Lot 22");
    await page.screenshot({ path: screenshotPath("case-quicklook") });
    await page.keyboard.press(" ");
    await expect.poll(() => look.count()).toBe(0);

    await page.close();

    // a decision's quick look keeps its find field: Space types in it
    const frame = await open("meridian");
    await rail(frame, "Work").click();
    await navItem(frame, "Authority").click();
    await expect.poll(() => rows(frame).count()).toBeGreaterThan(1);
    await rows(frame).first().click();
    await frame.keyboard.press(" ");
    const decision = frame.locator('.ql[role="dialog"]');
    const find = decision.getByLabel("Find in opinion");
    await find.click();
    await frame.keyboard.press(" ");
    await expect.poll(() => decision.count()).toBe(1);
    await expect.poll(() => find.inputValue()).toBe(" ");
    await frame.keyboard.press("Escape");
    await expect.poll(() => decision.count()).toBe(0);
    await frame.close();
  });

  test("Space on one of its own buttons presses that button", async () => {
    const page = await openPage(browser(), `${inject("baseUrl")}/gallery/index.html`);
    const look = page.getByRole("dialog", { name: "MSC-000301 · Email: Delacroix re out-of-tolerance batch" });
    await page.getByRole("button", { name: "Quick look" }).click();
    await look.getByRole("button", { name: "Open", exact: true }).focus();
    await page.keyboard.press(" ");
    await expect.poll(() => toasts(page)).toContain("open item");
    await expect.poll(() => look.count()).toBe(0);
    await page.close();
  });
});

describe("tabs that are not shown", () => {
  // Row elements made and dropped inside the named tab's view from now on; the page keeps the counts.
  const watchRows = (page: Page, tab: string) =>
    page.evaluate((tab) => {
      const counts = { made: 0, dropped: 0 };
      const rowsIn = (nodes: NodeList) =>
        [...nodes].reduce((n, node) => n + (node instanceof Element ? Number(node.matches('[role="row"]')) + node.querySelectorAll('[role="row"]').length : 0), 0);
      new MutationObserver((records) => {
        for (const r of records) {
          if (!(r.target instanceof Element) || r.target.closest('[role="tabpanel"]')?.getAttribute("aria-label") !== tab) continue;
          counts.made += rowsIn(r.addedNodes);
          counts.dropped += rowsIn(r.removedNodes);
        }
      }).observe(document.body, { childList: true, subtree: true });
      (window as unknown as { rowCounts: typeof counts }).rowCounts = counts;
    }, tab);
  const rowCounts = (page: Page) => page.evaluate(() => (window as unknown as { rowCounts: { made: number; dropped: number } }).rowCounts);
  const insideHidden = (page: Page) => page.evaluate(() => document.activeElement?.closest(".tab-body[hidden]") != null);

  test("a list drawn while its tab is hidden has no room to draw rows into, and a trip to another tab draws and drops none", async () => {
    const page = await open("meridian");
    const evidence = page.getByRole("tabpanel", { name: "Evidence" });
    // The Evidence tab's list is drawn behind the Overview as the window opens, into no room: laid out
    // to its full height instead, it would draw every row of a long list.
    const hiddenGrid = page.locator('.tab-body[hidden] [role="grid"][aria-label="Evidence"]');
    await expect.poll(() => hiddenGrid.getAttribute("aria-rowcount")).toBe("49");
    expect(await hiddenGrid.evaluate((grid) => grid.clientHeight)).toBe(0);
    await watchRows(page, "Evidence");
    await rail(page, "Proof").click();
    await navItem(page, "Evidence").focus();
    await page.keyboard.press("Enter");
    await expect.poll(() => evidence.locator('.grid-rows [role="row"]').count()).toBeGreaterThan(10);
    expect((await rowCounts(page)).dropped).toBe(0);

    const shown = await evidence.locator('.grid-rows [role="row"]').count();
    const first = await evidence.locator('.grid-rows [role="row"]').first().elementHandle();
    await watchRows(page, "Evidence");
    await page.getByRole("tab", { name: "Overview" }).click();
    await expect.poll(() => evidence.count()).toBe(0);
    await page.getByRole("tab", { name: "Evidence" }).click();
    await expect.poll(() => evidence.locator('.grid-rows [role="row"]').count()).toBe(shown);
    expect(await rowCounts(page)).toEqual({ made: 0, dropped: 0 });
    expect(await first!.evaluate((row) => row.isConnected && row.closest('[role="tabpanel"]')?.getAttribute("aria-label"))).toBe("Evidence");
    await page.close();
  });

  test("nothing in a hidden tab has the focus or is reached by Tab, and it takes no room", async () => {
    const page = await open("meridian");
    await expect.poll(() => page.locator('.tab-body[hidden] [role="grid"][aria-label="Evidence"]').getAttribute("aria-rowcount")).toBe("49");
    expect(await insideHidden(page)).toBe(false);
    // after a visit, the Evidence list's controls stay behind the Overview again
    await page.getByRole("tab", { name: "Evidence" }).click();
    await view(page).getByRole("grid").focus();
    await page.getByRole("tab", { name: "Overview" }).click();
    expect(await insideHidden(page)).toBe(false);
    for (let n = 0; n < 40; n++) {
      await page.keyboard.press("Tab");
      expect(await insideHidden(page)).toBe(false);
    }
    // the shown tab fills the room under the strip, and the hidden one has none
    const [strip, main, overview, hidden] = await Promise.all(
      [".tabstrip", ".main", '.tab-body[aria-label="Overview"]', '.tab-body[aria-label="Evidence"]'].map((s) => page.locator(s).boundingBox()),
    );
    expect([overview!.y, overview!.y + overview!.height, overview!.width]).toEqual([strip!.y + strip!.height, main!.y + main!.height, main!.width]);
    expect(hidden!.width * hidden!.height).toBe(0);
    await page.close();
  });
});
