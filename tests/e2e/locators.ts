import { expect } from "vitest";
import type { Locator, Page } from "playwright-core";

// What the case window's browser tests read on every page: the visible tab's body, its grid rows and
// inspector, the open sheet, the toasts, the active tab's title, the status bar's line and the chips
// of grid cells; how a row is opened; and where the keyboard's focus is and the ring it draws.

export const view = (page: Page) => page.locator(".tab-body:not([hidden])");
export const rows = (page: Page) => view(page).locator('.grid-rows [role="row"]');
export const inspector = (page: Page) => view(page).locator("aside.inspector");
export const sheet = (page: Page) => page.locator('.sheet[role="dialog"]');
export const toasts = (page: Page) => page.locator(".notice .text").allTextContents();
export const activeTab = (page: Page) => page.locator('.tabstrip [role="tab"][aria-selected="true"]').textContent();
export const status = (page: Page) => page.locator(".statusbar .tab-status").textContent();

/**
 * Opens a grid row with a double click on it (or on `at` inside it) once a click has selected it.
 * Selecting a row draws its inspector, and the grid narrows and fits its columns again: on a loaded
 * machine that can fall between the two presses of a double click and lose it, which a person never
 * meets, as a person's second press comes after the grid is drawn again.
 */
export async function openRow(row: Locator, at: Locator = row): Promise<void> {
  await at.click();
  await expect.poll(() => row.getAttribute("aria-selected")).toBe("true");
  await at.dblclick();
}

/**
 * The chips of each cell: their texts, how many leave the box the cell keeps for its content (the cell
 * cuts what goes past it and draws its ellipsis there), and the "+n" chip's tooltip.
 */
export const chipCells = (cells: Locator, chip: string) =>
  cells.evaluateAll(
    (all, chip) =>
      all.map((cell) => {
        const box = cell.getBoundingClientRect();
        const style = getComputedStyle(cell);
        const left = box.left + parseFloat(style.paddingLeft);
        const right = box.right - parseFloat(style.paddingRight);
        const chips = [...cell.querySelectorAll(chip)];
        const crossing = chips.filter((c) => {
          const edge = c.getBoundingClientRect();
          return edge.left < left || edge.right > right;
        });
        return { chips: chips.map((c) => c.textContent), crossing: crossing.length, rest: cell.querySelector(`${chip}.more`)?.getAttribute("title") ?? null };
      }),
    chip,
  );

/** Whether the element that holds the focus is `target` or lies inside it. */
export const holdsFocus = (target: Locator) => target.evaluate((e) => e.contains(document.activeElement));

/** Presses `key` until the focus is on or inside `target`, at most `most` times. */
export async function pressUntilFocused(page: Page, key: string, target: Locator, most = 40): Promise<void> {
  for (let n = 0; n < most; n++) {
    await page.keyboard.press(key);
    if (await holdsFocus(target)) return;
  }
  throw new Error(`${key} pressed ${most} times never reached ${target.toString()}`);
}

/** The outline an element draws: its style, width and colour, or "none". */
export const ringOf = (target: Locator) =>
  target.evaluate((e) => {
    const style = getComputedStyle(e);
    return style.outlineStyle === "none" ? "none" : `${style.outlineStyle} ${style.outlineWidth} ${style.outlineColor}`;
  });

/** How many elements of the page draw an outline. */
export const ringCount = (page: Page) => page.evaluate(() => [...document.querySelectorAll("*")].filter((e) => getComputedStyle(e).outlineStyle !== "none").length);

/** The focus ring's outline in each appearance: 2px of --brand. */
export const focusRing = { light: "solid 2px rgb(34, 33, 31)", dark: "solid 2px rgb(230, 226, 219)" } as const;
