import { describe, expect, inject, test } from "vitest";
import type { Page } from "playwright-core";
import { openPage, screenshotPath, sharedBrowser } from "./browser";

const browser = sharedBrowser();

const gallery = (query = "") => `${inject("baseUrl")}/gallery/index.html${query}`;
const grid = (page: Page) => page.getByRole("grid", { name: "Evidence" });
const selectedCodes = (page: Page) =>
  page.locator('[role="row"][aria-selected="true"] [role="gridcell"]:first-child').allTextContents();
const codes = (page: Page) => page.locator('.grid-rows [role="row"] [role="gridcell"]:first-child').allTextContents();
const headers = (page: Page) => page.getByRole("columnheader").allTextContents();

describe("data grid", () => {
  test("keys move and extend the selection, open and quick look", async () => {
    const page = await openPage(browser(), gallery());
    await grid(page).focus();
    await page.keyboard.press("ArrowUp");
    expect(await selectedCodes(page)).toEqual(["MSC-100001"]);
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Shift+ArrowDown");
    await page.keyboard.press("Shift+ArrowDown");
    expect(await selectedCodes(page)).toEqual(["MSC-100002", "MSC-100003", "MSC-100004"]);
    await page.keyboard.press("Enter");
    await expect.poll(() => page.getByTestId("grid-opened").textContent()).toBe("open MSC-100004");
    await page.keyboard.press("Control+Enter");
    await expect.poll(() => page.getByTestId("grid-opened").textContent()).toBe("window MSC-100004");
    await page.keyboard.press(" ");
    await expect.poll(() => page.getByTestId("grid-opened").textContent()).toBe("quick look MSC-100004");
    await page.keyboard.press("Escape");
    expect(await selectedCodes(page)).toEqual([]);
    await page.keyboard.press("Control+a");
    await expect.poll(() => page.getByTestId("grid-selected").textContent()).toBe("200 selected");
    await page.close();
  });

  test("clicks select, extend and toggle; the context menu acts on the selection", async () => {
    const page = await openPage(browser(), gallery());
    const row = (code: string) => page.locator('.grid-rows [role="row"]', { hasText: code });
    await row("MSC-100003").click();
    await row("MSC-100006").click({ modifiers: ["Shift"] });
    await row("MSC-100004").click({ modifiers: ["Control"] });
    expect((await selectedCodes(page)).sort()).toEqual(["MSC-100003", "MSC-100005", "MSC-100006"]);
    await row("MSC-100005").click({ button: "right" });
    const menu = page.getByRole("menu");
    await expect.poll(() => menu.getByRole("menuitem").allTextContents()).toEqual([
      "Open↵",
      "Open in New WindowCtrl+↵",
      "Quick LookSpace",
      "Mark 3 as privileged",
      "Delete",
    ]);
    await expect.poll(() => menu.getByRole("menuitem").first().getAttribute("aria-disabled")).toBe("true");
    await page.screenshot({ path: screenshotPath("gallery-grid-menu") });
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Enter");
    await expect.poll(() => page.locator(".notice .text").allTextContents()).toContain("Marked 3 privileged");
    await expect.poll(() => menu.count()).toBe(0);
    await page.close();
  });

  test("sorting: a header click sorts ascending, again descending, missing values last both ways", async () => {
    const page = await openPage(browser(), gallery("?rows=20"));
    const dates = () => page.locator('.grid-rows [role="row"] [role="gridcell"]:nth-child(4)').allTextContents();
    await page.getByRole("columnheader", { name: "Date" }).click();
    await expect.poll(() => page.getByRole("columnheader", { name: "Date" }).getAttribute("aria-sort")).toBe("ascending");
    expect((await dates()).slice(-3)).toEqual([expect.stringMatching(/2024/), "—", "—"]);
    await page.getByRole("columnheader", { name: "Date" }).click();
    await expect.poll(() => page.getByRole("columnheader", { name: "Date" }).getAttribute("aria-sort")).toBe("descending");
    expect((await dates()).slice(-3)).toEqual([expect.stringMatching(/2024/), "—", "—"]);
    await page.getByRole("columnheader", { name: "Code" }).click();
    expect((await codes(page)).slice(0, 2)).toEqual(["MSC-100001", "MSC-100002"]);
    await page.close();
  });

  test("a narrow window drops columns from the second-last towards the second", async () => {
    const page = await openPage(browser(), gallery(), { width: 1280, height: 800 });
    await expect.poll(() => headers(page)).toEqual(["Code", "Title", "Custodian", "Date", "Size", "Status"]);
    await page.setViewportSize({ width: 560, height: 800 });
    await expect.poll(() => headers(page)).toEqual(["Code", "Title", "Status"]);
    await page.screenshot({ path: screenshotPath("gallery-narrow") });
    await page.close();
  });

  test("20,000 rows render only the visible ones and End reaches the last", async () => {
    const page = await openPage(browser(), gallery("?rows=20000"));
    await grid(page).focus();
    await expect.poll(() => page.locator('.grid-rows [role="row"]').count()).toBeLessThan(80);
    await page.keyboard.press("End");
    await expect.poll(() => selectedCodes(page)).toEqual(["MSC-120000"]);
    await expect.poll(() => page.locator('.grid-rows [role="row"][aria-selected="true"]').isVisible()).toBe(true);
    await page.keyboard.press("Home");
    await expect.poll(() => selectedCodes(page)).toEqual(["MSC-100001"]);
    await page.close();
  });
});

describe("add-files sheet", () => {
  test("in a browser the files go to the service: no firm-drive choice, Add ready", async () => {
    const page = await openPage(browser(), gallery());
    await page.getByRole("button", { name: "Add files…" }).click();
    const sheet = page.getByRole("dialog", { name: "Add 2 files to evidence" });
    await expect.poll(() => sheet.locator(".form-label").allTextContents()).toEqual(["Custodian", "Source"]);
    await expect.poll(() => sheet.getByRole("button", { name: "Add" }).isEnabled()).toBe(true);
    await page.screenshot({ path: screenshotPath("gallery-add-files") });
    await sheet.getByRole("button", { name: "Cancel" }).click();
    await expect.poll(() => sheet.count()).toBe(0);
    await page.close();
  });
});

describe("the uploads popover", () => {
  test("opened from its button by the keys it takes the focus, and Escape closes it and gives the focus back", async () => {
    const page = await openPage(browser(), gallery());
    await page.getByRole("button", { name: "Show uploads" }).click();
    const button = page.getByRole("button", { name: /Uploading/ });
    const popover = page.getByRole("dialog", { name: "Uploads" });
    await button.focus();
    await page.keyboard.press("Enter");
    await expect.poll(() => popover.count()).toBe(1);
    await expect.poll(() => popover.evaluate((box) => box.contains(document.activeElement))).toBe(true);
    await page.keyboard.press("Escape");
    await expect.poll(() => popover.count()).toBe(0);
    await expect.poll(() => button.evaluate((e) => e === document.activeElement)).toBe(true);
    expect(await button.getAttribute("aria-expanded")).toBe("false");
    await page.close();
  });
});

describe("theme", () => {
  const background = (page: Page) => page.evaluate(() => getComputedStyle(document.body).backgroundColor);

  test("the system's dark mode applies unless light is forced", async () => {
    const page = await openPage(browser(), gallery());
    await page.emulateMedia({ colorScheme: "dark" });
    expect(await background(page)).toBe("rgb(22, 21, 20)");
    await page.getByRole("button", { name: "Light" }).click();
    expect(await background(page)).toBe("rgb(246, 246, 244)");
    await page.close();
  });

  test("changing the appearance in one window changes every open window", async () => {
    const first = await openPage(browser(), gallery());
    const second = await first.context().newPage();
    await second.goto(gallery());
    await first.getByRole("button", { name: "Dark" }).click();
    await expect.poll(() => second.evaluate(() => document.documentElement.dataset.theme)).toBe("dark");
    expect(await background(second)).toBe("rgb(22, 21, 20)");
    expect(await second.evaluate(() => getComputedStyle(document.querySelector(".cards")!).backgroundImage)).toBe("none");
    await first.getByRole("button", { name: "System" }).click();
    await expect.poll(() => second.evaluate(() => document.documentElement.dataset.theme ?? null)).toBeNull();
    await first.close();
    await second.close();
  });

  test.each(["light", "dark"] as const)("the gallery in %s", async (appearance) => {
    const page = await openPage(browser(), gallery(), { width: 1280, height: 1900 });
    await page.getByRole("button", { name: appearance === "light" ? "Light" : "Dark" }).click();
    await page.getByRole("button", { name: "Toast with Undo" }).click();
    await page.getByRole("button", { name: "Error toast" }).click();
    await page.locator('.grid-rows [role="row"]', { hasText: "MSC-100002" }).click();
    await page.getByRole("button", { name: "Show uploads" }).click();
    await page.getByRole("button", { name: /Uploading/ }).click();
    await expect.poll(() => page.getByRole("dialog", { name: "Uploads" }).locator(".up-row").count()).toBe(6);
    await page.mouse.move(0, 0);
    await page.screenshot({ path: screenshotPath(`gallery-${appearance}`), fullPage: true });
    await page.mouse.click(5, 400);
    await expect.poll(() => page.getByRole("dialog", { name: "Uploads" }).count()).toBe(0);
    await page.getByRole("button", { name: "Edit details…" }).click();
    await expect.poll(() => page.evaluate(() => document.activeElement?.tagName)).toBe("INPUT");
    await page.screenshot({ path: screenshotPath(`gallery-sheet-${appearance}`) });
    await page.keyboard.press("Escape");
    await expect.poll(() => page.getByRole("dialog", { name: "Edit evidence" }).count()).toBe(0);
    await page.close();
  });
});
