import { describe, expect, inject, test } from "vitest";
import { deadlines, screensTest } from "../deadlines";
import { openPage, sharedBrowser } from "./browser";
import { checkedSize, checkScreen, settled } from "./axe";
import { inspector, rows, sheet, status, view } from "./locators";
import { openSection } from "./sample-case";

// The accessibility check over what the case window opens: an evidence item, a count's elements with the
// element's inspector, an open Composer document, the assistant, the search palette, sheets, a menu with a
// danger entry highlighted and its confirmation; light and dark.

const browser = sharedBrowser();

const at = (query: string) => `${inject("baseUrl")}/index.html?${query}`;

describe("accessibility of what the case window opens", () => {
  test("an evidence item, the elements with their inspector, the search palette and the assistant", async () => {
    const found: string[] = [];
    const page = await openPage(browser(), at("view=item&matter=meridian&kind=evidence&id=msc-000202"), checkedSize);
    await expect.poll(() => page.locator(".ev-viewer .ev-pager .num").textContent()).toBe("1 of 5");
    found.push(...(await checkScreen(page, "Evidence item")));

    await page.goto(at("view=case&matter=meridian"));
    await openSection(page, "Case", "Counts");
    await view(page).getByRole("button", { name: "All elements" }).click();
    await expect.poll(() => status(page)).toBe("10 elements");
    await rows(page).first().click();
    await expect.poll(() => inspector(page).locator(".claims-inline-select select").count()).toBe(1);
    found.push(...(await checkScreen(page, "All elements › Element")));

    await page.keyboard.press("Control+k");
    const palette = page.getByRole("dialog", { name: "Search this case" });
    await page.keyboard.type("tim");
    await expect.poll(() => palette.getByRole("group", { name: "Evidence" }).getByRole("option").count()).toBe(1);
    // the evidence row highlighted, with its code
    for (let i = 0; i < 2; i++) await page.keyboard.press("ArrowDown");
    await expect.poll(() => palette.locator('[role="option"][aria-selected="true"] .mono').count()).toBe(1);
    found.push(...(await checkScreen(page, "Search palette › Evidence")));
    await page.keyboard.press("Control+a");
    await page.keyboard.type("larkspur");
    await expect.poll(() => palette.locator('[role="option"][aria-selected="true"] .mono').count()).toBe(1);
    found.push(...(await checkScreen(page, "Search palette › Cases")));
    await page.keyboard.press("Escape");

    await page.locator(".titlebar").getByRole("button", { name: "Ask AI" }).click();
    const assistant = page.locator("aside.ai-panel");
    await assistant.getByRole("textbox").fill("What did Castellan say about payment?");
    await assistant.getByRole("button", { name: "Ask" }).click();
    await expect.poll(() => assistant.locator(".ai-turn").count(), { timeout: deadlines.working }).toBe(1);
    found.push(...(await checkScreen(page, "Assistant")));
    await assistant.getByRole("tab", { name: "Agents" }).click();
    await expect.poll(() => assistant.locator(".ai-agent").count()).toBeGreaterThan(0);
    found.push(...(await checkScreen(page, "Assistant › Agents")));
    expect(found).toEqual([]);
    await page.close();
  }, screensTest(6));

  test("an open Composer document, sheets, a danger entry of a menu and its confirmation", async () => {
    const found: string[] = [];
    const page = await openPage(browser(), at("view=case&matter=meridian"), checkedSize);
    await openSection(page, "Work", "Composer");
    await expect.poll(() => rows(page).count()).toBe(3);
    await view(page).getByRole("button", { name: "New Document" }).click();
    await expect.poll(() => sheet(page).locator("select").first().locator("option:checked").textContent()).toBe("Colorado District Court");
    found.push(...(await checkScreen(page, "Composer › New document")));
    await sheet(page).getByRole("button", { name: "Cancel" }).click();
    await rows(page).first().click({ button: "right" });
    await page.getByRole("menuitem", { name: "Open in Tab" }).click();
    await expect.poll(() => view(page).locator(".composer-lock-text").textContent()).toBe("Editing — others read only");
    await settled(page);
    found.push(...(await checkScreen(page, "Composer document")));

    await openSection(page, "Case", "Facts");
    await expect.poll(() => status(page)).toMatch(/facts$/);
    await view(page).getByRole("button", { name: "Add fact" }).click();
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toBe("Add fact");
    found.push(...(await checkScreen(page, "Facts › Add fact")));
    await sheet(page).getByRole("button", { name: "Cancel" }).click();
    await rows(page).first().click({ button: "right" });
    await page.getByRole("menuitem", { name: "Delete Fact…" }).hover();
    await expect.poll(() => page.locator(".ctxmenu .mi.danger.on").count()).toBe(1);
    found.push(...(await checkScreen(page, "Facts › Menu")));
    await page.getByRole("menuitem", { name: "Delete Fact…" }).click();
    await expect.poll(() => sheet(page).count()).toBe(1);
    found.push(...(await checkScreen(page, "Facts › Delete")));
    expect(found).toEqual([]);
    await page.close();
  }, screensTest(5));
});
