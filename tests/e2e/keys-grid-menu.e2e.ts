import { describe, expect, inject, test } from "vitest";
import type { BrowserContext, Locator, Page } from "playwright-core";
import { quietSpell } from "../deadlines";
import { newContext, openPage, screenshotPath, sharedBrowser } from "./browser";
import { focusRing, inspector, openRow, ringCount, ringOf, rows, status, toasts, view } from "./locators";
import { openSection } from "./sample-case";

// The keyboard in the kit's grids and menus as a screen reader follows it: a menu takes the focus,
// gives it to the entry its arrows are on and back to its opener; a grid, and every list whose keys
// move a selection while it keeps the focus, names its current item (a grid, its row's first cell);
// a sortable column heading is a button that Tab reaches and Enter and Space press.

const browser = sharedBrowser();
const at = (query: string) => `${inject("baseUrl")}/index.html?${query}`;

/**
 * What `list` names in aria-activedescendant: the named element's role, the text of its first part (a
 * cell's content, an option's number) and whether it or its row is selected; null when it names
 * nothing, and "missing …" when the name leads to no element inside it or inside the list it controls.
 */
const told = (list: Locator) =>
  list.evaluate((element) => {
    const id = element.getAttribute("aria-activedescendant");
    if (id === null) return null;
    const named = document.getElementById(id);
    const controlled = document.getElementById(element.getAttribute("aria-controls") ?? "");
    if (!named || !(element.contains(named) || controlled?.contains(named))) return `missing ${id}`;
    const selected = named.closest("[aria-selected]")?.getAttribute("aria-selected") ?? null;
    return { role: named.getAttribute("role"), text: (named.firstElementChild ?? named).textContent, selected };
  });

/** The focused element's role and the text of its first part (a menu entry's label). */
const focusedEntry = (page: Page) =>
  page.evaluate(() => {
    const element = document.activeElement;
    return element && { role: element.getAttribute("role"), text: (element.firstElementChild ?? element).textContent };
  });

/**
 * Watches `list` from now on and answers a function that gives every name its aria-activedescendant
 * held, at any change of it or of the rows, that led to no element inside it.
 */
async function strayNames(list: Locator): Promise<() => Promise<string[]>> {
  const strays = await list.evaluateHandle((element) => {
    const found: string[] = [];
    const check = () => {
      const id = element.getAttribute("aria-activedescendant");
      if (id !== null && !element.contains(document.getElementById(id))) found.push(id);
    };
    new MutationObserver(check).observe(element, { attributes: true, attributeFilter: ["aria-activedescendant"], childList: true, subtree: true });
    return found;
  });
  return () => strays.jsonValue();
}

/** Whether the focus is on `target` itself. */
const focused = (target: Locator) => target.evaluate((e) => e === document.activeElement);

type Appearance = "light" | "dark";

/** The sample case's window in a fresh profile, in the appearance (stored before the page's script runs), and allowed the clipboard. */
async function caseWindow(appearance: Appearance = "light"): Promise<{ context: BrowserContext; page: Page }> {
  const context = await newContext(browser(), { viewport: { width: 1280, height: 800 }, colorScheme: appearance, permissions: ["clipboard-read", "clipboard-write"] });
  await context.addInitScript((theme) => localStorage.setItem("hv.theme", theme), appearance);
  const page = await context.newPage();
  await page.goto(at("view=case&matter=meridian"));
  await expect.poll(() => page.getByRole("tab").allTextContents()).toEqual(["Overview", "Evidence"]);
  return { context, page };
}

/** The case window with its Evidence tab shown, and the tab's grid once its rows are drawn. */
async function evidenceGrid(appearance: Appearance) {
  const { context, page } = await caseWindow(appearance);
  await page.getByRole("tab", { name: "Evidence" }).click();
  await expect.poll(() => rows(page).count()).toBeGreaterThan(1);
  return { context, page, grid: view(page).getByRole("grid", { name: "Evidence" }) };
}

describe("menus take the focus, tell their entry and give the focus back", () => {
  interface MenuCase {
    name: string;
    /** Opens the section and puts the focus on the opener; the menu opens with `openKey`. */
    ready: (page: Page) => Promise<Locator>;
    openKey: string;
    /** Whether the opener is a button that says it opens a menu, and whether it is open. */
    menuButton: boolean;
    menuName: string;
    /** The first and the last enabled entries: Down from none goes to the first, Up from the first wraps to the last. */
    first: string;
    last: string;
    /** An entry that acts in place, and how the test sees that it ran. */
    choose: string;
    ran: (page: Page, context: BrowserContext) => Promise<unknown>;
  }

  const gridRow = async (page: Page, section: [string, string], grid: string) => {
    await openSection(page, ...section);
    const opener = view(page).getByRole("grid", { name: grid });
    await expect.poll(() => rows(page).count()).toBeGreaterThan(1);
    await opener.focus();
    await page.keyboard.press("ArrowDown");
    await expect.poll(() => told(opener)).toMatchObject({ role: "gridcell", selected: "true" });
    return opener;
  };

  const cases: MenuCase[] = [
    {
      name: "an evidence row's menu",
      ready: (page) => gridRow(page, ["Proof", "Evidence"], "Evidence"),
      openKey: "Shift+F10",
      menuButton: false,
      menuName: "Evidence",
      first: "Open",
      last: "Copy Code",
      choose: "Mark Work Product",
      ran: (page) => expect.poll(() => toasts(page)).toContain("Marked MSC-000101 work product"),
    },
    {
      name: "a fact row's menu",
      ready: (page) => gridRow(page, ["Case", "Facts"], "Facts"),
      openKey: "Shift+F10",
      menuButton: false,
      menuName: "Facts",
      first: "Open",
      last: "Copy Fact",
      choose: "Copy Fact",
      ran: (page) => expect.poll(() => page.evaluate(() => navigator.clipboard.readText())).toMatch(/^Fact 1: /),
    },
    {
      // the timeline's own list, not its table: Shift+F10 on the chosen event opens its menu
      name: "a timeline event's menu",
      ready: async (page) => {
        await openSection(page, "Proof", "Timeline");
        const opener = view(page).getByRole("listbox", { name: "Timeline" });
        await expect.poll(() => opener.getByRole("option").count()).toBeGreaterThan(1);
        await opener.focus();
        await page.keyboard.press("ArrowDown");
        await expect.poll(() => told(opener)).toMatchObject({ role: "option", selected: "true" });
        return opener;
      },
      openKey: "Shift+F10",
      menuButton: false,
      menuName: "Timeline",
      first: "Edit Event…",
      last: "Delete Event…",
      choose: "Copy",
      ran: (page) => expect.poll(() => page.evaluate(() => navigator.clipboard.readText())).toMatch(/\t/),
    },
    {
      name: "the avatar menu",
      ready: async (page) => {
        const avatar = page.getByRole("button", { name: "Dana Whitlock", exact: true });
        await avatar.focus();
        return avatar;
      },
      openKey: "Enter",
      menuButton: true,
      menuName: "Dana Whitlock",
      // the first entry, the user's name and role, is disabled: the keys pass over it
      first: "Settings…",
      last: "Sign Out",
      choose: "Settings…",
      ran: (_page, context) => expect.poll(() => context.pages().map((p) => new URL(p.url()).searchParams.get("view"))).toContain("prefs"),
    },
  ];

  test.each(cases)("$name", async ({ ready, openKey, menuButton, menuName, first, last, choose, ran }) => {
    const { context, page } = await caseWindow();
    const opener = await ready(page);
    const menu = page.getByRole("menu", { name: menuName });
    const entry = async () => (await focusedEntry(page))?.text ?? null;

    await page.keyboard.press(openKey);
    // counted first: a menu that never opens fails here, not when the test runs out of time
    await expect.poll(() => menu.count()).toBe(1);
    await expect.poll(() => focused(menu)).toBe(true);
    const expanded = () => Promise.all([opener.getAttribute("aria-haspopup"), opener.getAttribute("aria-expanded")]);
    expect(await expanded()).toEqual(menuButton ? ["menu", "true"] : [null, null]);
    // nothing is highlighted at first; the arrows move the focus over the enabled entries and wrap
    await expect.poll(() => menu.locator(".mi.on").count()).toBe(0);
    await page.keyboard.press("ArrowDown");
    expect(await focusedEntry(page)).toEqual({ role: "menuitem", text: first });
    await page.keyboard.press("ArrowUp");
    expect([await entry(), await menu.locator(".mi.on > span").first().textContent()]).toEqual([last, last]);
    await page.keyboard.press("Escape");
    await expect.poll(() => menu.count()).toBe(0);
    await expect.poll(() => focused(opener)).toBe(true);
    expect(await expanded()).toEqual(menuButton ? ["menu", "false"] : [null, null]);

    // Tab leaves the menu as Escape does, back to the opener rather than on into the page
    await page.keyboard.press(openKey);
    await expect.poll(() => focused(menu)).toBe(true);
    await page.keyboard.press("Tab");
    await expect.poll(() => menu.count()).toBe(0);
    await expect.poll(() => focused(opener)).toBe(true);

    await page.keyboard.press(openKey);
    await expect.poll(() => focused(menu)).toBe(true);
    for (let n = 0; n < 20 && (await entry()) !== choose; n++) await page.keyboard.press("ArrowDown");
    expect(await entry()).toBe(choose);
    await page.keyboard.press("Enter");
    await expect.poll(() => menu.count()).toBe(0);
    await ran(page, context);
    await expect.poll(() => focused(opener)).toBe(true);
    await context.close();
  });

  test.each(["light", "dark"] as const)("a menu opened from the keys draws one ring, on the entry the arrows chose (%s)", async (appearance) => {
    const { context, page, grid } = await evidenceGrid(appearance);
    await grid.focus();
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Shift+F10");
    const menu = page.getByRole("menu", { name: "Evidence" });
    await expect.poll(() => focused(menu)).toBe(true);
    // the menu holds the focus but draws no ring of its own: the keyboard's place is its entry
    expect([await ringOf(menu), await ringCount(page)]).toEqual(["none", 0]);
    await page.keyboard.press("ArrowDown");
    expect([await ringOf(menu.getByRole("menuitem").first()), await ringCount(page)]).toEqual([focusRing[appearance], 1]);
    await page.screenshot({ path: screenshotPath(`keys-menu-evidence-${appearance}`) });
    await context.close();
  });
});

describe("sortable headings are buttons", () => {
  const titles = (page: Page) => rows(page).locator('[role="gridcell"]:nth-child(2)').allTextContents();
  const inOrder = (page: Page, texts: string[], dir: 1 | -1) =>
    page.evaluate(
      ([texts, dir]) => {
        const order = new Intl.Collator(undefined, { numeric: true });
        return texts.every((text, i) => i === 0 || dir * order.compare(texts[i - 1]!, text) <= 0);
      },
      [texts, dir] as const,
    );

  test.each(["light", "dark"] as const)("Tab reaches them, Enter and Space sort as a click does, and the grid keeps its own keys (%s)", async (appearance) => {
    const { context, page, grid } = await evidenceGrid(appearance);
    const header = (name: string) => grid.getByRole("columnheader", { name });
    const sortOf = (name: string) => header(name).getAttribute("aria-sort");
    expect(await sortOf("Date")).toBe("ascending");

    // a row is chosen, so that a key the grid took from a heading would act on it; the rows scroll
    // with a heading's keys as with any control's in the grid, so the inspector says which
    const chosen = () => inspector(page).locator("h2").textContent();
    await grid.focus();
    await page.keyboard.press("ArrowDown");
    await expect.poll(chosen).toBe("Supply Agreement, executed");
    await page.keyboard.press("Tab");
    await page.keyboard.press("Tab");
    const title = header("Title").getByRole("button", { name: "Title" });
    expect(await focused(title)).toBe(true);
    expect([await ringOf(title), await ringCount(page)]).toEqual([focusRing[appearance], 1]);
    await page.screenshot({ path: screenshotPath(`keys-sort-heading-${appearance}`) });

    await page.keyboard.press("Enter");
    await expect.poll(() => sortOf("Title")).toBe("ascending");
    expect(await sortOf("Date")).toBeNull();
    expect(await inOrder(page, await titles(page), 1)).toBe(true);
    const ascending = await titles(page);
    await page.keyboard.press(" ");
    await expect.poll(() => sortOf("Title")).toBe("descending");
    expect(await inOrder(page, await titles(page), -1)).toBe(true);
    expect((await titles(page))[0]).not.toBe(ascending[0]);
    // the heading's keys are its own: Enter opened no tab, Space no quick look, the arrows moved no row
    for (const key of ["ArrowDown", "ArrowUp", "Home", "End"]) await page.keyboard.press(key);
    expect([await focused(title), await chosen(), await page.getByRole("tab").allTextContents(), await page.getByRole("dialog").count()]).toEqual([
      true,
      "Supply Agreement, executed",
      ["Overview", "Evidence"],
      0,
    ]);

    // a press sorts as before and leaves the focus on the grid with no ring, so the arrows move its rows
    await header("Code").click();
    await expect.poll(() => sortOf("Code")).toBe("ascending");
    expect([await focused(grid), await ringCount(page)]).toEqual([true, 0]);
    await page.screenshot({ path: screenshotPath(`keys-sort-click-${appearance}`) });
    await page.keyboard.press("Home");
    await expect.poll(() => told(grid)).toEqual({ role: "gridcell", text: "CFL-000101", selected: "true" });
    await context.close();
  });
});

describe("grids and lists name their current item", () => {
  test("Down, Up, Home, End and Shift move what a grid names, always a row that is drawn", async () => {
    const page = await openPage(browser(), `${inject("baseUrl")}/gallery/index.html?rows=20000`);
    const grid = page.getByRole("grid", { name: "Evidence" });
    const code = async () => ((await told(grid)) as { text: string } | null)?.text ?? null;
    await grid.focus();
    const strays = await strayNames(grid);
    expect(await told(grid)).toBeNull();
    await page.keyboard.press("ArrowDown");
    expect(await told(grid)).toEqual({ role: "gridcell", text: "MSC-100001", selected: "true" });
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowUp");
    expect(await code()).toBe("MSC-100002");
    // the last row is drawn only once it has scrolled in; until then the grid names no row
    await page.keyboard.press("End");
    await expect.poll(code).toBe("MSC-120000");
    await page.keyboard.press("Home");
    await expect.poll(code).toBe("MSC-100001");
    await page.keyboard.press("Shift+ArrowDown");
    expect(await told(grid)).toEqual({ role: "gridcell", text: "MSC-100002", selected: "true" });
    await expect.poll(() => grid.locator('[role="row"][aria-selected="true"]').count()).toBe(2);
    await page.keyboard.press("Escape");
    expect(await told(grid)).toBeNull();
    expect(await strays()).toEqual([]);
    await page.close();
  });

  test("the row Down or Up moves to is always wholly in view, below the heading row and above the grid's lower edge", async () => {
    const page = await openPage(browser(), `${inject("baseUrl")}/gallery/index.html?rows=20000`);
    const grid = page.getByRole("grid", { name: "Evidence" });
    // where the current row lies against the part of the grid that shows rows: negative when it is cut
    const clearance = () =>
      grid.evaluate((element) => {
        const row = element.querySelector(".grid-row.current");
        const heading = element.querySelector(".grid-row.head");
        if (!row || !heading) return null;
        const box = element.getBoundingClientRect();
        const own = row.getBoundingClientRect();
        return { top: Math.round(own.top - heading.getBoundingClientRect().bottom), bottom: Math.round(box.top + element.clientHeight - own.bottom) };
      });
    const whole = (c: { top: number; bottom: number } | null) => c !== null && c.top >= 0 && c.bottom >= 0;
    await grid.focus();
    const shown = await grid.evaluate((element) => Math.floor(element.clientHeight / element.querySelector(".grid-rows > .grid-row")!.getBoundingClientRect().height));
    for (let step = 0; step < shown + 5; step++) {
      await page.keyboard.press(step % 2 ? "Shift+ArrowDown" : "ArrowDown");
      await expect.poll(clearance).toSatisfy(whole);
    }
    await page.keyboard.press("End");
    for (let step = 0; step < shown + 5; step++) {
      await page.keyboard.press("ArrowUp");
      await expect.poll(clearance).toSatisfy(whole);
    }
    await page.close();
  });

  test("a row the filter takes away is no longer named; it is named again when it comes back", async () => {
    const { context, page, grid } = await evidenceGrid("light");
    await grid.focus();
    await page.keyboard.press("ArrowDown");
    expect(await told(grid)).toEqual({ role: "gridcell", text: "MSC-000101", selected: "true" });
    const strays = await strayNames(grid);
    const filter = view(page).getByPlaceholder("Filter");
    await filter.fill("lot 22");
    await expect.poll(() => rows(page).filter({ hasText: "MSC-000101" }).count()).toBe(0);
    await expect.poll(() => rows(page).count()).toBeGreaterThan(0);
    expect(await told(grid)).toBeNull();
    await filter.fill("");
    await expect.poll(() => rows(page).count()).toBeGreaterThan(2);
    expect(await told(grid)).toEqual({ role: "gridcell", text: "MSC-000101", selected: "true" });
    expect(await strays()).toEqual([]);
    await context.close();
  });

  test("the AI use grid's keys move its selection, and it opens no empty menu", async () => {
    const page = await openPage(browser(), at("view=prefs&pane=ai&matter=meridian"));
    const grid = page.getByRole("grid", { name: "AI use by person" });
    await expect.poll(() => grid.locator('.grid-rows [role="row"]').count()).toBeGreaterThan(1);
    const people = await grid.locator('.grid-rows [role="row"] [role="gridcell"]:first-child').allTextContents();
    await grid.focus();
    await page.keyboard.press("ArrowDown");
    expect(await told(grid)).toEqual({ role: "gridcell", text: people[0], selected: "true" });
    await page.keyboard.press("ArrowDown");
    expect(await told(grid)).toEqual({ role: "gridcell", text: people[1], selected: "true" });
    // the grid acts on nothing: it has no menu to offer
    await page.keyboard.press("Shift+F10");
    await quietSpell();
    await expect.poll(() => page.getByRole("menu").count()).toBe(0);
    expect(await focused(grid)).toBe(true);
    await page.close();
  });

  test("the case list names its selected case, from its filter field too", async () => {
    const page = await openPage(browser(), at("stage=signin"));
    await page.getByRole("button", { name: "Open the sample case" }).click();
    const list = page.getByRole("grid", { name: "Cases" });
    await expect.poll(() => list.locator(".case-row:not(.hd)").count()).toBe(4);
    // the filter field holds the focus and steers the list: a combobox whose list is the grid
    const field = page.getByRole("combobox", { name: "Filter" });
    expect(await focused(field)).toBe(true);
    const name = async () => {
      const [byField, byList] = await Promise.all([told(field), told(list)]);
      expect(byField).toEqual(byList);
      return (byList as { text: string } | null)?.text ?? null;
    };
    expect(await told(list)).toMatchObject({ role: "gridcell", selected: "true" });
    expect(await name()).toMatch(/^Estate of Ruth Ashdown/);
    await page.keyboard.press("ArrowDown");
    expect(await name()).toMatch(/^Larkspur Dental Group/);
    await page.keyboard.type("kestrel");
    await expect.poll(name).toMatch(/^Kestrel Logistics/);
    await page.keyboard.type("zzz");
    await expect.poll(name).toBeNull();
    await page.close();
  });

  test("the pleading reader names its selected paragraph", async () => {
    const page = await openPage(browser(), at("view=case&matter=meridian"));
    await openSection(page, "Discovery", "Pleadings");
    await expect.poll(() => status(page)).toBe("4 pleadings");
    await openRow(rows(page).filter({ hasText: "Complaint" }).first());
    const list = view(page).getByRole("listbox", { name: "Pleadings" });
    await expect.poll(() => list.getByRole("option").count()).toBe(88);
    await list.focus();
    expect(await told(list)).toBeNull();
    await page.keyboard.press("ArrowDown");
    expect(await told(list)).toEqual({ role: "option", text: "1.", selected: "true" });
    await page.keyboard.press("End");
    await expect.poll(() => told(list)).toEqual({ role: "option", text: "88.", selected: "true" });
    // the first paragraph's words leave the last one out
    const words = await list.getByRole("option").first().locator(".discovery-ptext").textContent();
    await view(page).getByRole("searchbox", { name: "Filter" }).fill(words!);
    await expect.poll(() => list.getByRole("option").count()).toBeLessThan(88);
    expect(await told(list)).toBeNull();
    await page.close();
  });
});

describe("moving through a grid keeps its inspector", () => {
  interface InspectorCase {
    group: string;
    label: string;
    /** The headings of the inspector for the first rows, in the grid's first order. */
    headings: string[];
    /** The section, and the button of its view, when the grid is not a section's first view. */
    section?: { label: string; viewButton: string };
    /** The headings shown busy while the next row loads: every one but the last unless given. */
    busy?: string[];
  }
  const cases: InspectorCase[] = [
    { group: "Proof", label: "Evidence", headings: ["Supply Agreement, executed", "Amendment No. 1 to the Supply Agreement", "Certificate of analysis, lot 22"] },
    { group: "Case", label: "Facts", headings: ["Fact 1", "Fact 2", "Fact 3"] },
    { group: "Case", label: "Issues", headings: ["Email chain may forward counsel's advice", "Paragraph 41 pleads assent, but Iverson's June 12 email reads as an objection"] },
    { group: "Case", label: "Contradictions", headings: ["C-1", "C-2", "C-3"] },
    { group: "Proof", label: "Witnesses", headings: ["Chidi Abara", "Tobias Castellan", "Simone Delacroix"] },
    { group: "Proof", label: "People", headings: ["Ada Quinlan", "Alder Cold Storage", "Alder Valley Quality Lab"] },
    { group: "Proof", label: "Affidavits", headings: ["Declaration of Karim Haddad on the delivery of lot 22", "Declaration of Lena Marsh on the account"] },
    // an element's details come with its count's, so only the move to the next count loads
    {
      group: "Case",
      label: "All elements",
      section: { label: "Counts", viewButton: "All elements" },
      headings: ["Existence of a contract", "Plaintiff's performance", "Breach", "Damages", "Account rendered"],
      busy: ["Damages"],
    },
  ];

  test.each(cases)("$label: Down changes the texts of the same panel, which is busy and takes no press while the next row loads", async ({ group, label, headings, section, busy: loading = headings.slice(0, -1) }) => {
    const page = await openPage(browser(), at("view=case&matter=meridian"));
    await openSection(page, group, section?.label ?? label);
    if (section) await view(page).getByRole("button", { name: section.viewButton }).click();
    const grid = view(page).getByRole("grid", { name: label });
    await expect.poll(() => rows(page).count()).toBeGreaterThan(headings.length);
    await grid.focus();
    await page.keyboard.press("ArrowDown");
    const panel = inspector(page);
    const heading = () => panel.locator("h2").textContent();
    await expect.poll(heading).toBe(headings[0]);
    await expect.poll(() => panel.getAttribute("aria-busy")).toBeNull();

    // The panel and its heading are marked, and every change of the panel seen from now on records
    // what it then showed: a panel drawn anew carries no mark.
    const seen = await panel.evaluateHandle((aside) => {
      const marked = (e: Element | null) => (e as (Element & { kept?: true }) | null)?.kept === true;
      const h2 = aside.querySelector("h2")!;
      Object.assign(aside, { kept: true });
      Object.assign(h2, { kept: true });
      const states: { busy: string | null; heading: string | null; presses: string; kept: boolean }[] = [];
      new MutationObserver(() => {
        const shown = document.querySelector(".tab-body:not([hidden]) aside.inspector");
        states.push({
          busy: shown?.getAttribute("aria-busy") ?? null,
          heading: shown?.querySelector("h2")?.textContent ?? null,
          presses: shown ? getComputedStyle(shown).pointerEvents : "none",
          kept: marked(shown) && marked(shown!.querySelector("h2")),
        });
      }).observe(aside.parentElement!, { subtree: true, childList: true, attributes: true, characterData: true });
      return states;
    });

    for (const next of headings.slice(1)) {
      await page.keyboard.press("ArrowDown");
      await expect.poll(heading).toBe(next);
      await expect.poll(() => panel.getAttribute("aria-busy")).toBeNull();
    }
    const states = await seen.jsonValue();
    expect(states.filter((s) => !s.kept)).toEqual([]);
    // while a row loads, the panel shows the row before it, busy; once loaded, the row's own details
    const busy = states.filter((s) => s.busy === "true");
    expect(new Set(busy.map((s) => s.heading))).toEqual(new Set(loading));
    expect(new Set(busy.map((s) => s.presses))).toEqual(new Set(["none"]));
    expect(states.filter((s) => s.busy === null).map((s) => s.presses)).not.toContain("none");
    expect(states.at(-1)).toEqual({ busy: null, heading: headings.at(-1), presses: "auto", kept: true });
    await page.close();
  });
});
