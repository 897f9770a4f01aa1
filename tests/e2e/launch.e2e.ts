import { describe, expect, inject, test } from "vitest";
import type { Page } from "playwright-core";
import { openPage, screenshotPath, sharedBrowser } from "./browser";

const browser = sharedBrowser();

const at = (query = "") => `${inject("baseUrl")}/index.html${query}`;
const caseNames = (page: Page) => page.locator('[role="grid"][aria-label="Cases"] [role="row"]:not(.hd) .case-name .name .ellipsis').allTextContents();
const selectedName = (page: Page) => page.locator('[role="row"][aria-selected="true"] .case-name .name .ellipsis').textContent();

describe("the launch window in a browser", () => {
  test("sign-in, the sample case list and a case window with its navigator", async () => {
    const page = await openPage(browser(), at("?stage=signin"));
    await expect.poll(() => page.getByRole("heading", { name: "Sign in" }).count()).toBe(1);
    await expect.poll(() => page.getByRole("button", { name: "Sign in with your browser" }).isDisabled()).toBe(true);
    await expect.poll(() => page.getByRole("img", { name: "Brivan QOR" }).isVisible()).toBe(true);
    await page.screenshot({ path: screenshotPath("launch-signin") });

    await page.getByRole("button", { name: "Server…" }).click();
    await expect.poll(() => page.getByLabel("Server").inputValue()).toMatch(/^https:\/\//);

    await page.getByRole("button", { name: "Open the sample case" }).click();
    await expect.poll(() => caseNames(page)).toEqual([
      "Estate of Ruth Ashdown",
      "Larkspur Dental Group",
      "Meridian Supply v. Castellan Foods",
      "Kestrel Logistics Asset Purchase",
    ]);
    await expect.poll(() => page.locator(".cases .head .muted").textContent()).toBe("Sample");
    await expect.poll(() => page.getByRole("columnheader").allTextContents()).toEqual(["Case", "Number", "Your role", "Court"]);
    await expect.poll(() => page.locator(".case-row", { hasText: "Kestrel" }).locator(".pill").textContent()).toBe("Closed");
    await page.screenshot({ path: screenshotPath("launch-cases") });

    // The filter has the focus; Up and Down stop at the ends; Enter opens.
    await expect.poll(() => selectedName(page)).toBe("Estate of Ruth Ashdown");
    await page.keyboard.press("ArrowUp");
    await expect.poll(() => selectedName(page)).toBe("Estate of Ruth Ashdown");
    for (let i = 0; i < 5; i++) await page.keyboard.press("ArrowDown");
    await expect.poll(() => selectedName(page)).toBe("Kestrel Logistics Asset Purchase");
    await page.keyboard.type("24-CV");
    await expect.poll(() => caseNames(page)).toEqual(["Meridian Supply v. Castellan Foods"]);
    await expect.poll(() => selectedName(page)).toBe("Meridian Supply v. Castellan Foods");
    await page.keyboard.press("Enter");

    await page.waitForURL(/view=case&matter=meridian/);
    await expect.poll(() => page.title()).toBe("Meridian Supply v. Castellan Foods — Overview");
    await expect.poll(() => page.getByRole("navigation", { name: "Navigator" }).getByRole("button").count()).toBeGreaterThan(4);
    await expect.poll(() => page.getByRole("tab").allTextContents()).toEqual(["Overview", "Evidence"]);
    await expect.poll(() => page.locator(".statusbar").textContent()).toMatch(/Sample case.*Synced \d+ s ago.*Lead attorney/);
    await page.screenshot({ path: screenshotPath("case-window") });
    await page.close();
  });

  test("a plain address lists the sample cases at once; a filter that hides all says No matches", async () => {
    const page = await openPage(browser(), at());
    await expect.poll(() => caseNames(page).then((n) => n.length)).toBe(4);
    await page.getByPlaceholder("Filter").fill("nothing like it");
    await expect.poll(() => page.locator(".cases .empty").textContent()).toBe("No matches");
    await expect.poll(() => page.getByRole("columnheader").count()).toBe(0);
    // a grid holds rows alone: its message is the cell of its one row
    await expect.poll(() => page.getByRole("grid", { name: "Cases" }).getByRole("row").getByRole("gridcell").allTextContents()).toEqual(["No matches"]);
    await expect.poll(() => page.getByRole("button", { name: "Open", exact: true }).isDisabled()).toBe(true);
    await page.getByPlaceholder("Filter").fill("   ");
    await expect.poll(() => caseNames(page).then((n) => n.length)).toBe(4);
    await page.locator(".case-row", { hasText: "Larkspur" }).dblclick();
    await page.waitForURL(/matter=larkspur/);
    await page.close();
  });

  test("Enter on a header button does that button's action: New Case opens the new-case window, not the selected case", async () => {
    const page = await openPage(browser(), at());
    await expect.poll(() => caseNames(page).then((n) => n.length)).toBe(4);
    await expect.poll(() => selectedName(page)).toBe("Estate of Ruth Ashdown");
    // from the filter field, which has the focus, Tab reaches New Case
    await page.keyboard.press("Tab");
    expect(await page.getByRole("button", { name: "New Case" }).evaluate((b) => b === document.activeElement)).toBe(true);
    await page.keyboard.press("Enter");
    await page.waitForURL(/view=newcase/);
    expect(page.url()).not.toMatch(/matter=/);
    await expect.poll(() => page.title()).toBe("New Case");
    await page.close();
  });

  test("the list's keys work in the list itself: a click selects a row, the arrows move on, Enter opens", async () => {
    const page = await openPage(browser(), at());
    await expect.poll(() => caseNames(page).then((n) => n.length)).toBe(4);
    await page.locator(".case-row", { hasText: "Larkspur" }).click();
    expect(await page.getByRole("grid", { name: "Cases" }).evaluate((g) => g === document.activeElement)).toBe(true);
    await page.keyboard.press("ArrowDown");
    await expect.poll(() => selectedName(page)).toBe("Meridian Supply v. Castellan Foods");
    await page.keyboard.press("Enter");
    await page.waitForURL(/matter=meridian/);
    await page.close();
  });

  test("the update preview offers Restart to Update", async () => {
    const page = await openPage(browser(), at("?stage=update"));
    await expect.poll(() => page.getByRole("heading", { name: "Update required" }).count()).toBe(1);
    await expect.poll(() => page.getByRole("button", { name: "Restart to Update" }).isVisible()).toBe(true);
    await page.screenshot({ path: screenshotPath("launch-update") });
    await page.close();
  });
});
