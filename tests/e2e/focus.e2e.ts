import { describe, expect, inject, test } from "vitest";
import type { Locator, Page } from "playwright-core";
import { openPage, screenshotPath, sharedBrowser } from "./browser";
import { activeTab, holdsFocus, ringCount, rows, sheet, toasts, view } from "./locators";
import { openSection } from "./sample-case";

// Where the keyboard's focus goes as the case window's sheets and dialogs open and close: each takes the
// focus as it opens, Tab and Shift+Tab go round its own controls only, and Escape gives the focus back
// to where it was. A screen reader follows the focus, and a picker's field points at its highlight.

const browser = sharedBrowser();

async function caseWindow(): Promise<Page> {
  const page = await openPage(browser(), `${inject("baseUrl")}/index.html?view=case&matter=meridian`);
  await expect.poll(() => page.getByRole("tab").count()).toBe(2);
  return page;
}

const grid = (page: Page) => view(page).getByRole("grid");

/** The focused element inside `dialog`, told apart from its other elements by its place; null when the focus is outside. */
const focusedIn = (dialog: Locator) =>
  dialog.evaluate((box) => {
    const e = document.activeElement;
    if (!e || !box.contains(e)) return null;
    const name = e.getAttribute("aria-label") ?? e.textContent?.trim().slice(0, 30) ?? "";
    return `${e.getAttribute("role") ?? e.tagName.toLowerCase()} "${name}" #${[...box.querySelectorAll("*")].indexOf(e)}`;
  });

/**
 * The stops `key` reaches from the focus, starting with the focus itself, pressed until the focus comes
 * back to it, which it must within `most` presses, never leaving the dialog. A date field takes a press
 * for each of its parts: one stop.
 */
async function roundOf(page: Page, dialog: Locator, key: "Tab" | "Shift+Tab", most = 40): Promise<string[]> {
  const start = await focusedIn(dialog);
  if (start === null) throw new Error(`the focus is outside the dialog before ${key}`);
  const seen = [start];
  for (let n = 0; n < most; n++) {
    await page.keyboard.press(key);
    const here = await focusedIn(dialog);
    if (here === null) throw new Error(`${key} left the dialog after ${seen.join(" → ")}`);
    if (here === start) return seen;
    if (here !== seen.at(-1)) seen.push(here);
  }
  throw new Error(`${key} pressed ${most} times never came round: ${seen.join(" → ")}`);
}

interface Opening {
  name: string;
  /** Puts the focus on the opener in a fresh case window and answers the opener. */
  opener: (page: Page) => Promise<Locator>;
  /** The keys that open the dialog from there. */
  keys: string[];
  dialog: (page: Page) => Locator;
  /** What holds the focus once the dialog is open; the dialog itself when not given. */
  first?: (dialog: Locator) => Locator;
  /** What shows once the dialog's content has come. */
  ready?: (dialog: Locator) => Locator;
  /** Controls Tab must reach inside, by their names. */
  reaches: string[];
}

const openers = {
  button: (locate: (page: Page) => Locator) => async (page: Page) => {
    const button = locate(page);
    await button.focus();
    return button;
  },
  grid: (group: string, section: string) => async (page: Page) => {
    await openSection(page, group, section);
    await expect.poll(() => rows(page).count()).toBeGreaterThan(1);
    await grid(page).focus();
    return grid(page);
  },
};

const field = (dialog: Locator) => dialog.locator("input, textarea, select").first();
const palette = (page: Page) => page.getByRole("dialog", { name: "Search this case" });

const openings: Opening[] = [
  {
    name: "Facts › Add fact",
    opener: async (page) => {
      await openSection(page, "Case", "Facts");
      return openers.button((p) => view(p).getByRole("button", { name: "Add fact" }))(page);
    },
    keys: ["Enter"],
    dialog: sheet,
    first: field,
    // the elements a fact may prove come after the sheet, as options of its select
    ready: (dialog) => dialog.locator("option", { hasText: "I.1 " }).first(),
    reaches: ["Close", "Cancel"],
  },
  {
    name: "a count's Edit",
    opener: async (page) => {
      await openers.grid("Case", "Counts")(page);
      await page.keyboard.press("ArrowDown");
      await page.keyboard.press("Enter");
      await expect.poll(() => activeTab(page)).toMatch(/^Count I · /);
      return openers.button((p) => view(p).locator(".item-head").getByRole("button", { name: "Edit" }))(page);
    },
    keys: ["Enter"],
    dialog: sheet,
    first: field,
    reaches: ["Close", "Cancel", "Save"],
  },
  {
    // the row's menu by keys: Up twice from no entry highlighted reaches the one before "Copy Fact"
    name: "Facts › a row's Delete…",
    opener: openers.grid("Case", "Facts"),
    keys: ["End", "Shift+F10", "ArrowUp", "ArrowUp", "Enter"],
    dialog: sheet,
    first: (dialog) => dialog.getByRole("button", { name: "Cancel" }),
    reaches: ["Close", "Cancel", "Delete"],
  },
  {
    name: "the palette by Ctrl+K",
    opener: openers.grid("Proof", "Evidence"),
    keys: ["Control+k"],
    dialog: palette,
    first: field,
    reaches: ["Search this case"],
  },
  {
    name: "the palette from the title bar",
    opener: openers.button((page) => page.getByRole("button", { name: "Search this case" })),
    keys: ["Enter"],
    dialog: palette,
    first: field,
    reaches: ["Search this case"],
  },
  {
    name: "the case switcher",
    opener: openers.button((page) => page.getByRole("button", { name: "Switch case" })),
    keys: ["Enter"],
    dialog: (page) => page.getByRole("dialog", { name: "Switch Case" }),
    first: field,
    // Open is disabled, and so out of Tab's reach, until the cases have come
    ready: (dialog) => dialog.getByRole("button", { name: "Open", exact: true, disabled: false }),
    reaches: ["Filter cases", "All Cases", "Cancel", "Open"],
  },
  {
    name: "the quick look",
    opener: openers.grid("Proof", "Evidence"),
    keys: ["ArrowDown", " "],
    dialog: (page) => page.locator('.ql[role="dialog"]'),
    ready: (dialog) => dialog.getByRole("button", { name: "Next page" }),
    reaches: ["Open", "Open in New Window", "Close"],
  },
  {
    name: "the read-in dialog",
    opener: async (page) => {
      await openSection(page, "Proof", "Evidence");
      return openers.button((p) => view(p).getByRole("button", { name: "Read In a Pleading" }))(page);
    },
    keys: ["Enter"],
    dialog: (page) => page.getByRole("dialog", { name: "Read In a Pleading" }),
    first: field,
    reaches: ["Close", "Cancel"],
  },
];

describe("sheets and dialogs hold the keyboard's focus", () => {
  test.each(openings)("$name takes the focus, keeps Tab and Shift+Tab inside, and Escape gives it back", async ({ opener, keys, dialog: dialogOf, first, ready, reaches }) => {
    const page = await caseWindow();
    const from = await opener(page);
    for (const key of keys) await page.keyboard.press(key);
    const dialog = dialogOf(page);
    await expect.poll(() => dialog.count()).toBe(1);
    await expect.poll(() => (first ? first(dialog) : dialog).evaluate((e) => e === document.activeElement)).toBe(true);
    if (ready) await expect.poll(() => ready(dialog).count()).toBe(1);
    // from a dialog that holds the focus itself, Tab goes to its first control
    if (!first) await page.keyboard.press("Tab");

    const forth = await roundOf(page, dialog, "Tab");
    expect(forth).toEqual(expect.arrayContaining(reaches.map((name) => expect.stringContaining(` "${name}" `))));
    expect(await roundOf(page, dialog, "Shift+Tab")).toEqual([forth[0], ...forth.slice(1).reverse()]);

    await page.keyboard.press("Escape");
    await expect.poll(() => dialog.count()).toBe(0);
    await expect.poll(() => holdsFocus(from)).toBe(true);
    await page.close();
  });

  test("a press on a sheet's text keeps the focus in the sheet, and a press on the scrim closes it and gives the focus back", async () => {
    const page = await caseWindow();
    await openSection(page, "Case", "Facts");
    const add = view(page).getByRole("button", { name: "Add fact" });
    await add.click();
    await expect.poll(() => holdsFocus(field(sheet(page)))).toBe(true);
    await sheet(page).locator(".sheet-title .grow").click();
    expect(await holdsFocus(sheet(page))).toBe(true);
    await page.keyboard.press("Shift+Tab");
    expect(await focusedIn(sheet(page))).not.toBeNull();
    // the sheet stands in the middle of the window: its top left corner is scrim
    await page.mouse.click(4, 4);
    await expect.poll(() => sheet(page).count()).toBe(0);
    await expect.poll(() => holdsFocus(add)).toBe(true);
    await page.close();
  });

  test("after a delete by the keyboard the focus is on the list again", async () => {
    const page = await caseWindow();
    await openSection(page, "Case", "Facts");
    await grid(page).focus();
    await expect.poll(() => rows(page).count()).toBe(20);
    for (const key of ["End", "Shift+F10", "ArrowUp", "ArrowUp", "Enter"]) await page.keyboard.press(key);
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toMatch(/^Delete Fact \d+\?$/);
    await page.keyboard.press("Tab");
    expect(await focusedIn(sheet(page))).toMatch(/^button "Delete"/);
    await page.keyboard.press("Enter");
    await expect.poll(() => toasts(page)).toContainEqual(expect.stringMatching(/^Deleted Fact \d+$/));
    await expect.poll(() => rows(page).count()).toBe(19);
    await expect.poll(() => holdsFocus(grid(page))).toBe(true);
    await page.close();
  });
});

interface Closing {
  name: string;
  /** Opens what is closed in a fresh case window, puts the focus where the close starts, and answers where it must go. */
  ready: (page: Page) => Promise<Locator>;
  /** The keys that close it. */
  keys: string[];
  /** What is gone once it has closed. */
  gone: (page: Page) => Locator;
}

const aiPanel = (page: Page) => page.locator("aside.ai-panel");
const askAi = (page: Page) => page.locator(".titlebar").getByRole("button", { name: "Ask AI" });

const closings: Closing[] = [
  {
    name: "the Ask AI panel, by its Close button, from the title bar's button",
    ready: async (page) => {
      await askAi(page).focus();
      await page.keyboard.press("Enter");
      await aiPanel(page).getByRole("button", { name: "Close" }).focus();
      return askAi(page);
    },
    keys: ["Enter"],
    gone: aiPanel,
  },
  {
    name: "the Ask AI panel, by its Close button, from a grid's Ctrl+J",
    ready: async (page) => {
      await openers.grid("Proof", "Evidence")(page);
      await page.keyboard.press("Control+j");
      await aiPanel(page).getByRole("button", { name: "Close" }).focus();
      return grid(page);
    },
    keys: ["Enter"],
    gone: aiPanel,
  },
  {
    // the tab that is active next takes the focus, as when the tab's own close button is pressed by the keys
    name: "the active tab, by Ctrl+W from its grid",
    ready: async (page) => {
      await page.getByRole("tab", { name: "Evidence" }).click();
      await expect.poll(() => rows(page).count()).toBeGreaterThan(1);
      await grid(page).focus();
      return page.getByRole("tab", { name: "Overview" });
    },
    keys: ["Control+w"],
    gone: (page) => page.getByRole("tab", { name: "Evidence" }),
  },
];

describe("what closes with the focus in it gives the focus on", () => {
  test.each(closings)("$name", async ({ ready, keys, gone }) => {
    const page = await caseWindow();
    const to = await ready(page);
    for (const key of keys) await page.keyboard.press(key);
    await expect.poll(() => gone(page).count()).toBe(0);
    await expect.poll(() => holdsFocus(to)).toBe(true);
    await page.close();
  });
});

interface Picker {
  name: string;
  /** Opens the dialog in a fresh case window. */
  open: (page: Page) => Promise<unknown>;
  dialog: (page: Page) => Locator;
}

const pickers: Picker[] = [
  { name: "the palette", open: (page) => page.keyboard.press("Control+k"), dialog: palette },
  { name: "the case switcher", open: (page) => page.getByRole("button", { name: "Switch case" }).click(), dialog: (page) => page.getByRole("dialog", { name: "Switch Case" }) },
  {
    name: "the read-in dialog",
    open: async (page) => {
      await openSection(page, "Proof", "Evidence");
      await view(page).getByRole("button", { name: "Read In a Pleading" }).click();
    },
    dialog: (page) => page.getByRole("dialog", { name: "Read In a Pleading" }),
  },
];

describe("a picker's field tells its highlight", () => {
  // The field points at the highlighted option only once the keys move the highlight, and not again
  // until they move it after the text changes: while it points at an option, the desktop's web engine
  // tells a screen reader that the option has the focus, not the field.
  test.each(pickers)("in $name, the field keeps the focus until Down moves its aria-activedescendant to the highlighted option", async ({ open, dialog: dialogOf }) => {
    const page = await caseWindow();
    await open(page);
    const dialog = dialogOf(page);
    const field = dialog.getByRole("combobox");
    await expect.poll(() => holdsFocus(field)).toBe(true);
    await expect.poll(() => dialog.getByRole("option").count()).toBeGreaterThan(1);
    const highlighted = () => dialog.locator('[role="option"][aria-selected="true"]').allTextContents();
    // the option the field points at, which must be the one highlighted
    const pointedAt = () =>
      field.evaluate((input) => {
        const id = input.getAttribute("aria-activedescendant");
        if (id === null) return null;
        const option = document.getElementById(id);
        const shown = input.closest('[role="dialog"]')!.querySelectorAll('[role="option"][aria-selected="true"]');
        return option?.getAttribute("role") === "option" && shown.length === 1 && shown[0] === option ? option.textContent : `not the highlight: ${id}`;
      });
    expect([await field.getAttribute("aria-expanded"), await field.getAttribute("aria-controls")]).toEqual(["true", await dialog.getByRole("listbox").getAttribute("id")]);
    const [first] = await highlighted();
    expect(first).toBeDefined();
    expect(await pointedAt()).toBeNull();
    await page.keyboard.press("ArrowDown");
    await expect.poll(pointedAt).not.toBeNull();
    const second = await pointedAt();
    expect([second === first, await highlighted()]).toEqual([false, [second]]);
    await page.keyboard.press("ArrowUp");
    await expect.poll(pointedAt).toBe(first);
    // typing gives the highlight back to the first option and the focus back to the field
    await page.keyboard.press("ArrowDown");
    await expect.poll(pointedAt).toBe(second);
    await page.keyboard.type("e");
    await page.keyboard.press("Backspace");
    await expect.poll(highlighted).toEqual([first]);
    expect(await pointedAt()).toBeNull();
    // with nothing found the list is no listbox, and the field points at nothing
    await page.keyboard.press("ArrowDown");
    await expect.poll(pointedAt).not.toBeNull();
    await page.keyboard.type("zzzz");
    await expect.poll(() => dialog.getByRole("option").count()).toBe(0);
    expect([await field.getAttribute("aria-expanded"), await field.getAttribute("aria-activedescendant")]).toEqual(["false", null]);
    await page.close();
  });
});

describe("the look of an open sheet and palette", () => {
  // screenshots for a person to compare with those from before: what the pointer opens shows no ring
  test.each(["light", "dark"] as const)("a sheet and the palette opened by the pointer show no ring, Tab shows one (%s)", async (theme) => {
    const page = await caseWindow();
    await page.evaluate((t) => document.documentElement.setAttribute("data-theme", t), theme);
    await openSection(page, "Case", "Facts");
    await view(page).getByRole("button", { name: "Add fact" }).click();
    await expect.poll(() => holdsFocus(field(sheet(page)))).toBe(true);
    expect(await ringCount(page)).toBe(0);
    await page.screenshot({ path: screenshotPath(`focus-sheet-pointer-${theme}`) });
    await page.keyboard.press("Tab");
    expect(await ringCount(page)).toBe(1);
    await page.screenshot({ path: screenshotPath(`focus-sheet-keyboard-${theme}`) });
    await page.keyboard.press("Escape");
    await page.getByRole("button", { name: "Search this case" }).click();
    await expect.poll(() => palette(page).count()).toBe(1);
    await page.keyboard.press("ArrowDown");
    expect(await ringCount(page)).toBe(0);
    await page.screenshot({ path: screenshotPath(`focus-palette-${theme}`) });
    await page.close();
  });
});
